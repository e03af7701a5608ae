/*
 * Feeds device tokens through a fake push service and checks how the push singleton stores them
 * and passes them on. A token is escaped, kept as the device id and then sent in the login
 * request. Members are built in declaration order, so the client exists before the references to
 * the service and the singleton are taken.
 */
#include "core/push/GCMP.h"
#include "core/link/SSocketHTTP.h"
#include "support/TestClient.h"

namespace {

class PushRegistration : public ::testing::Test {
protected:
    TestClient client;
    FakePush& push = client.platform().push_;
    GCMP& gcm = GCMP::getInstance();
};

TEST_F(PushRegistration, RegistersUnderTheSenderId)
{
    gcm.registerDevice("sender-7");
    EXPECT_EQ(push.registeredWith, QStringList{"sender-7"});
    // Registering alone yields no id; one appears when a token arrives.
    EXPECT_EQ(gcm.gcmDeviceID(), "");
    EXPECT_EQ(client.app().deviceId(), "");
}

TEST_F(PushRegistration, EscapesTheFirstAngleBracketOfEachKind)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<abc>", "&lt;abc&gt;"},
        {"abc", "abc"},
        {"<<a>>", "&lt;<a&gt;>"},
        {"a>b<c", "a&gt;b&lt;c"},
        {"", ""},
    };
    int completions = 0;
    QObject::connect(&gcm, &GCMP::completed, [&] { ++completions; });
    for (const auto& [token, stored] : cases) {
        push.sendToken(token);
        EXPECT_EQ(gcm.gcmDeviceID(), stored) << token;
    }
    // A token without brackets and an empty one are reported as well.
    EXPECT_EQ(completions, 5);
}

TEST_F(PushRegistration, TheLatestTokenIsTheDeviceIdOfTheLogin)
{
    push.sendToken("first");
    push.sendToken("<second>");
    EXPECT_EQ(client.app().deviceId(), "&lt;second&gt;");
    SSocketHTTP::getInstance().connectAndAuth({}, "127.0.0.1", 8100);
    const QJsonArray params = client.last("auth").params;
    EXPECT_EQ(params.last(), QJsonValue("MD&lt;second&gt;"));
}

} // namespace
