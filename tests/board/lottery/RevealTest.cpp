/*
 * Plays the lottery by touch on a hand-advanced clock: tiles let go of turn up with the values
 * given to engine.lottery(), and 800 ms after the seventh the result panel opens. A round needs
 * open(), which starts it and closes the first panel, then the values, then the taps. The host's
 * records and the stored tower number show what each step caused.
 */
#include "LotteryFixture.h"

namespace board::test {

namespace {

using Reveal = LotteryFixture;

// Seven values, as many as a round reveals; 1-1, 4-4 and 6-6 are the three doubles.
const std::vector<TileValue> threeDoubles{{1, 1}, {2, 3}, {4, 4}, {0, 5}, {6, 6}, {1, 2}, {3, 5}};

TEST_F(Reveal, EachLetGoTileTurnsUpWithTheNextValueAndTheResultFollows)
{
    open();
    // Before the values arrive a let-go tile stays face down.
    ASSERT_GE(tapFaceDown(), 0);
    EXPECT_EQ(host.transitions, 0);
    for (const Snapshot::Tile& tile : look().tower)
        EXPECT_FALSE(tile.values);

    engine.lottery(threeDoubles);
    std::vector<int> order;
    for (std::size_t i = 0; i < threeDoubles.size(); ++i) {
        const Snapshot before = look();
        ASSERT_GE(tapFaceDown(), 0);
        EXPECT_EQ(host.transitions, static_cast<int>(i) + 1);
        // The tap lets go of whichever tile lies uppermost there: find the one turned up.
        const Snapshot after = look();
        for (std::size_t t = 0; t < after.tower.size(); ++t)
            if (after.tower[t].values && !before.tower[t].values)
                order.push_back(static_cast<int>(t));
    }
    ASSERT_EQ(order.size(), threeDoubles.size());
    const Snapshot seen = look();
    // order holds tower places in the order of revealing, so entry i must show value i whichever
    // tile it was.
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(seen.tower[static_cast<std::size_t>(order[i])].values, threeDoubles[i]) << "reveal " << i;
    EXPECT_EQ(lottery().doubles(), 3);

    // A revealed tile let go of again reveals nothing, and the last reveal hid the ball.
    tap(seen.tower[static_cast<std::size_t>(order.front())].position);
    EXPECT_EQ(host.transitions, 7);
    EXPECT_FALSE(lottery().counter()->userData.body);

    // One millisecond short of the 800 shows that the result waits its full time.
    clock.advance(std::chrono::milliseconds(799));
    EXPECT_TRUE(host.over.empty());
    EXPECT_FALSE(panel().shown);
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(host.over, std::vector<int>{3});
    EXPECT_TRUE(panel().shown && panel().result);
    EXPECT_TRUE(lottery().waitingEnd());
    EXPECT_EQ(panel().winDoubles, "3 doubles");
    EXPECT_EQ(panel().winValue, "400");
    EXPECT_EQ(panel().title, "You win 400 chips");
}

TEST_F(Reveal, TheResultPanelPlacesItsRowsAroundTheWinBox)
{
    struct Case {
        std::vector<TileValue> values;
        QList<double> rows;
        double winY; // 0: the lose box shows instead
    };
    // Rows lie 33 apart, and the one for the count found goes to -1000 while the win box takes its
    // place: with three doubles the box is at 118 and the fourth row moves from 145 to 219. With
    // none, the seven rows keep the places they have on the first panel.
    const Case cases[] = {
        {threeDoubles, {46, 79, -1000, 219, 252, 285, 318}, 118},
        {{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 2}}, {140, 170, 200, 230, 260, 290, 320}, 0},
        {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, {46, 79, 112, 145, 178, 211, -1000}, 250},
    };
    host.texts["popUpLotteryTextLost"] = "Nothing this time";
    for (const Case& c : cases) {
        open();
        engine.lottery(c.values);
        // The tap runs before the check, so the loop stops right after the last reveal, with
        // face-down tiles still left in the tower.
        while (tapFaceDown() >= 0 && !lottery().endPending()) { }
        clock.advance(std::chrono::milliseconds(800));
        ASSERT_TRUE(panel().shown);
        EXPECT_EQ(panel().rowY, c.rows);
        EXPECT_EQ(panel().winShown, c.winY != 0);
        EXPECT_EQ(panel().loseShown, c.winY == 0);
        EXPECT_FALSE(panel().firstBlock);
        if (c.winY != 0) {
            EXPECT_EQ(panel().winY, c.winY);
        } else {
            EXPECT_EQ(panel().loseLabel, "You have found 0 doubles...");
            EXPECT_EQ(panel().title, "Nothing this time");
        }
        EXPECT_EQ(host.over.back(), lottery().doubles());
        // Closing calls the host's cancel, which pauses the board; the next open() starts over on
        // the same engine.
        engine.lotteryPanel()->close();
    }
    EXPECT_EQ(host.over, (std::vector<int>{3, 0, 7}));
    EXPECT_EQ(host.cancels, 3);
}

TEST_F(Reveal, ThePanelsFollowTheFreeFlagAndPlayAgainBuildsTheNextTower)
{
    struct Case {
        int free;
        int price;
        QString first, again;
    };
    const Case cases[] = {{0, 100, "Play!", "Play again!"}, {2, 0, "Free game!", "Free game!"}};
    for (const Case& c : cases) {
        // Both cases run on one engine and host, so prices of the first must not reach the second.
        host.prices.clear();
        engine.lotteryFree(c.free);
        engine.reset(lotteryGame, 0);
        ASSERT_TRUE(panel().shown);
        EXPECT_TRUE(panel().firstBlock);
        EXPECT_EQ(panel().title, "Lottery");
        EXPECT_EQ(panel().price, QString::number(c.price));
        EXPECT_EQ(panel().playLabel, c.first);
        EXPECT_EQ(panel().closeLabel, "Close");
        EXPECT_EQ(panel().rowY, (QList<double>{140, 170, 200, 230, 260, 290, 320}));
        // The rules line is fitted to its width at every opening.
        EXPECT_LE(panel().fontSize, 20);
        EXPECT_GT(panel().stretch, 0);

        // The panel keeps the board's pieces out of reach.
        const Snapshot::Tile top = look().tower.front();
        tap(top.position);
        EXPECT_EQ(lottery().draggedPiece(), nullptr);

        engine.lotteryPanel()->play();
        const int tower = storedTower();
        engine.lottery(threeDoubles);
        while (tapFaceDown() >= 0 && !lottery().endPending()) { }
        clock.advance(std::chrono::milliseconds(800));
        EXPECT_EQ(panel().playLabel, c.again);

        engine.lotteryPanel()->play();
        EXPECT_EQ(host.prices, (std::vector<int>{c.price, c.price}));
        // The second play must build the next tower, with 4 followed by 0.
        EXPECT_EQ(storedTower(), (tower + 1) % Lottery::towerCount);
        EXPECT_FALSE(panel().shown);
        EXPECT_TRUE(lottery().waitingData());
        engine.lotteryCancel();
    }
}

TEST_F(Reveal, Key221DealsAgainOnlyBeforeTheFirstReveal)
{
    open();
    engine.keyDown(Lottery::keyRedeal); // no values yet
    EXPECT_EQ(storedTower(), 1);

    engine.lottery(threeDoubles);
    // A neighbouring key code must do nothing, even now that a new deal is allowed.
    engine.keyDown(Lottery::keyRedeal + 1);
    EXPECT_EQ(storedTower(), 1);
    engine.keyDown(Lottery::keyRedeal);
    EXPECT_EQ(storedTower(), 2);
    EXPECT_FALSE(lottery().waitingData());
    EXPECT_FALSE(panel().shown);

    // No new values were sent since the key, so this reveal shows that those already received
    // outlast the new deal.
    ASSERT_GE(tapFaceDown(), 0);
    EXPECT_EQ(host.transitions, 1);
    engine.keyDown(Lottery::keyRedeal);
    EXPECT_EQ(storedTower(), 2);
}

TEST_F(Reveal, APauseBeforeTheEndShowsNoResult)
{
    open();
    engine.lottery(threeDoubles);
    while (tapFaceDown() >= 0 && !lottery().endPending()) { }
    ASSERT_TRUE(lottery().endPending());
    engine.pause();
    // One second is past the 800 ms, so a result that was still due would have appeared.
    clock.advance(std::chrono::seconds(1));
    EXPECT_TRUE(host.over.empty());
    EXPECT_FALSE(panel().shown);

    // The next opening starts with the first panel again.
    engine.reset(lotteryGame, 0);
    EXPECT_TRUE(panel().shown && panel().firstBlock);
}

} // namespace

} // namespace board::test
