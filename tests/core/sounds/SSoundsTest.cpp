/*
 * Checks when effects and music reach the audio device, using a fake device that records clips,
 * music starts and music stops. Effects are held back by a stored switch, by a one-shot mute and,
 * for the two money sounds, by a clip still running. Music has a switch of its own and a loading
 * step: playURL asks for the address over HTTP, and playback can begin only once the test has
 * answered that request. Time moves only through client.advance, so the limits in milliseconds are
 * exact.
 */
#include "core/sounds/SSounds.h"
#include "core/global/SGlobal.h"
#include "support/TestClient.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <algorithm>

namespace {

const QString musicA = QStringLiteral("http://127.0.0.1:8180/music/a.mp3");
const QString musicB = QStringLiteral("http://127.0.0.1:8180/music/b.mp3");

// Keeps a client alive for the length of each test and reads the results from its fake audio
// device.
class Sounds : public ::testing::Test {
protected:
    TestClient client;
    FakeAudio& audio = client.platform().audio_;

    SSounds& sounds() { return SSounds::getInstance(); }
    int plays(const QString& clip) const { return int(audio.clips.count(clip)); }
    /// Answers the pending load of a music address with its own bytes.
    void load(const QString& address) { client.http().serve(address, address.toUtf8()); }
    // The expected record of one music start. Because load() answers with the address itself as
    // the bytes, the bytes played tell which address they came from.
    std::vector<std::pair<QByteArray, int>> music(const QString& address, int loops) const
    {
        return {{address.toUtf8(), loops}};
    }
};

TEST_F(Sounds, FirstRunHasEffectsAndMusicOnAndSwitchesOutliveTheRun)
{
    EXPECT_FALSE(sounds().disabled());
    EXPECT_FALSE(sounds().disabledMusic());
    int announced = 0;
    QObject::connect(&sounds(), &SSounds::disabledChanged, [&] { ++announced; });
    sounds().setDisabled(true);
    sounds().setDisabled(true);
    sounds().setDisabledMusic(true);
    // One announcement for three calls: repeating a value is silent, and the music switch does not
    // raise the signal of the effects switch.
    EXPECT_EQ(announced, 1);
    // The file is read directly below, so the values have to be on disk by then.
    ASSERT_TRUE(SGlobal::getInstance().soLocal().flush());

    QFile file(QDir(client.dataDir()).filePath("kobbnew.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    // The two keys differ in their use of capitals. They are the names under which stored settings
    // are found again, so changing one would lose the switch a player has already set.
    EXPECT_EQ(stored.value("disabledsound"), QJsonValue(true));
    EXPECT_EQ(stored.value("disabledMusic"), QJsonValue(true));
}

TEST(SoundsAtStart, ReadTheStoredSwitches)
{
    TestClient client;
    QFile file(QDir(client.dataDir()).filePath("kobbnew.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written after the client is built but before the first use of SSounds in this test, so the
    // values can only come from reading the file. The two switches differ so that mixing them up
    // would show.
    file.write(R"({"disabledsound":true,"disabledMusic":false})");
    file.close();
    EXPECT_TRUE(SSounds::getInstance().disabled());
    EXPECT_FALSE(SSounds::getInstance().disabledMusic());
}

TEST_F(Sounds, OneShotMuteSwallowsEffectsForASecondFromTheFirst)
{
    // The first click at 0 ms is swallowed, and so are the click and the money sound at 500 ms. At
    // 1200 ms the second is over and the click is heard. Later effects do not prolong the mute.
    sounds().setDisableOnce(true);
    EXPECT_EQ(sounds().play("click"), nullptr);
    client.advance(500ms);
    EXPECT_EQ(sounds().play("click"), nullptr);
    sounds().playPlusMoney();
    client.advance(700ms);
    EXPECT_NE(sounds().play("click"), nullptr);
    EXPECT_EQ(audio.clips, QStringList{"click"});
    EXPECT_FALSE(sounds().disableOnce());
}

TEST_F(Sounds, ArmingAgainStartsTheMuteOver)
{
    sounds().setDisableOnce(true);
    sounds().play("click");
    client.advance(800ms);
    // The first mute would have ended at 1000 ms. The effect at 1200 ms is still swallowed, so
    // arming at 800 ms did start a new one. At 2200 ms it is over, even when counted from the
    // effect at 1200 ms.
    sounds().setDisableOnce(true);
    client.advance(400ms);
    EXPECT_EQ(sounds().play("win"), nullptr);
    client.advance(1s);
    EXPECT_NE(sounds().play("win"), nullptr);
    EXPECT_EQ(audio.clips, QStringList{"win"});
}

TEST_F(Sounds, MuteRunsOutWhileEffectsAreOff)
{
    sounds().setDisableOnce(true);
    sounds().setDisabled(true);
    // This click is silent because effects are off, yet the mute runs on meanwhile, so switching
    // effects on a second later brings no further silence.
    sounds().play("click");
    client.advance(1s);
    sounds().setDisabled(false);
    EXPECT_NE(sounds().play("click"), nullptr);
}

TEST_F(Sounds, ChipsSoundsDoNotPileUp)
{
    // The times below are worked out from this length, so the test stops at once if the fake's
    // clip length changes.
    ASSERT_EQ(audio.clipLength, 500ms);
    sounds().playPlusMoney();
    client.advance(300ms);
    sounds().playPlusMoney(); // 200 ms left: nothing
    sounds().playMinusMoney(); // its own channel
    EXPECT_EQ(plays("plusmoney"), 1);
    EXPECT_EQ(plays("minusmoney"), 1);
    // Now at 400 ms. The plus clip began at 0 and has 100 ms left, so it may start again. The
    // minus clip began at 300 ms and has 400 ms left, so it may not.
    client.advance(100ms);
    sounds().playPlusMoney(); // the last 100 ms
    sounds().playMinusMoney();
    EXPECT_EQ(plays("plusmoney"), 2);
    EXPECT_EQ(plays("minusmoney"), 1);
    client.advance(2s);
    sounds().playMinusMoney();
    EXPECT_EQ(plays("minusmoney"), 2);
}

TEST_F(Sounds, EffectsOffSilenceEffectsButNotMusic)
{
    sounds().setDisabled(true);
    EXPECT_EQ(sounds().play("click"), nullptr);
    sounds().playPlusMoney();
    sounds().playMinusMoney();
    EXPECT_TRUE(audio.clips.isEmpty());
    // The effects switch is still off here, and the music loads and plays with its three loops
    // regardless.
    sounds().playURL(musicA, 3);
    load(musicA);
    EXPECT_EQ(audio.music, music(musicA, 3));
}

TEST_F(Sounds, ADirectClipPassesTheMuteWithoutUsingItUp)
{
    sounds().setDisableOnce(true);
    EXPECT_NE(sounds().playDirectly("createTable"), nullptr);
    EXPECT_TRUE(sounds().disableOnce());
    EXPECT_EQ(sounds().play("click"), nullptr) << "the mute still waits for the next effect";
    sounds().setDisabled(true);
    EXPECT_NE(sounds().playDirectly("win"), nullptr) << "its callers test the switch themselves";
    // The swallowed click is missing, so only the two direct clips reached the device.
    EXPECT_EQ(audio.clips, (QStringList{"createTable", "win"}));
}

TEST_F(Sounds, MusicAskedForWhileOffStartsWhenSwitchedOn)
{
    sounds().setDisabledMusic(true);
    sounds().playURL(musicA, 3);
    // The bytes arrive while music is off. Nothing is played, but the music and its loop count are
    // kept, and switching on starts it without another request.
    load(musicA);
    EXPECT_TRUE(audio.music.empty());
    sounds().setDisabledMusic(false);
    EXPECT_EQ(audio.music, music(musicA, 3));
    sounds().setDisabledMusic(true);
    EXPECT_EQ(audio.musicStops, 1);
}

TEST_F(Sounds, AnAddressIsLoadedOnceAndRestartsFromItsStart)
{
    sounds().playURL(musicA, 4);
    load(musicA);
    sounds().stopURL();
    sounds().playURL(musicA, 9);
    // An empty list of pending requests shows that no second load is open, and the count over all
    // requests shows that the only one was the first.
    EXPECT_TRUE(client.http().pending.empty());
    EXPECT_EQ(std::count(client.http().requested.begin(), client.http().requested.end(), QUrl(musicA)), 1);
    // The kept loops, not the new ones.
    ASSERT_EQ(audio.music.size(), 2u);
    EXPECT_EQ(audio.music[1], music(musicA, 4)[0]);
}

TEST_F(Sounds, AfterStopTheMusicSwitchStartsNothing)
{
    sounds().playURL(musicA);
    load(musicA);
    sounds().stopURL(musicA);
    EXPECT_EQ(sounds().activePlayer(), nullptr);
    // Taken after stopURL, whose own stop is already counted, so that the comparison covers only
    // the two switch changes.
    const int stops = audio.musicStops;
    sounds().setDisabledMusic(true);
    sounds().setDisabledMusic(false);
    EXPECT_EQ(audio.music.size(), 1u);
    EXPECT_EQ(audio.musicStops, stops);
}

TEST_F(Sounds, StoppingAnUnknownAddressStopsTheActiveMusic)
{
    sounds().playURL(musicA);
    load(musicA);
    // This address was never played. The active music is stopped anyway, and no player remains
    // active.
    sounds().stopURL(musicB);
    EXPECT_EQ(audio.musicStops, 1);
    EXPECT_EQ(sounds().activePlayer(), nullptr);
}

TEST_F(Sounds, OnlyWebAddressesAreFetched)
{
    sounds().playURL("");
    sounds().playURL("file:///etc/passwd");
    // Looks at all the requests ever made, not only the open ones, so a refused address must never
    // have been asked for.
    EXPECT_TRUE(client.http().requested.empty());
    EXPECT_TRUE(audio.music.empty());
}

} // namespace
