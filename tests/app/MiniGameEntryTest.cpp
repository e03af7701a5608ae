/*
 * Checks the entry into the two mini-games, the single game and the lottery: from the lobby, from
 * a game stored with the login, and on a screen without a board. The tests send server messages
 * through the client, call showSingleGame() or showLottery(), and read the outcome from the global
 * state, the board's panels, the pop-up queue and the recorded sound clips. The single game opens
 * only after a stake table of three entries has arrived, so its tests mostly begin with table().
 */
#include "screens/game/GameFixture.h"

#include "board/tiles/BoardContext.h"
#include "core/popups/PopUp.h"
#include "services/match/SLottery.h"
#include "services/match/SSingleGame.h"

namespace {

/// The two visit-bonus pop-ups, as the bonus service would have queued them.
class VisitBonus : public PopUp {
public:
    QString view() const override { return QStringLiteral("none.qml"); }
};
class HaveVisitBonus : public PopUp {
public:
    QString view() const override { return QStringLiteral("none.qml"); }
};
// Belongs to neither bonus; it shows that pop-ups of other kinds are left alone.
class OtherPopUp : public PopUp {
public:
    QString view() const override { return QStringLiteral("none.qml"); }
};

// One stake of the server's table, with four point marks and four multipliers. The largest
// multiplier, 5, is the one that shows in the stake panel's gains.
QJsonObject entry(double bet)
{
    return {
        {"bet", bet}, {"winPoints", QJsonArray{20, 40, 70, 100}}, {"multipliers", QJsonArray{1, 2, 3, 5}}};
}

class MiniGameEntry : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        CC& cc = CC::getInstance();
        // The registry entries must be set before the game code looks them up, so that the pop-ups
        // queued here and those it removes are of the same class.
        cc.GroupVisitBonus = PopUpClass::of<VisitBonus>();
        cc.GroupHaveVisitBonus = PopUpClass::of<HaveVisitBonus>();
        // Asked for here so that both services exist before a test sends its first message.
        SSingleGame::getInstance();
        SLottery::getInstance();
        // Drops the clips played during set-up, so that a "combination" found later comes from the
        // test itself.
        clips().clear();
    }

    SSingleGame& single() { return SSingleGame::getInstance(); }
    SPopUps& popUps() { return SPopUps::getInstance(); }
    void table() { client.message("setSingleGame", {entry(100), entry(500), entry(1000)}); }
    void queue(const PopUpClass& cls) { popUps().push(cls.make()); }
    int state() const { return SGlobal::getInstance().state(); }
};

TEST_F(MiniGameEntry, SingleGameBeforeTheServersTableLeavesThePlayerInTheLobby)
{
    SGlobal::getInstance().setState(SGlobal::LOBBY);
    // Two entries are not enough: ready() stays false, and the entry must then change neither the
    // state nor the game, the panel or the sound.
    client.message("setSingleGame", {entry(100), entry(500)});
    ASSERT_FALSE(single().ready());
    client.app().showSingleGame();
    EXPECT_EQ(state(), SGlobal::LOBBY);
    EXPECT_FALSE(game().single());
    EXPECT_FALSE(board().singlePanel()->shown());
    EXPECT_FALSE(clips().contains("combination"));
}

TEST_F(MiniGameEntry, SingleGameOpensTheStakePanelWithTheTablesFirstStakes)
{
    table();
    // A value other than zero, so that the zero checked below proves that the entry resets the
    // points.
    single().setPoints(35);
    queue(CC::getInstance().GroupVisitBonus);
    queue(CC::getInstance().GroupHaveVisitBonus);
    client.app().showSingleGame();
    EXPECT_EQ(state(), SGlobal::GAME);
    EXPECT_TRUE(game().single());
    EXPECT_TRUE(game().lottery()) << "until the start's reply clears it";
    // The pointers are compared, so the game must hold the lobby's own record of the player.
    EXPECT_EQ(game().userInfo(), SLobby::getInstance().userInfoShared());
    EXPECT_EQ(game().userInfoOpponent(), nullptr);
    EXPECT_EQ(screen().frameRate(), GroupGame::matchFrameRate);
    EXPECT_EQ(single().points(), 0);
    EXPECT_EQ(board().gameType(), board::singleGame);
    EXPECT_TRUE(board().singlePanel()->shown());
    // Each gain is the stake times the largest multiplier: 100 x 5 = 500, 500 x 5 = 2500 and 1000
    // x 5 = 5000.
    EXPECT_EQ(board().singlePanel()->face().stakes, (QStringList{"100", "500", "1000"}));
    // The gains need the stakes given before the multipliers.
    EXPECT_EQ(board().singlePanel()->face().gains, (QStringList{"500", "2500", "5000"}));
    EXPECT_TRUE(clips().contains("combination"));
    EXPECT_FALSE(popUps().hasClass(CC::getInstance().GroupVisitBonus));
    EXPECT_FALSE(popUps().hasClass(CC::getInstance().GroupHaveVisitBonus));
}

