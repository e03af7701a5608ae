/*
 * Feeds SSingleGame "setSingleGame" tables and login replies through the scripted client, then
 * reads stakes, steps, bar heights, threshold and saved board data back from the singleton. Each
 * entry of a table carries a stake, and the first entry alone supplies the steps. A new table
 * replaces the stakes and steps of the one before, so several tests send two in a row. Logins
 * matter here because a reply with a running single game sets the stake and threshold and leaves
 * data for the board to pick up.
 */
#include "MatchFixture.h"

#include "services/match/SSingleGame.h"

#include <vector>

namespace {

QJsonArray list(const std::vector<double>& values)
{
    QJsonArray out;
    for (double v : values)
        out.append(v);
    return out;
}

// The two lists run in parallel: winPoints[i] belongs with multipliers[i]. Their lengths are not
// compared here, which lets a test build a malformed entry on purpose.
QJsonObject entry(double bet, const std::vector<double>& winPoints, const std::vector<double>& multipliers)
{
    return {{"bet", bet}, {"winPoints", list(winPoints)}, {"multipliers", list(multipliers)}};
}

class SingleGameTest : public MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        // The result is dropped on purpose: the call makes sure the service exists before a test
        // sends its first message, since several tests send one before they call single().
        SSingleGame::getInstance();
    }
    SSingleGame& single() { return SSingleGame::getInstance(); }

    static std::vector<int> heights(const std::vector<SSingleGame::Step>& steps)
    {
        std::vector<int> out;
        for (const auto& step : steps)
            out.push_back(step->height);
        return out;
    }

    // The reply answers the newest "auth" call, so the connect has to come first.
    void login(const QJsonObject& game)
    {
        link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
        client.reply(client.last("auth"), QJsonObject{{"userId", self}, {"authToken", "t"}, {"game", game}});
    }
};

struct HeightCase {
    std::vector<double> winPoints;
    std::vector<int> heights;
};

TEST_F(SingleGameTest, TheStepsShareTheBarByTheirPointsAndFillItWhole)
{
    // Each row of heights adds up to 450. The numbers fit running positions cut to whole units:
    // 100, 250, 500, 1000 of 1000 lie at 45, 112.5, 225 and 450, cut to 45, 112, 225 and 450, and
    // the differences are 45, 67, 113 and 225. Rounding each step by itself would turn 67.5 into
    // 68 and overfill the bar by one.
    const std::vector<HeightCase> cases{
        {{50, 100, 200, 400}, {56, 56, 113, 225}},
        {{100, 250, 500, 1000}, {45, 67, 113, 225}},
        {{7, 14, 21, 28}, {112, 113, 112, 113}},
    };
    for (const HeightCase& c : cases) {
        client.message("setSingleGame", {entry(100, c.winPoints, {1, 2, 3, 4})});
        EXPECT_EQ(heights(single().acPoints()), c.heights);
        EXPECT_EQ(single().maxPoints(), int(c.winPoints.back()));
    }
}

TEST_F(SingleGameTest, TheTableGivesTheStakesAndTheFirstEntrysStepsWhateverStakeIsPlayed)
{
    // A score left over from before, so that the later check for 0 proves the table resets it.
    single().setPoints(33);
    client.message("setSingleGame",
        {entry(100, {20, 40, 70, 100}, {1.5, 2, 5, 10}), entry(500, {1, 2, 3, 4}, {9, 9, 9, 9}),
            entry(1000, {5, 6, 7, 8}, {1, 1, 1, 1})});
    EXPECT_EQ(single().acBets(), (QJsonArray{100, 500, 1000}));
    // An assertion that stops the test, because the next lines index into the list.
    ASSERT_EQ(single().acPoints().size(), 4U);
    EXPECT_EQ(single().acPoints()[0]->points, 20);
    EXPECT_EQ(single().acPoints()[0]->mul.toDouble(), 1.5);
    // The reversed list holds the very same records, highest first.
    EXPECT_EQ(single().acPointsReversed().front(), single().acPoints().back());
    EXPECT_EQ(single().acPointsReversed().back(), single().acPoints().front());
    EXPECT_EQ(single().points(), 0);
    EXPECT_EQ(single().pointsToWin(), 20);
    EXPECT_TRUE(single().ready());
}

