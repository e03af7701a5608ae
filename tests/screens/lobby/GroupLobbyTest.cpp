/*
 * Tests the lobby screen and what it sets going around it: the class registry, the music, the
 * small pop-up layer and the blinking of the shop and chips controls when money is short. Triggers
 * are global state changes, server messages and refused calls, and results are read from the
 * services, the fake audio and the controls' opacity. The blink tests let each series run out
 * before the next trigger, because a trigger during a blink is swallowed.
 */
#include "screens/lobby/LobbyFixture.h"

#include "core/link/SSocketHTTP.h"
#include "core/logs/SLogs.h"
#include "core/popups/GroupPopUpSmall.h"
#include "core/popups/MessageBox.h"
#include "core/popups/SPopUpsSmall.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/sounds/SSounds.h"
#include "services/economy/SProducts.h"
#include "services/rooms/SHalls.h"
#include "services/tournament/STournament.h"
#include "skins/effects/Tweens.h"

namespace {

using namespace std::chrono_literals;

// Time for a whole series of blinks to end; after it both controls are back at full opacity with
// nothing scheduled.
constexpr auto blinkSeries = 4600ms;

TEST(LobbyRegistry, IsFilledBeforeAnyServiceAndTheSameAfterTheSecondRun)
{
    TestClient client;
    GroupLobby& lobby = GroupLobby::getInstance();
    // This first run fills the registry alone; initialize() below fills it a second time.
    lobby.preinitialize();
    Hub& hub = client.app().hub();
    // find() looks a service up without making it, whereas getInstance() would create the very
    // thing tested for.
    EXPECT_FALSE(
        hub.find<SProducts>() || hub.find<SHalls>() || hub.find<STournament>() || hub.find<SSounds>())
        << "filling the registry makes no service";
    CC& cc = CC::getInstance();
    EXPECT_TRUE(cc.GroupPopUp.isInstance(std::make_shared<GroupPopUp>().get()));
    EXPECT_TRUE(cc.GroupPopUpSmall.isInstance(std::make_shared<GroupPopUpSmall>().get()));
    EXPECT_TRUE(cc.GroupLobby.isInstance(&lobby));
    EXPECT_EQ(cc.McIconError, "McIconError");
    // ASSERT and not EXPECT, because the loop below indexes the second list by the size of the
    // first.
    ASSERT_EQ(cc.acSmiles().items().size(), 16u);

    // Copied, not referenced, since the second run replaces the list and the two are compared item
    // by item.
    const auto firstSmiles = cc.acSmiles().items();
    const PopUpClass popUp = cc.GroupPopUp;
    lobby.initialize();
    EXPECT_EQ(cc.GroupPopUp.meta, popUp.meta);
    ASSERT_EQ(cc.acSmiles().items().size(), 16u);
    for (std::size_t i = 0; i < firstSmiles.size(); ++i) {
        EXPECT_NE(cc.acSmiles().items()[i], firstSmiles[i]) << "a fresh list";
        EXPECT_EQ(cc.acSmiles().items()[i]->code, firstSmiles[i]->code);
    }
    const QString log = SLogs::getInstance().text();
    // One end mark for each of the two runs. The last run begins after onInitialize, so
    // initialize() repeats the filling and does not rely on the earlier one.
    EXPECT_EQ(log.count("GroupLobby.InitCC() end"), 2);
    EXPECT_LT(log.indexOf("GroupLobby.onInitialize()"), log.lastIndexOf("GroupLobby.InitCC()"));
}

class LobbyMusic : public LobbyTest {
protected:
    const QString address = client.app().lobbyMusicURL();
    SSounds& sounds() { return SSounds::getInstance(); }
    bool playing() const
    {
        // There may be no active player at all, which counts as not playing.
        const SoundPlayer* player = SSounds::getInstance().activePlayer();
        return player && player->address() == address && player->playing();
    }
};

TEST_F(LobbyMusic, PlaysInTheLobbyOnlyAndRestartsOnEveryReturn)
{
    EXPECT_FALSE(playing()) << "state 0, before the first language";
    SGlobal& global = SGlobal::getInstance();
    global.setState(SGlobal::LOBBY);
    // Already true before the track is served below: the player counts as playing while its file
    // is still on the way.
    EXPECT_TRUE(playing());
    ASSERT_EQ(client.http().serve(address, "lobby-music"), 1);
    EXPECT_EQ(audio().music.size(), 1u);

    global.setState(SGlobal::GAME);
    EXPECT_FALSE(playing());
    global.setState(SGlobal::LOBBY);
    EXPECT_TRUE(playing());
    EXPECT_EQ(audio().music.size(), 2u) << "from memory, not fetched again";
    EXPECT_TRUE(client.http().pending.empty());
}

TEST_F(LobbyMusic, SwitchedOffIsSilentAndSwitchingOnResumesIt)
{
    sounds().setDisabledMusic(true);
    SGlobal::getInstance().setState(SGlobal::LOBBY);
    // The track is served even so, which shows that the silence comes from the switch and not from
    // missing data.
    client.http().serve(address, "lobby-music");
    EXPECT_TRUE(audio().music.empty());
    sounds().setDisabledMusic(false);
    // Switching the music back on is enough, with no new change of state.
    EXPECT_EQ(audio().music.size(), 1u);
}

class ToastLayer2 : public LobbyTest {
protected:
    void pushToast() { SPopUpsSmall2::getInstance().push(std::make_shared<GroupPopUpSmall>()); }
    int length() { return SPopUpsSmall2::getInstance().length(); }
};

TEST_F(ToastLayer2, IsEmptiedAfterEveryLoginReplyAndWhenTheLobbyShowsOrHides)
{
    // A login attempt has to be open, so that there is an auth call to refuse.
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    pushToast();
    client.refuse(client.last("auth"), 302);
    EXPECT_EQ(length(), 0) << "a refused login too";

    pushToast();
    lobby().shown();
    EXPECT_EQ(length(), 0);
    pushToast();
    // Each check pushes its own toast first, since the one before has emptied the layer.
    lobby().hidden();
    EXPECT_EQ(length(), 0);
}

class ShortOfChips : public LobbyTest {
protected:
    static constexpr int lowestStake = 100;

