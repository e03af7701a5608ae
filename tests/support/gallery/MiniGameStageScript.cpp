#include "MiniGameStageScript.h"

#include "board/Snapshot.h"
#include "board/lottery/Lottery.h"

#include <algorithm>

using board::Snapshot;
using board::TileValue;

namespace {

constexpr std::int32_t towerSeed = 3;
constexpr std::int32_t singleSeed = 11;
constexpr int lotteryMode = 1;
constexpr int singleMode = 2;
constexpr int shownTower = 4;
// A tower stands and sleeps well within this; so does a boneyard that has fallen.
constexpr auto settle = 3s;
// The lottery's and the single game's result panels open within these of their end.
constexpr auto lotteryEnd = 1s;
constexpr auto singleEnd = 2s;

// Three doubles among the seven values.
const std::vector<TileValue> drawn{{1, 1}, {0, 2}, {3, 3}, {4, 5}, {6, 6}, {1, 2}, {0, 5}};

/// A game of the single game with a few tiles laid, as a login would bring it back.
board::SavedSingle running()
{
    board::SavedSingle saved;
    saved.hand = {{2, 4}, {6, 6}, {1, 5}, {0, 3}};
    saved.pulledTiles = {{4, 4}, {2, 6}};
    saved.history = {{3, 5, false}, {5, 5, false}, {5, 1, false}, {6, 3, true}, {4, 6, true}};
    return saved;
}

} // namespace

MiniGameStageScript::MiniGameStageScript(QObject* parent)
    : StageScript(parent)
{ }

StageScript::Moments MiniGameStageScript::moments()
{
    return {
        {QStringLiteral("lottery"), [this] { playLottery(); }},
        {QStringLiteral("lotteryResult"), [this] { playLotteryResult(); }},
        {QStringLiteral("single"), [this] { playSingle(); }},
        {QStringLiteral("singlePlaying"), [this] { playSinglePlaying(); }},
        {QStringLiteral("singleResult"), [this] { playSingleResult(); }},
    };
}

void MiniGameStageScript::openLottery()
{
    // The tower after this one stands on the left, beside the panel.
    engine_.setOption(QStringLiteral("currentTower"), QString::number(shownTower - 1));
    engine_.lotteryFree(0);
    engine_.reset(lotteryMode, towerSeed);
    frames(settle);
}

void MiniGameStageScript::openSingle()
{
    engine_.singleConfig({100, 500, 1000});
    engine_.singleConfig2({1, 2, 5, 10});
    engine_.reset(singleMode, singleSeed);
}

void MiniGameStageScript::playLottery()
{
    openLottery();
    if (!engine_.lotteryPanel()->shown())
        fail(QStringLiteral("the first panel did not open"));
}

void MiniGameStageScript::playLotteryResult()
{
    openLottery();
    engine_.lotteryPanel()->play();
    engine_.lottery(drawn);
    // A touch that lets go where it began turns a piece up.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        Snapshot seen;
        engine_.snapshot(seen);
        const auto faceDown = std::find_if(
            seen.tower.begin(), seen.tower.end(), [](const Snapshot::Tile& t) { return !t.values; });
        if (faceDown == seen.tower.end())
            return fail(QStringLiteral("no piece is left face down"));
        engine_.touchBegin(faceDown->position);
        frames(frameTime);
        engine_.touchEnd(faceDown->position);
        frames(frameTime);
    }
    frames(lotteryEnd);
    if (!engine_.lotteryPanel()->result())
        fail(QStringLiteral("the result panel did not open"));
}

void MiniGameStageScript::playSingle()
{
    openSingle();
    frames(settle);
    if (!engine_.singlePanel()->shown())
        fail(QStringLiteral("the stake panel did not open"));
}

void MiniGameStageScript::playSinglePlaying()
{
    openSingle();
    engine_.singleRestore(running());
    frames(settle);
}

void MiniGameStageScript::playSingleResult()
{
    playSinglePlaying();
    engine_.finishSingle(1, 400);
    frames(singleEnd);
    if (!engine_.singlePanel()->result())
        fail(QStringLiteral("the result panel did not open"));
}