TEST_F(MiniGameEntry, FractionalMultipliersReachTheBoardsGainsUncut)
{
    // Only the first entry has fractions, yet all three gains use its 2.5: 100 gives 250, 500
    // gives 1250 and 1000 gives 2500. Multipliers cut to whole numbers would give 200, 1000 and
    // 2000.
    const QJsonObject fractional{{"bet", 100}, {"winPoints", QJsonArray{20, 40, 70, 100}},
        {"multipliers", QJsonArray{1, 1.5, 2, 2.5}}};
    client.message("setSingleGame", {fractional, entry(500), entry(1000)});
    client.app().showSingleGame();
    EXPECT_EQ(board().singlePanel()->face().gains, (QStringList{"250", "1250", "2500"}));
}

TEST_F(MiniGameEntry, AStoredSingleGameGoesToTheBoardOnceAndTheNextEntryStartsAfresh)
{
    // Two tiles in the hand, one pulled tile and two moves to the right; the moves become the
    // chain 4-5, 5-2 on the board.
    const QJsonObject data{{"hand", QJsonArray{QJsonArray{1, 2}, QJsonArray{6, 6}}},
        {"pulledTiles", QJsonArray{QJsonArray{0, 3}}},
        {"history",
            QJsonArray{QJsonObject{{"leftValue", 4}, {"rightValue", 5}, {"toLeft", false}},
                QJsonObject{{"leftValue", 5}, {"rightValue", 2}, {"toLeft", false}}}}};
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    client.reply(client.last("auth"),
        QJsonObject{{"userId", self}, {"authToken", "t"},
            {"game", QJsonObject{{"id", 3}, {"bet", 500}, {"data", data}}}});
    // The table that follows the login opens the saved game by itself.
    table();
    // Gives the board time to build the stored position before it is read.
    frames(2s);
    EXPECT_EQ(board().gameType(), board::singleGame);
    EXPECT_EQ(chain(), (std::vector<board::TileValue>{{4, 5}, {5, 2}}));
    EXPECT_EQ(hand(), (std::vector<board::TileValue>{{1, 2}, {6, 6}}));
    // The stored data is used up by the restore. Were it kept, the entry after the cancel would
    // lay the same chain again.
    EXPECT_FALSE(single().restoreDataSingle());

    screen().onClickButtonCancelSingle();
    client.app().showSingleGame();
    frames(1s);
    EXPECT_TRUE(chain().empty());
    EXPECT_TRUE(board().singlePanel()->shown());
}

TEST_F(MiniGameEntry, AMalformedStoredSingleGameIsDroppedAndTheStakePanelOpens)
{
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    // Unlike the record in the test above, this hand holds a tile 1-9 and there is no history.
    // Such data must not reach the board.
    const QJsonObject data{{"hand", QJsonArray{QJsonArray{1, 9}}}, {"pulledTiles", QJsonArray{}}};
    client.reply(client.last("auth"),
        QJsonObject{{"userId", self}, {"authToken", "t"},
            {"game", QJsonObject{{"id", 3}, {"bet", 500}, {"data", data}}}});
    table();
    // No frames are needed here: the table alone drops the data and opens the panel.
    EXPECT_FALSE(single().restoreDataSingle());
    EXPECT_TRUE(board().singlePanel()->shown());
    EXPECT_TRUE(chain().empty());
}

TEST_F(MiniGameEntry, LotteryOpensItsFirstPanelAndClosesTheRooms)
{
    // Neither pop-up may stay over the game, so the entry has to take both out of the queue.
    queue(CC::getInstance().GroupRooms);
    queue(CC::getInstance().GroupVisitBonus);
    client.app().showLottery();
    EXPECT_EQ(state(), SGlobal::GAME);
    EXPECT_FALSE(game().single());
    EXPECT_TRUE(game().lottery());
    // The lottery has no player record, while the single game sets the player's and leaves only
    // the opponent's empty.
    EXPECT_EQ(game().userInfo(), nullptr);
    EXPECT_EQ(game().userInfoOpponent(), nullptr);
    EXPECT_EQ(board().gameType(), board::lotteryGame);
    // The lottery's panel is checked after a second of frames; the single game's is up at once.
    frames(1s);
    EXPECT_TRUE(board().lotteryPanel()->shown());
    EXPECT_EQ(screen().frameRate(), GroupGame::matchFrameRate);
    EXPECT_TRUE(clips().contains("combination"));
    EXPECT_FALSE(popUps().hasClass(CC::getInstance().GroupRooms));
    EXPECT_FALSE(popUps().hasClass(CC::getInstance().GroupVisitBonus));
}

