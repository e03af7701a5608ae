#pragma once

#include "../engine/BoardPlay.h"
#include "board/BoardHost.h"
#include "board/Engine.h"
#include "board/Snapshot.h"
#include "board/lottery/Lottery.h"
#include "board/lottery/LotteryPanel.h"
#include "board/lottery/Towers.h"
#include "board/physics/World.h"
#include "board/sprites/Dom.h"
#include "board/tiles/BoardContext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace board::test {

/// Does with the lottery's callbacks what the game screen does: it records them, and a
/// close pauses the board.
class LotteryHost : public BoardHost {
public:
    Engine* engine = nullptr;
    int transitions = 0;
    int cancels = 0;
    std::vector<int> prices;
    std::vector<int> over;
    QHash<QString, QString> texts;

    void setDominoApp(Engine* app) override { engine = app; }
    void onTransition() override { ++transitions; }
    void onClickButtonOkLottery(int price) override { prices.push_back(price); }
    void onLotteryOver(int doubles) override { over.push_back(doubles); }
    void onClickButtonCancelLottery() override
    {
        ++cancels;
        engine->pause();
    }
    QString text(const QString& key) const override { return texts.value(key); }
};

/// A set-up board in the lottery on a hand-advanced clock, with its options in a
/// folder of its own.
class LotteryFixture : public ::testing::Test {
protected:
    static constexpr auto frameTime = boardFrameTime;

    void SetUp() override { engine.setUp(1); }

    void frames(Clock::Ms total) { runFrames(clock, engine, total); }

    const Lottery& lottery() const { return *engine.lotteryState(); }
    const LotteryPanel::Face& panel() { return engine.lotteryPanel()->face(); }
    int storedTower() { return engine.getOption("currentTower", "x").toInt(); }

    /// Opens the lottery and presses play on the first panel.
    void open(int free = 0)
    {
        engine.lotteryFree(free);
        engine.reset(lotteryGame, 0);
        engine.lotteryPanel()->play();
    }

    Snapshot look() const { return lookAt(engine); }

    void tap(QPointF at)
    {
        engine.touchBegin(at);
        engine.touchEnd(at);
    }

    /// Taps the face-down tower tile that comes first in building order; its id, or -1.
    int tapFaceDown()
    {
        for (const Snapshot::Tile& tile : look().tower)
            if (!tile.values) {
                tap(tile.position);
                return tile.id;
            }
        return -1;
    }

    QTemporaryDir dir;
    Clock clock{Clock::Mode::Manual};
    LotteryHost host;
    Engine engine{clock, &host, dir.path()};
};

} // namespace board::test
