#include "core/link/LinkFixture.h"

#include "core/global/SGlobal.h"
#include "core/popups/SPopUps.h"
#include "core/push/GCMP.h"
#include "core/records/SLobby.h"
#include "core/records/UserInfoKobb.h"
#include "core/texts/SLocals.h"

namespace {

using Login = LinkTest;

QJsonArray firstAuthParams(TestClient& client) { return client.sent().front().params; }

TEST_F(Login, GuestSendsTheCredentialListWithTheDeviceTokenLast)
{
    GCMP::getInstance();
    client.platform().push_.sendToken(QStringLiteral("dev<1>"));
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    EXPECT_EQ(firstAuthParams(client), (QJsonArray{"AND", "0.0.71", "2016.02.16", "", "MDdev&lt;1&gt;"}));
}

TEST_F(Login, CredentialListHasNoPairWithoutSocialKeyAndNoDeviceWithoutToken)
{
    // A social id alone is not enough: the network's access key is missing.
    SLobby::getInstance().userInfo().setSocId(QStringLiteral("10001"));
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    EXPECT_EQ(firstAuthParams(client), (QJsonArray{"AND", "0.0.71", "2016.02.16", ""}));
}

TEST_F(Login, HeldTokenLogsInAloneUntilReset)
{
    link().connectAndAuth(QStringLiteral("kept"), QStringLiteral("127.0.0.1"), 8100);
    EXPECT_EQ(client.last(QStringLiteral("auth")).params, QJsonArray{"kept"});

    client.acceptLogin(7, QStringLiteral("fresh"));
    link().auth();
    EXPECT_EQ(client.last(QStringLiteral("auth")).params, QJsonArray{"fresh"});

    link().resetToken();
    link().auth();
    EXPECT_EQ(client.last(QStringLiteral("auth")).params.size(), 4);
}

TEST_F(Login, GoodReplyRenamesAGuestOnly)
{
    UserInfoKobb& own = SLobby::getInstance().userInfo();
    login(123456);
    EXPECT_TRUE(link().connectedAndAuth());
    EXPECT_EQ(own.uid(), 123456);
    EXPECT_EQ(own.name(), UserInfoKobb::getGuestNameFromId(123456));
    EXPECT_TRUE(own.name().endsWith(QStringLiteral("3456")));
    EXPECT_EQ(own.photo(), client.app().getPhotoUrl(123456));
    EXPECT_EQ(link().token(), QStringLiteral("token-1"));

    own.setSocId(QStringLiteral("10001"));
    own.setName(QStringLiteral("Ana"));
    own.setPhoto(QStringLiteral("https://pictures.test/ana.png"));
    link().auth();
    client.reply(client.last(QStringLiteral("auth")), QJsonObject{{"userId", 55}});
    EXPECT_EQ(own.uid(), 55);
    EXPECT_EQ(own.name(), QStringLiteral("Ana"));
    EXPECT_EQ(own.photo(), QStringLiteral("https://pictures.test/ana.png"));
    EXPECT_EQ(link().token(), QStringLiteral("token-1")) << "a reply without a token keeps the one held";
}

// An "auth" refusal, and what it leaves behind.
struct Refusal {
    int code;
    bool recorded;
    bool updateBox;
};

class Refused : public LinkTest, public ::testing::WithParamInterface<Refusal> { };

TEST_P(Refused, ForgetsTheTokenAndStaysLoggedOut)
{
    const Refusal& r = GetParam();
    link().connectAndAuth(QStringLiteral("old"), QStringLiteral("127.0.0.1"), 8100);
    client.refuse(client.last(QStringLiteral("auth")), r.code);
    client.advance(1s);

    EXPECT_FALSE(link().connectedAndAuth());
    EXPECT_TRUE(link().token().isEmpty());
    EXPECT_EQ(logs().authLog().contains(QStringLiteral("error")), r.recorded);
    if (r.recorded) {
        EXPECT_EQ(logs().authLog().value(QStringLiteral("error")).toInt(), r.code);
    }
    EXPECT_EQ(link().authErrorCode(), r.updateBox ? 305 : 0);
    EXPECT_EQ(SPopUps::getInstance().length(), r.updateBox ? 1 : 0);
    EXPECT_EQ(client.count(QStringLiteral("auth")), 1) << "no new login of its own";
}

INSTANTIATE_TEST_SUITE_P(Link, Refused,
    ::testing::Values(Refusal{302, true, false}, Refusal{300, true, false}, Refusal{305, false, true}));

TEST_F(Login, RefusedProtocolShowsTheUpdateBoxThatOutlivesTheServersClose)
{
    login();
    link().auth();
    client.refuse(client.last(QStringLiteral("auth")), 305);
    client.advance(1s);
    auto* box = qobject_cast<MessageBox*>(SPopUps::getInstance().selectedItemObject());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Please, update your client on Google Play"));
    EXPECT_EQ(box->title(), QStringLiteral("Error"));
    EXPECT_EQ(box->labelOk(), QStringLiteral("Update!"));
    EXPECT_TRUE(box->labelCancel().isEmpty());
    EXPECT_EQ(box->imageLeft(), QStringLiteral("McIconError"));

    auto closeEvents = listen(QStringLiteral("close"));
    const QJsonObject records = logs().closeLog();
    client.socket().hangUp();
    client.advance(1s);
    EXPECT_EQ(SPopUps::getInstance().selectedItemObject(), box);
    EXPECT_EQ(closeEvents->size(), 1u) << "the other subscribers still hear of it";
    EXPECT_EQ(link().closes(), 0);
    EXPECT_EQ(logs().closeLog(), records);

    // The latch lasts for the run.
    login();
    client.socket().hangUp();
    EXPECT_EQ(link().closes(), 0);
}

TEST_F(Login, RefusedProtocolOfAnotherTagNamesTheOtherStore)
{
    SGlobal::getInstance().setClientTag(QStringLiteral("IOS"));
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    client.refuse(client.last(QStringLiteral("auth")), 305);
    client.advance(1s);
    auto* box = qobject_cast<MessageBox*>(SPopUps::getInstance().selectedItemObject());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), SLocals::getInstance().text("popUpWrongClientProtocolIOSText"));
}