    // Logs in, sets two halls whose lowest stake is 100, and gives a balance well above both
    // stakes, so a test starts with no reason to blink.
    void SetUp() override
    {
        LobbyTest::SetUp();
        logIn();
        SHalls::getInstance().acHalls().replaceAll(
            {std::make_shared<HallData>(1, lowestStake), std::make_shared<HallData>(2, 500)});
        SLobby::getInstance().userInfo().setMoney(5000);
    }

    static QJsonArray balance(int money) { return {QJsonObject{{"money", money}, {"entry_count", 3}}}; }

    /// Whether both controls blink, checked part-way through their first blink.
    bool bothBlink()
    {
        client.advance(300ms);
        const bool shop = labelShop.opacity() < 1;
        const bool chips = labelChips.opacity() < 1;
        EXPECT_EQ(shop, chips);
        client.advance(blinkSeries);
        return shop && chips;
    }
};

TEST_F(ShortOfChips, ATableRefusedForWantOfChipsBlinksEvenInsideTheTournament)
{
    // Inside the tournament the balance is not compared with the stakes, so a blink here can come
    // from the refusal alone.
    STournament::getInstance().setEntered(true);
    struct Case {
        const char* call;
        int code;
        bool blinks;
    };
    // Only a refusal with 201 blinks, for either call. In this table code 0 means that the server
    // accepts the call, and 202 is a refusal for another reason.
    for (const Case& c : {Case{"joinTable", 201, true}, Case{"createTable", 201, true},
             Case{"joinTable", 202, false}, Case{"createTable", 0, false}}) {
        SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.code));
        link().call(QString::fromLatin1(c.call), {1});
        if (c.code)
            client.refuse(client.last(QString::fromLatin1(c.call)), c.code);
        else
            client.reply(client.last(QString::fromLatin1(c.call)), true);
        EXPECT_EQ(bothBlink(), c.blinks);
    }
}

TEST_F(ShortOfChips, TheBalanceAfterTheMessageIsComparedWithTheLowestStake)
{
    struct Case {
        const char* what;
        QJsonArray params;
        bool blinks;
    };
    // The limit itself is enough: 100 does not blink, 99 does.
    const Case cases[] = {
        {"the lowest stake exactly", balance(lowestStake), false},
        {"one chip short", balance(lowestStake - 1), true},
        {"only another account reported: the balance held stands",
            {QJsonObject{{"id", 12}, {"money", 0}, {"entry_count", 0}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        client.message("updateMoney", c.params);
        EXPECT_EQ(bothBlink(), c.blinks);
    }
}

TEST_F(ShortOfChips, NoTestInsideTheTournamentOrBeforeTheHalls)
{
    STournament::getInstance().setEntered(true);
    // A balance of 0 would blink outside the tournament.
    client.message("updateMoney", balance(0));
    EXPECT_FALSE(bothBlink());
    // The tournament is left first, so the empty hall list is the one remaining reason not to
    // blink: there is no lowest stake to compare with.
    STournament::getInstance().setEntered(false);
    SHalls::getInstance().acHalls().replaceAll({});
    client.message("updateMoney", balance(0));
    EXPECT_FALSE(bothBlink());
}

TEST_F(ShortOfChips, ASecondTriggerDuringABlinkAddsNoSeries)
{
    client.message("updateMoney", balance(10));
    client.advance(1s);
    client.message("updateMoney", balance(10));
    // Exactly one series after the first trigger. A series begun by the second message would still
    // have a second to run and would show up as scheduled.
    client.advance(blinkSeries - 1s);
    EXPECT_FALSE(Tweens::getInstance().scheduled(&labelShop));
    EXPECT_FALSE(Tweens::getInstance().scheduled(&labelChips));
    EXPECT_DOUBLE_EQ(labelShop.opacity(), 1) << "back where it started";
}

TEST_F(LobbyTest, TapsReachTheShopTheProfileAndTheRootScreen)
{
    lobby().onClickVIP();
    EXPECT_EQ(SProducts::getInstance().selectedIndexTab(), SProducts::vipTab);
    lobby().onClickChips();
    EXPECT_EQ(SProducts::getInstance().selectedIndexTab(), SProducts::chipsTab);

    // Clears the sounds of the two taps above, so the list holds the profile tap's click alone.
    audio().clips.clear();
    lobby().onClickUserInfo();
    EXPECT_EQ(audio().clips, QStringList{"click"});

    lobby().onClickSettings();
    lobby().onClickLoginFB();
    // Comparing the whole list shows that the shop and profile taps did not reach the host.
    EXPECT_EQ(host.calls, (QStringList{"showSettings", "loginFB"}));
}

} // namespace