TEST_F(SingleGameTest, TheThresholdMovesOneStepAtATimeAndStopsAfterTheLast)
{
    client.message("setSingleGame", {entry(100, {20, 40, 70, 100}, {1, 2, 3, 4})});
    // Pairs of current threshold and the one that follows. After the last step, 100, the answer is
    // 0, and the check below shows that 0 leads back to the first step, 20.
    const std::vector<std::pair<int, int>> moves{{20, 40}, {40, 70}, {70, 100}, {100, 0}};
    for (const auto& [from, next] : moves) {
        single().setPointsToWin(from);
        EXPECT_EQ(single().getNextPointsToWin(), next) << from;
    }
    single().setPointsToWin(0);
    EXPECT_EQ(single().getNextPointsToWin(), 20);
}

TEST_F(SingleGameTest, AnEmptyTableEmptiesEverythingButTheTopScore)
{
    // The full table comes first so that there is something to empty; its last step, 100, is the
    // top score that must survive.
    client.message("setSingleGame", {entry(100, {20, 40, 70, 100}, {1, 2, 3, 4})});
    client.message("setSingleGame", QJsonArray{});
    EXPECT_TRUE(single().acBets().isEmpty());
    EXPECT_TRUE(single().acPoints().empty());
    EXPECT_TRUE(single().acPointsReversed().empty());
    EXPECT_EQ(single().maxPoints(), 100);
    EXPECT_EQ(single().points(), 0);
    EXPECT_EQ(single().pointsToWin(), 0);
    EXPECT_FALSE(single().ready());
}

TEST_F(SingleGameTest, TooFewStakesOrStepsAreNotEnoughForThePanel)
{
    // Two stakes with four steps fall short, and so do three stakes with three steps. The earlier
    // table with three stakes and four steps is ready.
    client.message("setSingleGame", {entry(100, {1, 2, 3, 4}, {1, 2, 3, 4}), entry(500, {1}, {1})});
    EXPECT_FALSE(single().ready());
    client.message(
        "setSingleGame", {entry(100, {1, 2, 3}, {1, 2, 3}), entry(500, {1}, {1}), entry(1000, {1}, {1})});
    EXPECT_FALSE(single().ready());
}

TEST_F(SingleGameTest, AMalformedFirstEntryKeepsTheStakesAndSkipsTheRest)
{
    // The first has two points but one multiplier, the second has no "multipliers" at all.
    const std::vector<QJsonObject> malformed{
        entry(100, {20, 40}, {1}),
        QJsonObject{{"bet", 100}, {"winPoints", list({20})}},
    };
    for (const QJsonObject& first : malformed) {
        // Unlike a well-formed or an empty table, a malformed one must leave the score alone, so
        // 12 is still there afterwards.
        single().setPoints(12);
        client.message("setSingleGame", {first, entry(500, {1}, {1})});
        EXPECT_EQ(single().acBets(), (QJsonArray{100, 500}));
        EXPECT_TRUE(single().acPoints().empty());
        EXPECT_EQ(single().points(), 12);
    }
    // 777 is not among the stakes 100 and 500 just sent, and the call has to throw.
    EXPECT_THROW(single().sigleGameBet(777), std::invalid_argument);
}

TEST_F(SingleGameTest, ALoginWithARunningSingleGameKeepsItForTheBoardOnce)
{
    client.message("setSingleGame", {entry(100, {20, 40, 70, 100}, {1, 2, 3, 4})});
    // The login moves the threshold one step on, from 20 to 40. The stake is taken from the
    // login's game, 500, although the table lists only 100.
    single().setPointsToWin(20);
    const QJsonObject data{{"hand", QJsonArray{QJsonArray{1, 2}}}, {"pulledTiles", QJsonArray{}}};
    login({{"id", 3}, {"bet", 500}, {"data", data}});
    EXPECT_EQ(single().selectedBet(), 500);
    EXPECT_EQ(single().pointsToWin(), 40);
    // Guards the dereference below. Taking the data hands it over and empties the slot, so the
    // second take finds nothing.
    ASSERT_TRUE(single().restoreDataSingle());
    EXPECT_EQ(*single().takeRestoreDataSingle(), data);
    EXPECT_FALSE(single().takeRestoreDataSingle());
}

TEST_F(SingleGameTest, ALoginWithATwoPlayerMatchOrAnErrorKeepsNothing)
{
    login(start(4, {player(self, "me"), player(rival, "you")}));
    EXPECT_FALSE(single().restoreDataSingle());
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    client.refuse(client.last("auth"), 500);
    EXPECT_FALSE(single().restoreDataSingle());
}

} // namespace
