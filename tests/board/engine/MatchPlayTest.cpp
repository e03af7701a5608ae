/*
 * Plays whole seeded matches between the engine and a referee that keeps its own hands, boneyard
 * and chain, and compares the two on my turns and at the end. Touches on the board lead to host
 * callbacks; the referee answers them at once, but its answers reach the engine later through the
 * clock. Until then the referee is ahead of the board, so a count of messages under way decides
 * when a comparison is valid. The clock is manual and advances with the frames, and the random
 * choices come from the seed, so a failing match can be repeated.
 */
#include "BoardPlay.h"
#include "PlayHost.h"
#include "Referee.h"

#include "board/art/BoardArt.h"
#include "board/chain/Chain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace board::test {

namespace {

constexpr auto frameTime = boardFrameTime;
// Message k of the opponent's turn arrives 300 + 100k ms after the turn is requested, so three
// messages arrive at 300, 400 and 500 ms. A reply to my own move takes 50 ms.
constexpr auto replyDelay = 50ms;
constexpr auto opponentDelay = 300ms;
constexpr auto opponentStep = 100ms;
constexpr auto introLimit = 6s;
// Board time, not real time: it bounds the number of frames a stuck match can run.
constexpr auto matchLimit = 900s;
constexpr int gestureSteps = 6;
constexpr auto settleLimit = 8s;
// Offsets from a tile's middle, none longer than 10 units; the diagonal ones are about 9.9 long.
constexpr QPointF nearMiddle[]
    = {{0, 0}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}, {-7, -7}, {7, -7}, {-7, 7}, {7, 7}};
// Half a hand tile's diagonal on the board, with a little to spare.
constexpr double handReach = 37; // units
// One placement in eight is refused on average.
constexpr unsigned refusalOdds = 8;

// Formats tiles for failure messages, so {3, 5} and {5, 1} become "[3,5] [5,1]".
QString describe(const std::vector<TileValue>& values)
{
    QStringList out;
    for (const auto& [a, b] : values)
        out << QStringLiteral("[%1,%2]").arg(a).arg(b);
    return out.join(' ');
}

/// Plays one match through the host contract, as the game screen and the server do,
/// with my moves made by touches, and checks the board after every turn.
class MatchRun {
public:
    // The run's own random numbers are seeded apart from the referee's, so refusals and touch
    // points do not use up the referee's numbers. Both callbacks capture this object, and the
    // destructor has to clear them because the host outlives the run.
    MatchRun(Clock& clock, Engine& engine, PlayHost& host, const Metrics& metrics, unsigned seed)
        : clock_(clock)
        , engine_(engine)
        , host_(host)
        , metrics_(metrics)
        , referee_(seed)
        , random_(seed * 7919u + 1)
    {
        host_.onPull = [this](int index) { reply(referee_.onMyPull(index)); };
        host_.onPut = [this](const Placement& p) {
            // Now and then the server refuses a placement, and the tile comes back to
            // the end of my hand.
            if (random_() % refusalOdds == 0) {
                // The referee takes the refusal at once and the board 50 ms later. The pending
                // count prevents a comparison in between. No state follows, because the turn is
                // still mine.
                referee_.refuse(p.handIndex);
                ++pending_;
                clock_.after(replyDelay, nullptr, [this] {
                    --pending_;
                    engine_.placeBack();
                });
                return;
            }
            reply(referee_.onMyPut(p.leftValue, p.rightValue, p.toLeft, p.handIndex));
        };
    }

    ~MatchRun()
    {
        host_.onPull = nullptr;
        host_.onPut = nullptr;
    }

    // Each pass runs one frame and then acts only if nothing is under way, the intro is over and
    // it is my turn. When the opponent opens, its messages are scheduled right after the deal and
    // can fall due while the intro still runs.
    void play(bool mayResume)
    {
        engine_.reset(0, static_cast<std::int32_t>(random_() % 100000 + 1));
        engine_.tiles(referee_.mine());
        engine_.state(referee_.iOpen() ? "PUT" : "WAIT");
        if (!referee_.iOpen())
            sendOpponentTurn();
        introStarted_ = clock_.now();
        const Clock::Ms end = clock_.now() + matchLimit;
        int resumes = 0;
        while (clock_.now() < end) {
            frame();
            checkIntro();
            if (::testing::Test::HasFailure() || !quiet())
                continue;
            if (referee_.over())
                break;
            const QString mine = referee_.myState();
            if (mine == "WAIT" || engine_.waiting())
                continue;
            checkBoard();
            if (::testing::Test::HasFailure())
                return;
            if (mayResume && resumes < 2 && random_() % 5 == 0) {
                ++resumes;
                resume();
                continue;
            }
            if (mine == "PULL")
                draw();
            else
                lay();
        }
        ASSERT_TRUE(referee_.over()) << "the match did not end in time";
        engine_.finish();
        frames(2s);
        checkBoard();
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(referee_.faults.empty()) << referee_.faults.front().toStdString();
    }

private:
    void frame() { runFrames(clock_, engine_, frameTime); }
    void frames(Clock::Ms total) { runFrames(clock_, engine_, total); }