TEST_F(Login, SilentSocketClosesAfterFifteenSeconds)
{
    login();
    auto closeEvents = listen(QStringLiteral("close"));
    client.advance(10s);
    client.message(QStringLiteral("ping")); // every message holds the watch off
    client.advance(14s);
    EXPECT_TRUE(client.socket().isOpen());
    client.socket().receive("\x03"); // so does a bare frame end
    client.advance(14900ms);
    EXPECT_TRUE(client.socket().isOpen());
    client.advance(100ms);

    EXPECT_FALSE(client.socket().isOpen());
    EXPECT_FALSE(link().connectedAndAuth());
    EXPECT_EQ(link().closeReason(), QStringLiteral("ping"));
    EXPECT_TRUE(closeEvents->empty());
}

TEST_F(Login, SilenceIsNotWatchedWhileLoggingInOrAfterARefusal)
{
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    client.advance(60s);
    EXPECT_TRUE(client.socket().isOpen());
    client.refuse(client.last(QStringLiteral("auth")), 302);
    client.advance(60s);
    EXPECT_TRUE(client.socket().isOpen());
}

TEST_F(Login, TemporaryTokenCountsOnlyOverHttps)
{
    login(7, QStringLiteral("socket-token"));
    client.message(QStringLiteral("setTempAuthToken"), {"other"});
    EXPECT_EQ(link().token(), QStringLiteral("socket-token"));
}

TEST_F(Login, RefusedTokenIsForgottenAndTheLinkComesBackAfterATenthOfASecond)
{
    login();
    const int connects = client.socket().connects;
    client.send({{"error", QJsonObject{{"code", 1}, {"message", "IncorrectAuthToken"}}}});
    EXPECT_TRUE(link().token().isEmpty());
    client.advance(99ms);
    EXPECT_EQ(client.socket().connects, connects);
    client.advance(1ms);
    EXPECT_EQ(client.socket().connects, connects + 1);
    EXPECT_EQ(client.last(QStringLiteral("auth")).params.size(), 4) << "logs in with the credential list";
}

} // namespace
