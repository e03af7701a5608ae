/*
 * Follows the start-up from the first screen to the login. The steps form a chain: a device token
 * or the end of its wait, the list of languages, the texts of the chosen one, then a login as a
 * guest or through a remembered social network. Each test plays the outside world by sending the
 * token, serving the files and answering for the server and the network, then looks at what the
 * client sent. Because each step waits for the one before it, the order of these calls in a test
 * matters.
 */
#include "screens/shell/ShellFixture.h"

#include "core/push/GCMP.h"
#include "services/rooms/SHalls.h"
#include "services/tournament/STournament.h"

#include <QJsonDocument>

namespace {

TEST_F(RootShell, GuestLoginTellsTheLanguageAndFriendsAfterTheOwnRecord)
{
    startAsGuest();
    // Serving the language texts has already brought the client this far: the services exist and
    // the lobby is the current state, although the server has not answered the login yet.
    EXPECT_NE(client.app().hub().find<SHalls>(), nullptr);
    EXPECT_NE(client.app().hub().find<STournament>(), nullptr);
    EXPECT_EQ(SGlobal::getInstance().state(), SGlobal::LOBBY);
    const SentCall auth = client.last("auth");
    ASSERT_EQ(auth.method, "auth");
    EXPECT_TRUE(auth.params.contains(QJsonValue("MDdevice-42"))) << "the guest logs in by its device";

    client.acceptLogin(7);
    const QStringList sent = methods();
    // Each search starts where the one before it ended, so only calls made after the last login
    // count. A missing call gives -1, which the checks below turn into a failure.
    const qsizetype ownRecord = sent.indexOf("getUserInfo", sent.lastIndexOf("auth"));
    const qsizetype language = sent.indexOf("changeLanguage", ownRecord);
    const qsizetype friends = sent.indexOf("updateSocialFriends", language);
    ASSERT_GE(ownRecord, 0) << sent.join(' ').toStdString();
    EXPECT_GT(language, ownRecord) << sent.join(' ').toStdString();
    EXPECT_GT(friends, language) << sent.join(' ').toStdString();
    EXPECT_EQ(client.last("changeLanguage").params, QJsonArray{"en_US"});
    EXPECT_EQ(client.last("updateSocialFriends").params, QJsonArray{});
    // A guest uploads an empty list, and the social network is never asked for friends.
    EXPECT_EQ(social->friendUpdates, 0);
}

TEST_F(RootShell, RefusedLoginTellsTheServerNothingMore)
{
    startAsGuest();
    // Copied before the record of sent calls is cleared, because the refusal needs the call it
    // answers.
    const SentCall auth = client.last("auth");
    client.clearSent();
    client.refuse(auth, 302);
    EXPECT_EQ(client.count("changeLanguage"), 0);
    EXPECT_EQ(client.count("updateSocialFriends"), 0);
}

TEST(ShellStartUp, ChoosesTheKeptLanguageElseTheDevicesElseTheListsFirst)
{
    // A kept language that is on the list wins over the device's. Without one, "pt" finds "pt_PT"
    // by its language part, and "ja", which matches nothing, falls to the first entry. The last
    // row shows that a kept language missing from the list leads straight to the first entry: the
    // device's "de" is not tried, though "de_DE" is on offer.
    const struct {
        const char* kept;
        const char* device;
        const char* chosen;
    } cases[] = {
        {"de_DE", "pt", "de_DE"},
        {"", "pt", "pt_PT"},
        {"", "ja", "en_US"},
        {"xx_XX", "de", "en_US"},
    };
    for (const auto& c : cases) {
        ShellClient s;
        s.client.platform().device_.language = c.device;
        // Written before the start, and only when the row has one. The rows without it rely on a
        // new client beginning with nothing kept, whatever the row before has stored.
        if (*c.kept)
            SGlobal::getInstance().soLocal().setValue("localeId", c.kept);
        s.start();
        s.client.platform().push_.sendToken("device-1");
        s.client.advance(0ms);
        ASSERT_EQ(s.client.http().serve(
                      ShellClient::listAddress, ShellClient::languages({"en_US", "de_DE", "pt_PT"})),
            1);
        EXPECT_EQ(SLocals::getInstance().selectedId(), c.chosen) << c.kept << " " << c.device;
        // The lobby waits for the chosen language's texts.
        EXPECT_EQ(SGlobal::getInstance().state(), 0);
        ASSERT_EQ(s.client.http().serve(
                      ShellClient::files, "<locals.SLocals><buttonOk>Gut</buttonOk></locals.SLocals>"),
            1);
        EXPECT_EQ(SLocals::getInstance().text("buttonOk"), "Gut");
        EXPECT_EQ(SGlobal::getInstance().state(), SGlobal::LOBBY);
    }
}

TEST_F(RootShell, WithoutADeviceTokenTheStartUpGoesOnAfterFiveSeconds)
{
    start();
    EXPECT_EQ(client.platform().push_.registeredWith, QStringList{"tesselo-desktop"});
    // One millisecond short of the wait, nothing has been requested yet; the next millisecond
    // starts the languages without a token.
    client.advance(GroupMain::deviceTokenWait - 1ms);
    EXPECT_TRUE(client.http().pending.empty()) << "the languages wait for the token";
    client.advance(1ms);
    serveLanguages();
    const SentCall auth = client.last("auth");
    ASSERT_EQ(auth.method, "auth");
    // The quote in front is part of the search, so it finds only a string that begins with MD, not
    // those letters inside another value.
    EXPECT_FALSE(QJsonDocument(auth.params).toJson().contains("\"MD")) << "no device id yet";

    // A token that comes late loads the languages again, and starts nothing else.
    client.clearSent();
    client.platform().push_.sendToken("late");
    client.advance(0ms);
    // The count of 1 shows that the list was requested a second time. No new login follows, since
    // one has already been sent.
    ASSERT_EQ(client.http().serve(listAddress, languages({"en_US"})), 1);
    EXPECT_EQ(client.count("auth"), 0);
}

TEST_F(RootShell, ATokenInTimeLoadsTheLanguagesAtOnceAndNoTimeLater)
{
    start();
    client.platform().push_.sendToken("device-42");
    client.advance(0ms);
    serveLanguages();
    // Lets the time pass at which the wait for the token would have ended. A timer still running
    // would request the list again and make the count 2.
    client.advance(GroupMain::deviceTokenWait);
    const auto& asked = client.http().requested;
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(),
                  [](const QUrl& url) { return url.toString().startsWith(listAddress); }),
        1);
}