    // A message counts as pending until its clock callback runs; after that the host may still
    // hold it, so both have to be asked.
    bool quiet() const { return pending_ == 0 && !host_.holding(); }

    void checkIntro()
    {
        if (!engine_.waiting())
            return;
        ASSERT_LE(clock_.now() - introStarted_, introLimit) << "the intro did not end";
    }

    // The opponent's turn is requested only after the engine has been told to wait, so its
    // messages cannot overtake the reply that hands the turn over.
    void reply(const QString& state)
    {
        ++pending_;
        clock_.after(replyDelay, nullptr, [this, state] {
            --pending_;
            engine_.state2(state);
            if (state == "WAIT" && !referee_.over())
                sendOpponentTurn();
        });
    }

    void sendOpponentTurn()
    {
        const auto messages = referee_.opponentTurn();
        for (std::size_t k = 0; k < messages.size(); ++k) {
            ++pending_;
            // Copied, because the list is gone by the time the callback runs.
            const Referee::Message message = messages[k];
            clock_.after(opponentDelay + opponentStep * int(k), nullptr, [this, message] {
                // Counted down before the hand-over: if the host keeps the message back, holding()
                // takes over in quiet().
                --pending_;
                host_.arrive([this, message] {
                    if (const auto* p = std::get_if<Referee::Pull>(&message))
                        engine_.pull(p->index, p->playerState);
                    else if (const auto* p = std::get_if<Referee::Put>(&message))
                        engine_.put(p->tile, p->left, p->playerState, p->pulledTiles);
                });
            });
        }
    }

    Snapshot look() const
    {
        Snapshot seen;
        EXPECT_TRUE(engine_.snapshot(seen));
        return seen;
    }

    // Ids must be unique across both hands and the boneyard. Laid tiles have no id in the
    // snapshot, so they are covered by the total of 28 and by the comparison with the referee's
    // chain. Order matters in both lists, since later moves address tiles by their index.
    void checkBoard()
    {
        const Snapshot seen = look();
        std::set<int> ids;
        for (const auto* list : {&seen.hand, &seen.boneyard, &seen.opponent})
            for (const auto& tile : *list)
                EXPECT_TRUE(ids.insert(tile.id).second) << "tile " << tile.id << " twice";
        EXPECT_EQ(seen.hand.size() + seen.boneyard.size() + seen.opponent.size() + seen.chain.size(), 28u);
        EXPECT_EQ(static_cast<int>(seen.opponent.size()), referee_.theirCount());
        EXPECT_EQ(static_cast<int>(seen.boneyard.size()), referee_.deckSize());
        std::vector<TileValue> hand;
        for (const auto& tile : seen.hand) {
            EXPECT_TRUE(tile.values.has_value()) << "a face-down tile in my hand";
            hand.push_back(tile.values.value_or(TileValue{-1, -1}));
        }
        EXPECT_EQ(hand, referee_.mine())
            << describe(hand).toStdString() << " / " << describe(referee_.mine()).toStdString();
        const std::vector<TileValue> chain(referee_.chain().begin(), referee_.chain().end());
        EXPECT_EQ(seen.chain, chain) << describe(seen.chain).toStdString() << " / "
                                     << describe(chain).toStdString();
        // After the match the turn flags no longer have to follow the referee.
        if (!referee_.over()) {
            EXPECT_EQ(seen.myTurn, referee_.myState() != "WAIT");
            EXPECT_EQ(seen.pulling, referee_.myState() == "PULL");
        }
        checkJoins();
    }

    /// Neighbours show equal pips where they meet and lie edge to edge.
    void checkJoins()
    {
        const auto& table = engine_.chain()->table();
        // Middles are closest when one tile lies across the other, half a width plus half a length
        // apart, and farthest when both lie in line, one full length apart. Half sizes of 28 and
        // 58 would allow 85.5 to 116.5; the 0.5 absorbs rounding.
        const double nearest = metrics_.domw + metrics_.domh - 0.5;
        const double farthest = 2 * metrics_.domh + 0.5;
        for (std::size_t i = 1; i < table.size(); ++i) {
            const auto [a1, b1] = Chain::leftToRight(table[i - 1]);
            const auto [a2, b2] = Chain::leftToRight(table[i]);
            EXPECT_EQ(b1, a2) << "tiles " << i - 1 << " and " << i << " meet with different pips";
            const double d = std::hypot(table[i].x - table[i - 1].x, table[i].y - table[i - 1].y);
            EXPECT_GE(d, nearest) << "tiles " << i - 1 << " and " << i << " overlap";
            EXPECT_LE(d, farthest) << "tiles " << i - 1 << " and " << i << " do not touch";
        }
    }

