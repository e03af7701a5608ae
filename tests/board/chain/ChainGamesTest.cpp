// Whole legal games on the chain, every source mixed, checked after every placement: the
// values join, the ends show the outermost values, and no laid tile lies on another.

#include "board/chain/Chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using board::Chain;
using board::ChainEnd;
using board::ChainRecord;
using Tile = std::pair<int, int>;

constexpr int gamesPerSize = 300;
constexpr int matchHand = 7;
constexpr int singleHand = 4;
// Tiles may touch; rounding may push them into each other by less than this.
constexpr double allowedOverlap = 0.5;
// How far around an anchor my finger lands, in field units.
constexpr double fingerSpread = 40;

struct Box {
    double x, y, halfWidth, halfHeight;
};

// The laid tile's outline: a non-double lies along the run, a double across it.
Box outline(const ChainRecord& record, double domw, double domh)
{
    const double alongHalf = record.isDouble ? domw : domh;
    const double acrossHalf = record.isDouble ? domh : domw;
    const double c = std::abs(std::cos(record.rotation));
    const double s = std::abs(std::sin(record.rotation));
    return {record.x, record.y, c * alongHalf + s * acrossHalf, s * alongHalf + c * acrossHalf};
}

std::string describe(const std::deque<ChainRecord>& table)
{
    std::string out;
    for (const ChainRecord& r : table) {
        out += "\n  " + std::to_string(r.index) + " at " + std::to_string(r.x) + ", " + std::to_string(r.y)
            + " turned " + std::to_string(r.rotation) + (r.isDouble ? " double" : "");
    }
    return out;
}

void expectSound(const Chain& chain, double domw, double domh)
{
    const auto& table = chain.table();
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(chain.left().digit, Chain::leftToRight(table.front()).first);
    EXPECT_EQ(chain.right().digit, Chain::leftToRight(table.back()).second);
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double quarters = table[i].rotation / (std::numbers::pi / 2);
        ASSERT_NEAR(quarters, std::round(quarters), 1e-9) << "tile " << i << " lies askew";
        if (i + 1 < table.size()) {
            ASSERT_EQ(Chain::leftToRight(table[i]).second, Chain::leftToRight(table[i + 1]).first)
                << "join after tile " << i;
            ASSERT_EQ(table[i].index + 1, table[i + 1].index);
        }
        boxes.push_back(outline(table[i], domw, domh));
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const double overlapX
                = boxes[i].halfWidth + boxes[j].halfWidth - std::abs(boxes[i].x - boxes[j].x);
            const double overlapY
                = boxes[i].halfHeight + boxes[j].halfHeight - std::abs(boxes[i].y - boxes[j].y);
            ASSERT_FALSE(overlapX > allowedOverlap && overlapY > allowedOverlap)
                << "tiles " << table[i].index << " and " << table[j].index << " overlap" << describe(table);
        }
    }
}

/// One game played by the rules the server referees: hands dealt from a shuffled set,
/// a tile laid only where it fits, a draw while none fits.
class Game {
public:
    Game(unsigned seed, double domw, double domh)
        : random_(seed)
        , domw_(domw)
        , domh_(domh)
        , chain_(domw, domh)
    {
        for (int i = 0; i <= 6; ++i) {
            for (int j = i; j <= 6; ++j)
                boneyard_.emplace_back(i, j);
        }
        std::shuffle(boneyard_.begin(), boneyard_.end(), random_);
    }

    // Me and the opponent in turns, with a resume now and then: until a hand is empty
    // or nobody can move.
    void playMatch()
    {
        std::vector<Tile> hands[2];
        for (auto& hand : hands)
            deal(hand, matchHand);
        int side = 0;
        int passes = 0;
        while (passes < 2 && !testing::Test::HasFailure()) {
            if (!chain_.empty() && pick(10) == 0)
                resume();
            std::vector<Tile>& hand = hands[side];
            std::optional<std::size_t> tile = playable(hand);
            while (!tile && !boneyard_.empty()) {
                hand.push_back(boneyard_.back());
                boneyard_.pop_back();
                tile = playable(hand);
            }
            if (!tile) {
                ++passes;
            } else {
                passes = 0;
                if (side == 0)
                    drag(hand, *tile);
                else
                    opponent(hand, *tile);
                if (hand.empty())
                    return;
            }
            side = 1 - side;
        }
    }

    // The single game: a hand of four refilled from the boneyard after every placement,
    // its beginning replayed after a login, the rest dragged by me.
    void playSingle()
    {
        std::vector<Tile> hand;
        deal(hand, singleHand);
        const int replayed = pick(Chain::maxTiles);
        for (int laid = 0; !testing::Test::HasFailure(); ++laid) {
            const std::optional<std::size_t> tile = playable(hand);
            if (!tile)
                return;
            if (laid < replayed)
                replay(hand, *tile);
            else
                drag(hand, *tile);
            deal(hand, 1);
        }
    }

private:
    int pick(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }

    void deal(std::vector<Tile>& hand, int count)
    {
        for (int i = 0; i < count && !boneyard_.empty(); ++i) {
            hand.push_back(boneyard_.back());
            boneyard_.pop_back();
        }
    }

    bool fits(const Tile& tile, int digit) const { return tile.first == digit || tile.second == digit; }

