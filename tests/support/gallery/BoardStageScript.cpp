#include "BoardStageScript.h"

#include "board/chain/Chain.h"

#include <algorithm>

using board::SavedMatch;
using board::Snapshot;
using board::TileValue;

namespace {

constexpr std::int32_t dealSeed = 77;
constexpr std::int32_t resumeSeed = 5;
// The intro and a placement's flight end well within these.
constexpr auto introBound = 10s;
constexpr auto moveBound = 5s;
// A timed hint comes 10 s into the turn; this leaves room for the turn switch.
constexpr auto hintBound = 15s;
// The tile hint rises for 200 ms and then springs back at once: this catches it at the
// top of its bounce.
constexpr auto tileBounceShown = 200ms;
// The arrow slides in for 1200 ms: this catches it halfway, its sparkle lit.
constexpr auto arrowSlideShown = 600ms;
// The preview fades in and the camera refits the chain to it meanwhile.
constexpr auto previewShown = 1s;
constexpr int dragSteps = 8;
// My finger holds the tile this far above and right of the end's anchor, so that the tile
// and the preview are both seen whole, as a hand coming up from the panel leaves them.
constexpr QPointF fingerBesideEnd{90, -95}; // units

// No double, so that any tile of it may open; the opponent opens all the same.
const std::vector<TileValue> hand{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {0, 6}};
// Without a six, so that the opponent's double six leaves me to draw.
const std::vector<TileValue> handWithoutSix{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {0, 0}, {1, 3}};
const TileValue opening{2, 5};
const TileValue doubleSix{6, 6};

} // namespace

BoardStageScript::BoardStageScript(QObject* parent)
    : StageScript(parent)
{ }

StageScript::Moments BoardStageScript::moments()
{
    return {
        {QStringLiteral("deal"), [this] { playDeal(); }},
        {QStringLiteral("drag"), [this] { playDrag(); }},
        {QStringLiteral("chain"), [this] { playChain(); }},
        {QStringLiteral("hintTile"), [this] { playHintTile(); }},
        {QStringLiteral("hintPot"), [this] { playHintPot(); }},
        {QStringLiteral("fullHand"), [this] { playFullHand(); }},
    };
}

void BoardStageScript::playDeal() { deal(hand, QStringLiteral("WAIT")); }

void BoardStageScript::playDrag()
{
    deal(hand, QStringLiteral("WAIT"));
    engine_.put({opening, 0}, false, QStringLiteral("PUT"));
    untilReady();
    // The opponent's tile lands before my finger comes.
    frames(1s);
    // [5, 6] joins only the right end's five. The preview refits the chain, which moves
    // the end; the finger then comes to rest beside the end where it now lies.
    drag(5, look().rightEnd + fingerBesideEnd, false);
    frames(previewShown);
    engine_.touchMove(look().rightEnd + fingerBesideEnd);
    frames(previewShown);
}

void BoardStageScript::playChain()
{
    // A saved chain grows to the right only; the opponent's tiles go left and mine
    // right, so that each end runs long enough to turn.
    SavedMatch saved;
    saved.seed = resumeSeed;
    saved.playerState = QStringLiteral("WAIT");
    saved.table = {{3, 5}, {5, 5}, {5, 1}, {1, 4}, {4, 4}};
    saved.hand = {{4, 6}, {6, 3}, {3, 3}, {3, 0}, {0, 1}, {1, 2}, {4, 5}};
    saved.opponentHandSize = 12;
    engine_.reset(0, saved.seed);
    engine_.stored(saved);
    untilReady();
    frames(1s);

    // Each reads along the chain from its left end.
    const std::vector<TileValue> theirs{
        {1, 3}, {1, 1}, {6, 1}, {6, 6}, {5, 6}, {2, 5}, {2, 2}, {0, 2}, {0, 0}, {6, 0}, {2, 6}};
    const std::vector<TileValue> mine{{4, 6}, {6, 3}, {3, 3}, {3, 0}, {0, 1}, {1, 2}};
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        const bool myTurnNext = i < mine.size();
        engine_.put({theirs[i], 0}, true, myTurnNext ? QStringLiteral("PUT") : QStringLiteral("WAIT"));
        untilReady();
        if (!myTurnNext)
            continue;
        const Snapshot seen = look();
        const auto at = std::find_if(seen.hand.begin(), seen.hand.end(),
            [&](const Snapshot::Tile& t) { return t.values == std::optional<TileValue>(mine[i]); });
        if (at == seen.hand.end())
            return fail(QStringLiteral("my tile is not in my hand"));
        drag(static_cast<int>(at - seen.hand.begin()), seen.rightEnd, true);
        engine_.state2(QStringLiteral("WAIT"));
        untilReady();
    }
    frames(8s);
    const board::Chain& chain = *engine_.chain();
    if (chain.left().state < board::ChainEnd::vertical || chain.right().state < board::ChainEnd::vertical)
        fail(QStringLiteral("the chain has not turned at both ends"));
}

void BoardStageScript::playHintTile()
{
    deal(hand, QStringLiteral("WAIT"));
    engine_.put({opening, 0}, false, QStringLiteral("PUT"));
    if (!framesUntil(hintBound, [this] { return host_.hints > 0; }))
        return fail(QStringLiteral("no tile hint came"));
    frames(tileBounceShown);
}

void BoardStageScript::playHintPot()
{
    deal(handWithoutSix, QStringLiteral("WAIT"));
    engine_.put({doubleSix, 0}, false, QStringLiteral("PULL"), std::vector<TileValue>{{2, 6}});
    if (!framesUntil(hintBound, [this] { return host_.hints > 0; }))
        return fail(QStringLiteral("no boneyard hint came"));
    frames(arrowSlideShown);
}

void BoardStageScript::playFullHand()
{
    // The most a hand can hold: the set less a short chain, two tiles of the opponent's
    // and a boneyard of two.
    constexpr std::size_t handSize = 21;
    SavedMatch saved;
    saved.seed = resumeSeed;
    saved.playerState = QStringLiteral("PUT");
    saved.table = {{0, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i <= 6; ++i) {
        for (int j = i; j <= 6; ++j) {
            const TileValue tile{i, j};
            if (std::find(saved.table.begin(), saved.table.end(), tile) == saved.table.end()
                && saved.hand.size() < handSize)
                saved.hand.push_back(tile);
        }
    }
    saved.opponentHandSize = 2;
    engine_.reset(0, saved.seed);
    engine_.stored(saved);
    untilReady();
    if (!framesUntil(introBound, [this] { return look().still; }))
        fail(QStringLiteral("the hand never came to rest"));
}

void BoardStageScript::deal(const std::vector<TileValue>& values, const QString& state)
{
    engine_.reset(0, dealSeed);
    engine_.tiles(values);
    engine_.state(state);
    untilReady();
    if (!framesUntil(introBound, [this] { return look().still; }))
        fail(QStringLiteral("the hands and the boneyard never came to rest"));
}

void BoardStageScript::untilReady()
{
    if (!framesUntil(moveBound, [this] { return !engine_.waiting(); }))
        fail(QStringLiteral("the board kept the server waiting"));
}

void BoardStageScript::drag(int slot, QPointF to, bool release)
{
    const QPointF from = look().hand.at(static_cast<std::size_t>(slot)).position;
    engine_.touchBegin(from);
    frames(frameTime);
    for (int i = 1; i <= dragSteps; ++i) {
        engine_.touchMove(from + (to - from) * (double(i) / dragSteps));
        frames(frameTime);
    }
    if (release)
        engine_.touchEnd(to);
}
