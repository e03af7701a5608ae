/*
 * Checks the connector that the client itself creates, with and without a file that describes a
 * desktop social network. The path goes into the settings before the client is built, and that
 * decides whether the connector is supported. Starting it then opens a login whose outcome, taken
 * from the file, arrives as the client's clock advances.
 */
#include "core/social/SSocials.h"
#include "core/social/ISoc.h"

#include "core/records/UserInfoKobb.h"
#include "support/TestClient.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The macro has to be a string literal, since it is joined with the rest of the path at compile
// time.
const QString sample = QStringLiteral(TESSELO_SOURCE_DIR "/devserver/files/social-sample.json");

Settings withSocialFile(const QString& path)
{
    Settings settings;
    settings.socialFile = path;
    return settings;
}

/// The client's own connector, started the way the start-up starts it.
class ClientSocial : public ::testing::Test {
protected:
    // Empty until a test fills it, because each test needs its own settings at construction. It
    // must be filled before start is called.
    std::optional<TestClient> client;
    // Records count down on the client's clock, so they go first.
    std::shared_ptr<UserInfoKobb> own;
    QStringList events;

    bool start()
    {
        ISoc& soc = SSocials::getInstance();
        // A test may start twice; the guard keeps the same record and adds the listeners once, so
        // no event is written down twice.
        if (!own) {
            own = std::make_shared<UserInfoKobb>(7);
            for (const QString& type : {SocEvent::INIT, SocEvent::LOGIN})
                soc.addEventListener(type, nullptr, [this](const SocEvent& e) { events << e.type; });
        }
        QVariantMap bag = client->app().parameters();
        bag.insert("userInfo", QVariant::fromValue<QObject*>(own.get()));
        bag.insert("CUserInfo", "UserInfoKobb");
        return soc.init(bag);
    }
};

TEST_F(ClientSocial, WithoutASocialFileTheConnectorSaysItCannotStartAndStaysWaiting)
{
    client.emplace();
    ISoc& soc = SSocials::getInstance();
    // The singleton is the client's own connector, not a second instance.
    EXPECT_EQ(&soc, &client->app().social());
    EXPECT_EQ(soc.name(), "FB");
    EXPECT_FALSE(soc.supported());
    EXPECT_FALSE(start());
    // Still below the start, so a later attempt asks again instead of being refused.
    EXPECT_EQ(soc.state().state(), SocState::WAIT);
    EXPECT_FALSE(soc.initialized());
    EXPECT_FALSE(start());
    client->advance(1s);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(soc.key().isEmpty());
}

TEST_F(ClientSocial, WithTheSampleFileTheDesktopNetworkLogsThePlayerInAndReadsTheProfile)
{
    client.emplace(withSocialFile(sample));
    ISoc& soc = SSocials::getInstance();
    EXPECT_TRUE(soc.supported());
    EXPECT_TRUE(start());
    EXPECT_TRUE(soc.initialized());
    // The login is still open here; its answer and that of the profile need the clock to advance.
    EXPECT_EQ(soc.state().state(), SocState::LOGGININ);
    client->advance(1s);
    EXPECT_EQ(events, (QStringList{"INIT", "LOGIN"}));
    EXPECT_EQ(soc.state().state(), SocState::UPDATED_USER_INFO);
    EXPECT_EQ(soc.key(), "desktop-token-1001");
    EXPECT_EQ(own->socId(), "1001");
    EXPECT_EQ(own->name(), "Ann Desktop");
    EXPECT_EQ(own->photo(), "http://127.0.0.1:8180/domino/assets/pictures/guest_1.png");
    EXPECT_TRUE(soc.wallPost("I won"));
}

TEST_F(ClientSocial, ACancelledDesktopLoginLeavesTheNetworkReadyAndThePlayerAGuest)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("social.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"login": "cancel", "token": "t", "profile": {"id": "1001"}})");
    // Closing writes out the buffered text before the client is built with this path.
    file.close();
    client.emplace(withSocialFile(path));
    ISoc& soc = SSocials::getInstance();
    EXPECT_TRUE(start());
    client->advance(1s);
    EXPECT_EQ(soc.state().state(), SocState::INITIALIZED);
    EXPECT_EQ(events, QStringList{"INIT"});
    EXPECT_TRUE(soc.key().isEmpty());
    // The file does hold a profile with an id, but after a cancelled login it does not reach the
    // record.
    EXPECT_TRUE(own->socId().isEmpty());
}

} // namespace