    bool fitsChain(const Tile& tile) const
    {
        return chain_.empty() || fits(tile, chain_.left().digit) || fits(tile, chain_.right().digit);
    }

    std::optional<std::size_t> playable(const std::vector<Tile>& hand)
    {
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < hand.size(); ++i) {
            if (fitsChain(hand[i]))
                candidates.push_back(i);
        }
        if (candidates.empty())
            return std::nullopt;
        return candidates[static_cast<std::size_t>(pick(static_cast<int>(candidates.size())))];
    }

    // The end a tile goes to, at random among those it fits; the right one to open.
    bool chooseLeft(const Tile& tile)
    {
        if (chain_.empty())
            return false;
        const bool left = fits(tile, chain_.left().digit);
        const bool right = fits(tile, chain_.right().digit);
        return left && right ? pick(2) == 0 : left;
    }

    // The tile as it reads along the chain once laid at that end.
    Tile oriented(const Tile& tile, bool left) const
    {
        if (chain_.empty())
            return tile;
        if (left)
            return tile.second == chain_.left().digit ? tile : Tile{tile.second, tile.first};
        return tile.first == chain_.right().digit ? tile : Tile{tile.second, tile.first};
    }

    void lay(std::vector<Tile>& hand, std::size_t index, const ChainRecord& record)
    {
        chain_.place(record);
        hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(index));
        expectSound(chain_, domw_, domh_);
    }

    void drag(std::vector<Tile>& hand, std::size_t index)
    {
        Tile tile = hand[index];
        if (pick(2))
            std::swap(tile.first, tile.second);
        if (chain_.empty()) {
            lay(hand, index, Chain::firstRecord(tile.first, tile.second));
            return;
        }
        const ChainEnd& end = chooseLeft(tile) ? chain_.left() : chain_.right();
        const QPointF anchors[] = {end.cross, end.inLine, end.turn3, end.turn4};
        std::uniform_real_distribution<double> spread(-fingerSpread, fingerSpread);
        const QPointF finger = anchors[pick(4)] + QPointF(spread(random_), spread(random_));
        const auto record = chain_.playerTarget(tile.first, tile.second, finger);
        ASSERT_TRUE(record.has_value()) << "a fitting tile found no end";
        if (pick(8) == 0)
            expectRefusalUndone(*record);
        lay(hand, index, *record);
    }

    // The server refuses the move: taken back, the chain is exactly as it was.
    void expectRefusalUndone(const ChainRecord& record) const
    {
        Chain refused = chain_;
        const Chain::Undo undo = refused.place(record);
        ASSERT_TRUE(refused.undo(undo));
        EXPECT_EQ(refused.table(), chain_.table());
        EXPECT_EQ(refused.left(), chain_.left());
        EXPECT_EQ(refused.right(), chain_.right());
    }

    void opponent(std::vector<Tile>& hand, std::size_t index)
    {
        const bool left = chooseLeft(hand[index]);
        const Tile value = oriented(hand[index], left);
        lay(hand, index, chain_.opponentTarget(value.first, value.second, left));
    }

    void replay(std::vector<Tile>& hand, std::size_t index)
    {
        const bool left = chooseLeft(hand[index]);
        const Tile value = oriented(hand[index], left);
        lay(hand, index, chain_.replayTarget(value.first, value.second, left));
    }

    // The server's saved match: the chain's values from the left, laid again on a fresh
    // chain. Each tile may be stored the other way round, except a lone one, which has
    // no neighbour to tell its way.
    void resume()
    {
        std::vector<Tile> stored;
        const bool lone = chain_.table().size() == 1;
        for (const ChainRecord& record : chain_.table()) {
            const Tile read = Chain::leftToRight(record);
            stored.push_back(lone || pick(2) ? read : Tile{read.second, read.first});
        }
        Chain resumed(domw_, domh_);
        for (std::size_t i = 0; i < stored.size(); ++i) {
            int n1 = stored[i].first;
            int n2 = stored[i].second;
            const auto next = i + 1 < stored.size() ? std::optional(stored[i + 1]) : std::nullopt;
            resumed.place(resumed.resumedTarget(n1, n2, next));
            expectSound(resumed, domw_, domh_);
        }
        for (std::size_t i = 0; i < stored.size(); ++i)
            ASSERT_EQ(Chain::leftToRight(resumed.table()[i]), Chain::leftToRight(chain_.table()[i]));
        chain_ = resumed;
    }

    std::mt19937 random_;
    double domw_;
    double domh_;
    Chain chain_;
    std::vector<Tile> boneyard_;
};

TEST(ChainGames, StayJoinedAndApart)
{
    struct Size {
        double domw, domh;
    };
    // Small test values, and those of the art, whose tile is a little longer than two
    // widths.
    for (const Size size : {Size{15, 30}, Size{29, 59}}) {
        for (unsigned seed = 1; seed <= gamesPerSize; ++seed) {
            SCOPED_TRACE(
                testing::Message() << "seed " << seed << ", half sizes " << size.domw << " x " << size.domh);
            Game game(seed, size.domw, size.domh);
            if (seed % 4 == 0)
                game.playSingle();
            else
                game.playMatch();
            if (HasFailure())
                return;
        }
    }
}

} // namespace