TEST_F(RootShell, LoginReplyInTheLogCarriesNoToken)
{
    startAsGuest();
    client.acceptLogin(7, "secret-login-token");
    const QString log = SLogs::getInstance().text();
    const qsizetype at = log.indexOf("GroupMain.onAuth: ");
    ASSERT_GE(at, 0);
    // Cuts out the one line that holds the reply, since the checks are about that line and not the
    // whole log. If no line break follows, the length is negative and the rest of the log is
    // taken.
    const QString line = log.mid(at, log.indexOf('\n', at) - at);
    // Shows that the reply really was logged; without this, the checks for absent text would pass
    // on an empty line as well.
    EXPECT_TRUE(line.contains("\"userId\":7")) << line.toStdString();
    EXPECT_FALSE(line.contains("secret-login-token")) << line.toStdString();
    EXPECT_FALSE(line.contains("device-42")) << line.toStdString();
    EXPECT_FALSE(line.contains("authToken")) << line.toStdString();
}

TEST_F(RootShell, RememberedSocialLoginResumesAndLogsInWithTheNetworksKey)
{
    // Has to be stored before the start, which is when the client decides between resuming the
    // social login and logging in as a guest.
    SGlobal::getInstance().soLocal().setValue("didLogin", true);
    startAsGuest();
    EXPECT_EQ(social->inits, 1);
    EXPECT_EQ(client.count("auth"), 0) << "no guest login while the social one resumes";
    const QVariantMap& bag = client.app().parameters();
    EXPECT_EQ(bag.value("userInfo").value<QObject*>(), SLobby::getInstance().userInfoObject());

    // A made-up earlier player, there so that the 0 below proves that the social login cleared the
    // id.
    SLobby::getInstance().userInfo().setUid(7);
    social->logIn("1001", "access-key");
    EXPECT_EQ(SGlobal::getInstance().soLocal().value("didLogin"), QVariant(true));
    EXPECT_EQ(SLobby::getInstance().userInfo().uid(), 0);
    const SentCall auth = client.last("auth");
    EXPECT_TRUE(auth.params.contains(QJsonValue("FB1001")));
    EXPECT_TRUE(auth.params.contains(QJsonValue("access-key")));
    // The fallback to the guest is due after this wait. It must have been called off by the login,
    // or a second "auth" would be sent.
    client.advance(GroupMain::socialLoginWait);
    EXPECT_EQ(client.count("auth"), 1) << "no guest login after the social one";
}