    // The saved match is built with the same seed that reset gets. The intro's start is set anew,
    // or its limit would be measured from the beginning of the match.
    void resume()
    {
        const auto seed = static_cast<std::int32_t>(random_() % 100000 + 1);
        const SavedMatch saved = referee_.saved(seed);
        engine_.finish();
        engine_.reset(0, seed);
        engine_.stored(saved);
        referee_.resumed();
        introStarted_ = clock_.now();
    }

    // Moves in sixths of the way with a frame after each, so the engine sees a drag spread over
    // time; the sixth step lands exactly on the target. With equal points it is a press without
    // movement.
    void gesture(QPointF from, QPointF to)
    {
        engine_.touchBegin(from);
        frame();
        for (int i = 1; i <= gestureSteps; ++i) {
            engine_.touchMove(from + (to - from) * (double(i) / gestureSteps));
            frame();
        }
        engine_.touchEnd(to);
        frame();
    }

    void draw()
    {
        const std::size_t before = host_.pulls.size();
        const Snapshot seen = look();
        ASSERT_FALSE(seen.boneyard.empty()) << "drawing from an empty boneyard";
        // A tile of my hand over the boneyard tile would be taken instead: a player
        // touches the boneyard where no hand tile lies, near a tile's middle, which lies
        // on the tile however it is turned.
        std::vector<QPointF> clear;
        for (const auto& tile : seen.boneyard) {
            for (QPointF offset : nearMiddle) {
                const QPointF point = tile.position + offset;
                // However a hand tile is turned, it reaches no further than this.
                const bool covered
                    = std::any_of(seen.hand.begin(), seen.hand.end(), [&](const Snapshot::Tile& mine) {
                          return std::hypot(mine.position.x() - point.x(), mine.position.y() - point.y())
                              < handReach;
                      });
                if (!covered)
                    clear.push_back(point);
            }
        }
        // The choice is random among the uncovered points, so draws take tiles from different
        // places of the boneyard.
        const QPointF at = clear[random_() % clear.size()];
        gesture(at, at);
        const Snapshot after = look();
        ASSERT_EQ(host_.pulls.size(), before + 1)
            << "touching the boneyard at (" << at.x() << ", " << at.y() << ") drew nothing; boneyard "
            << seen.boneyard.size() << " -> " << after.boneyard.size() << ", pulling " << seen.pulling;
    }

    void lay()
    {
        const auto move = referee_.myMove();
        ASSERT_TRUE(move.has_value());
        // Copied before the gesture, because the drop makes the referee change its hand.
        const TileValue tile = referee_.mine()[move->handIndex];
        // The camera fits a grown chain over a few seconds; a player waits for the end
        // to come over the table before dragging to it.
        Snapshot seen = look();
        for (Clock::Ms waited{0};
             waited < settleLimit && !overTable(move->left ? seen.leftEnd : seen.rightEnd);
             waited += frameTime) {
            frame();
            // Looked up again after every frame, because the ends move on the board while the
            // camera adjusts.
            seen = look();
        }
        ASSERT_LT(move->handIndex, static_cast<int>(seen.hand.size()));
        const auto& slot = seen.hand[move->handIndex];
        ASSERT_EQ(slot.values, std::optional<TileValue>(tile));
        const QPointF to = move->left ? seen.leftEnd : seen.rightEnd;
        const std::size_t before = host_.puts.size();
        gesture(slot.position, to);
        // A placement that gets refused is reported too, so the count grows by one either way.
        ASSERT_EQ(host_.puts.size(), before + 1)
            << "dragging [" << tile.first << "," << tile.second << "] to (" << to.x() << ", " << to.y()
            << ") laid nothing on " << describe(seen.chain).toStdString();
    }

    // Over the table means inside the board's width and above my panel, which begins at panel2y.
    bool overTable(QPointF point) const
    {
        return point.x() > 0 && point.x() < 730 && point.y() > 0 && point.y() < metrics_.panel2y;
    }

    Clock& clock_;
    Engine& engine_;
    PlayHost& host_;
    const Metrics& metrics_;
    Referee referee_;
    std::mt19937 random_;
    int pending_ = 0;
    Clock::Ms introStarted_{0};
};

class MatchPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.engine = &engine;
        engine.setUp(1);
        ASSERT_TRUE(art.load(":/board/board.svg", 1));
    }

    Clock clock{Clock::Mode::Manual};
    PlayHost host;
    // Declared after the clock and the host because it is built from both; the host gets its
    // pointer back in SetUp. All matches run on this one engine, so anything left over from one
    // match would show in the next.
    Engine engine{clock, &host, QString()};
    BoardArt art;
};

TEST_F(MatchPlay, SeededMatchesKeepEveryTileAndTheReferesChain)
{
    constexpr unsigned matches = 24;
    for (unsigned seed = 1; seed <= matches && !HasFailure(); ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        MatchRun run(clock, engine, host, art.metrics(), seed);
        // Even seeds may resume, so 12 of the 24 matches can include it and 12 are played straight
        // through.
        run.play(seed % 2 == 0);
    }
}

} // namespace

} // namespace board::test