// Bonuses that arrive while a mini-game runs; the bonus service has queued their
// pop-ups already.

TEST_F(MiniGameEntry, BonusMessagesCloseTheirPopUpsOnlyDuringAMiniGame)
{
    const CC& cc = CC::getInstance();
    // The first number is the id that gets confirmed. The lists differ in length: eight values are
    // accepted, while seven leave the pop-up queued and send no confirmation.
    const QJsonArray eight{41, 1, 2, 3, 4, 5, 6, 7};
    const QJsonArray seven{42, 1, 2, 3, 4, 5, 6};
    // Each case gives the message, the place it arrives in, the pop-up waiting for it, and the
    // result. A confirmed value of -1 means that nothing was sent. The last case confirms 43 and
    // still keeps the visit-bonus pop-up.
    const struct {
        const char* name;
        bool inLottery;
        const PopUpClass* queued;
        QJsonArray params;
        bool stays;
        int confirmed;
    } cases[] = {
        {"haveVisitBonus", false, &cc.GroupHaveVisitBonus, {}, true, -1},
        {"haveVisitBonus", true, &cc.GroupHaveVisitBonus, {}, false, -1},
        {"visitBonus", true, &cc.GroupVisitBonus, eight, false, 41},
        {"visitBonus", true, &cc.GroupVisitBonus, seven, true, -1},
        {"visitBonus", false, &cc.GroupVisitBonus, eight, true, -1},
        {"vipBonus", true, &cc.GroupVisitBonus, {43, 0, 5, 2}, true, 43},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.inLottery ? " in the lottery" : " in the lobby"));
        // Undoes the case before: a lottery case leaves the game state and the lottery flag set,
        // which would turn a lobby case into a mini-game one.
        popUps().removeAll();
        client.advance(1s);
        SGlobal::getInstance().setState(SGlobal::LOBBY);
        game().setLottery(false);
        if (c.inLottery)
            client.app().showLottery();
        // Queued after the entry, because showLottery() itself removes the bonus pop-ups and would
        // hide what the message does.
        queue(*c.queued);
        client.clearSent();
        client.message(c.name, c.params);
        client.advance(0ms);
        EXPECT_EQ(popUps().hasClass(*c.queued), c.stays);
        const SentCall confirm = client.last("notificationReceived");
        // Without a sent call the method is empty and there is no first parameter to read, so -1
        // takes its place.
        EXPECT_EQ(confirm.method.isEmpty() ? -1 : confirm.params.at(0).toInt(), c.confirmed);
    }
}

TEST_F(MiniGameEntry, AVipBonusDuringTheSingleGameLeavesEveryPopUpInPlace)
{
    table();
    client.app().showSingleGame();
    const PopUpClass other = PopUpClass::of<OtherPopUp>();
    // Both are queued after the entry, so only the message could remove them.
    queue(other);
    queue(CC::getInstance().GroupVisitBonus);
    client.message("vipBonus", {44, 0, 5, 2});
    EXPECT_TRUE(popUps().hasClass(other));
    EXPECT_TRUE(popUps().hasClass(CC::getInstance().GroupVisitBonus));
}

/// A client whose game screen has no board yet.
class MiniGameWithoutBoard : public MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        SSingleGame::getInstance();
    }
};

TEST_F(MiniGameWithoutBoard, EntriesSwitchToTheGameAndStop)
{
    // The full table is needed even here; without it showSingleGame() would stay in the lobby and
    // the state check would fail.
    client.message("setSingleGame", {entry(100), entry(500), entry(1000)});
    for (const auto enter : {&Tesselo::showSingleGame, &Tesselo::showLottery}) {
        // Reset in each round, or the second entry would pass on the state left by the first.
        SGlobal::getInstance().setState(SGlobal::LOBBY);
        (client.app().*enter)();
        EXPECT_EQ(SGlobal::getInstance().state(), SGlobal::GAME);
        // True after the single game's entry as well, since no start reply has cleared the flag.
        EXPECT_TRUE(game().lottery());
        EXPECT_FALSE(client.platform().audio_.clips.contains("combination"));
    }
}

} // namespace