TEST(ShellStartUp, RememberedSocialLoginThatCannotCompleteFallsBackToTheGuest)
{
    // Each row is one way for the resumed login to come to nothing: then acts on the network once
    // the start-up is done, and wait is the time until the guest login must be out. Only the
    // network that never answers needs the full wait; the others fall back at once.
    const struct {
        const char* what;
        bool startable;
        std::function<void(ScriptedSoc&)> then;
        Clock::Ms wait;
    } cases[] = {
        {"no network", false, [](ScriptedSoc&) {}, 0ms},
        {"cancelled", true,
            [](ScriptedSoc& soc) {
                // The login has to be under way first. The network is already INITIALIZED after
                // init, so only the way back from LOGGININ reads as a cancelled login.
                soc.login();
                soc.state().setState(SocState::INITIALIZED);
            },
            0ms},
        {"failed", true, [](ScriptedSoc& soc) { soc.state().setState(SocState::ERROR); }, 0ms},
        {"no answer", true, [](ScriptedSoc&) {}, GroupMain::socialLoginWait},
    };
    for (const auto& c : cases) {
        ShellClient s;
        s.social->startable = c.startable;
        SGlobal::getInstance().soLocal().setValue("didLogin", true);
        s.startAsGuest();
        // A network that cannot start has already fallen back during startAsGuest, so there is no
        // moment without a login to check.
        if (c.startable) {
            EXPECT_EQ(s.client.count("auth"), 0) << c.what;
        }
        c.then(*s.social);
        s.client.advance(c.wait);
        EXPECT_EQ(s.client.count("auth"), 1) << c.what;
        EXPECT_TRUE(s.client.last("auth").params.contains(QJsonValue("MDdevice-42"))) << c.what;
        // A second full wait, to see that the timer does not send another guest login after the
        // fallback.
        s.client.advance(GroupMain::socialLoginWait);
        EXPECT_EQ(s.client.count("auth"), 1) << c.what << ": one guest login";
    }
}

TEST_F(RootShell, SocialPlayersFriendsAreUploadedWhenTheNetworkReportsThem)
{
    startAsGuest();
    client.acceptLogin(7);
    // The guest login has uploaded its own empty list of friends, which must not be counted below.
    client.clearSent();
    root->loginFB();
    EXPECT_EQ(social->inits, 1);
    social->logIn("1001", "access-key");
    // The social login is a second login on the same client, answered with another player id.
    // Accepting it makes the client ask the network for friends, and the upload waits until the
    // network reports them.
    client.acceptLogin(8);
    EXPECT_EQ(social->friendUpdates, 1) << "a social player's friends come from the network";
    EXPECT_EQ(client.count("updateSocialFriends"), 0);

    social->reportFriends({"101", "202"});
    EXPECT_EQ(client.last("updateSocialFriends").params, (QJsonArray{"101", "202"}));
}

TEST_F(RootShell, LoginBeforeTheStartUpIsCompleteOnlyNotesIt)
{
    build();
    // The build has completed the progress display and so set this mark. Taking it away puts the
    // client back to a start-up still in progress, where auth may only record that the languages
    // are done and must not connect.
    client.app().parameters().remove("preloaderDone");
    root->auth();
    EXPECT_EQ(client.platform().socket_.connects, 0);
    EXPECT_TRUE(client.app().parameters().value("localeDone").toBool());
}

} // namespace
