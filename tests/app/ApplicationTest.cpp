/*
 * Drives the application object of a TestClient through its fixed answers, initialisation, login
 * replies, activation and logging. Results are read back from the singletons, from the fake
 * platform and from the store file on disk. Tests that need an initialised application call
 * start() first; the others query the object as it was constructed.
 */
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/logs/SLogs.h"
#include "core/sounds/SSounds.h"
#include "support/TestClient.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <algorithm>

namespace {

class Application : public ::testing::Test {
protected:
    TestClient client;
    // Refers into client, so it must stay declared after it: members are initialised in the order
    // of declaration.
    Tesselo& app = client.app();

    void start()
    {
        app.preinitialize();
        app.initialize();
    }
    QString log() const { return SLogs::getInstance().text(); }
    QJsonObject storeOnDisk() const
    {
        // The file is opened anew at each call, so the answer is what is on disk now. If it cannot
        // be opened the object is empty, and a check that a key is missing holds then too.
        QFile file(QDir(client.dataDir()).filePath("kobbnew.json"));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }
    /// The lobby music, loaded and playing.
    void playLobbyMusic()
    {
        // The request goes out first, then the fake HTTP side delivers the bytes "music", by which
        // later checks recognise the started track.
        SSounds::getInstance().playURL(app.lobbyMusicURL());
        client.http().serve(app.lobbyMusicURL(), "music");
    }
};

TEST_F(Application, GuestPicturesAlternateWithTheUid)
{
    // Odd uids give guest_1 and even ones guest_2. The case -3 guards the sign: -3 % 2 is -1 in
    // C++, so a comparison of the remainder with 1 would miss it.
    const struct {
        double uid;
        const char* picture;
    } cases[] = {{0, "guest_2.png"}, {7, "guest_1.png"}, {10, "guest_2.png"}, {-3, "guest_1.png"}};
    for (const auto& c : cases) {
        EXPECT_EQ(
            app.getPhotoUrl(c.uid), "http://127.0.0.1:8180/domino/assets/pictures/" + QString(c.picture))
            << c.uid;
    }
}

TEST_F(Application, FixedAnswers)
{
    // As shared code sees them.
    AppHost& host = app;
    // The price is divided by 1000 without losing the fraction: 1500 gives 1.5, where integer
    // division would give 1.
    EXPECT_DOUBLE_EQ(host.getProductPrice(1500), 1.5);
    EXPECT_DOUBLE_EQ(host.getProductPrice(0), 0);
    EXPECT_EQ(host.isEnabledTopId(-4), true) << "answered, and every board is offered";
    EXPECT_TRUE(host.closePopUpsWhenClickOnSmallPopUp());
    EXPECT_TRUE(host.restoreStoredPopUp());
    EXPECT_TRUE(host.isMobile());
    EXPECT_EQ(host.gameName(), "Tesselo");
    EXPECT_EQ(host.port(), 8100);
    EXPECT_EQ(host.localsURL(), "http://127.0.0.1:8180/domino/assetsm/locale/locals.xml");
    EXPECT_EQ(host.lobbyMusicURL(), "http://127.0.0.1:8180/domino/assets/sounds/lobby.mp3");
    EXPECT_EQ(host.currencyName(), "");
    EXPECT_EQ(host.currencyImage(), "MCMoneyFB");
    EXPECT_EQ(app.mcLogo(), "MCLogo");
    for (const QString& art : {host.currencyImage(), app.mcLogo()})
        EXPECT_TRUE(QFile::exists(":/art/" + art + ".svg")) << art.toStdString();

    const QString postIcon = "http://127.0.0.1:8180/tesselo.png";
    for (const QString& icon :
        {host.postIconWinGame(), host.postIconWinTournament(), host.postIconTournamentFinished(),
            host.postIconBecomeLeader(), app.postIconWinSingleGame(), app.postIconRegistrationBonus()})
        EXPECT_EQ(icon, postIcon);
    EXPECT_EQ(app.helpURL(), app.fanPageURL());
    EXPECT_NE(app.fanPageURL(), host.appURL()) << "the game's own page is not its application page";
}

TEST_F(Application, ScaleIsOneUntilAScreenIsKnown)
{
    client.platform().device_.screen = QSize();
    EXPECT_DOUBLE_EQ(app.getScale(), 1);
    EXPECT_DOUBLE_EQ(app.getScaleFull(), 1);
    // The size is changed behind the application's back, so both scales have to be worked out from
    // the device at each call; a value kept from the calls above would still be 1.
    client.platform().device_.screen = QSize(1910, 1074);
    EXPECT_DOUBLE_EQ(app.getScaleFull(), 2);
    EXPECT_DOUBLE_EQ(app.getScale(), 1.88);
}

TEST_F(Application, InitialisationTagsTheClientAndFillsTheBag)
{
    start();
    const SGlobal& global = SGlobal::getInstance();
    EXPECT_EQ(global.clientTag(), "AND");
    EXPECT_EQ(global.clientVersion(), "0.0.71");
    EXPECT_EQ(global.serverVersion(), "2016.02.16");
    EXPECT_EQ(app.parameters().value("appid").toString(), "tesselo-desktop");
    EXPECT_EQ(app.parameters().value("screen").toSize(), QSize(1280, 720));
}

TEST_F(Application, EveryLoginReplyMarksANewSession)
{
    start();
    SSocketHTTP& link = SSocketHTTP::getInstance();
    link.connectAndAuth({}, "127.0.0.1", 8100);
    // A refusal counts as a login reply as well: the mark must be set after code 302, not only
    // after the accepted login below.
    client.refuse(client.last("auth"), 302);
    EXPECT_EQ(SGlobal::getInstance().soLocal().value("newSession"), QVariant(true));
    EXPECT_TRUE(log().contains("tesselo.onAuth()"));

    // Without this removal the second check would pass on the mark left by the refused login.
    SGlobal::getInstance().soLocal().remove("newSession");
    link.connectAndAuth({}, "127.0.0.1", 8100);
    client.acceptLogin(7);
    EXPECT_EQ(SGlobal::getInstance().soLocal().value("newSession"), QVariant(true));
}

TEST_F(Application, LifeCycleLeavesItsTrailInTheLog)
{
    start();
    app.creationComplete();
    app.addedToStage();
    app.activate();
    app.deactivate();
    app.resize();
    // The four lines are matched as one piece, so they must follow each other directly.
    // creationComplete() runs between the first two and therefore may not add a line there.
    EXPECT_TRUE(log().contains("tesselo.onInitialize()\n"
                               "tesselo.onAddedToStage()\n"
                               "tesselo.onActivate()\n"
                               "tesselo.onDeactivate()\n"))
        << log().toStdString();
}

TEST_F(Application, ErrorThatNothingCaughtIsLoggedAndTheRunGoesOn)
{
    start();
    bool later = false;
    // The throwing timer is due before the other one, and a single advance runs both. The second
    // flag is set only if the exception did not end the loop that runs the timers.
    client.clock().after(0ms, nullptr, [] { throw std::runtime_error("boom"); });
    client.clock().after(1ms, nullptr, [&] { later = true; });
    client.advance(1ms);
    EXPECT_TRUE(log().contains("onUncaughtError: ")) << log().toStdString();
    EXPECT_TRUE(log().contains("boom"));
    EXPECT_TRUE(later);
}

TEST_F(Application, DeactivationKeepsThePlayersChoicesOnDisk)
{
    start();
    SGlobal::getInstance().soLocal().setValue("disabledsound", true);
    // Setting the value changes the store in memory only; the file gets it at deactivation.
    EXPECT_FALSE(storeOnDisk().contains("disabledsound"));
    app.deactivate();
    EXPECT_EQ(storeOnDisk().value("disabledsound"), true);
}

TEST_F(Application, DeactivationStopsTheLobbyMusicInAnyState)
{
    start();
    // Outside the lobby the two halves differ: deactivate() stops the music in this state too, but
    // activate() does not start it again.
    SGlobal::getInstance().setState(SGlobal::GAME);
    playLobbyMusic();
    ASSERT_EQ(client.platform().audio_.music.size(), 1u);
    app.deactivate();
    EXPECT_EQ(client.platform().audio_.musicStops, 1);
    app.activate();
    EXPECT_EQ(client.platform().audio_.music.size(), 1u) << "no music outside the lobby";
}

TEST_F(Application, ActivationInTheLobbyStartsTheMusicAgain)
{
    start();
    SGlobal::getInstance().setState(SGlobal::LOBBY);
    playLobbyMusic();
    app.deactivate();
    app.activate();
    const auto& music = client.platform().audio_.music;
    // The list records every start and keeps stopped tracks, so the two entries are the first
    // start and the one made by activate().
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music.back().first, "music");
    EXPECT_EQ(
        std::count(client.http().requested.begin(), client.http().requested.end(), QUrl(app.lobbyMusicURL())),
        1)
        << "the music is fetched once";
}

TEST_F(Application, LogPanelFollowsTheLogOnceItExists)
{
    start();
    EXPECT_TRUE(app.showLog()) << "without a panel nothing happens";
    QString shownText;
    bool shown = false;
    // One callback receives the text, the other the visibility; both report into the locals above.
    app.setLogPanel([&](const QString& text) { shownText = text; }, [&](bool visible) { shown = visible; });
    SLogs::getInstance().add("hello");
    // Only the end is compared, because start() has already written lines to the log.
    EXPECT_TRUE(shownText.endsWith("hello\n"));
    SLogs::getInstance().show();
    EXPECT_TRUE(shown);
    SLogs::getInstance().hide();
    EXPECT_FALSE(shown);
}

} // namespace
