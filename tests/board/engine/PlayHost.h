#pragma once

#include "board/BoardHost.h"
#include "board/Engine.h"

#include <QHash>

#include <deque>
#include <functional>
#include <vector>

namespace board::test {

/// A host for the board that does what the game screen does with it: it records every
/// callback and holds the opponent's moves while the board is waiting, handing over
/// the oldest one at each `animationsAreDone`.
class PlayHost : public BoardHost {
public:
    Engine* engine = nullptr;

    int transitions = 0;
    int done = 0;
    int hints = 0;
    int surrenders = 0;
    int lotteryCancels = 0;
    int singleCancels = 0;
    std::vector<int> timers;
    std::vector<int> pulls;
    std::vector<Placement> puts;
    std::function<void(int)> onPull;
    std::function<void(const Placement&)> onPut;
    QHash<QString, QString> texts;

    /// An opponent's move reaches the host.
    void arrive(std::function<void()> move)
    {
        held.push_back(std::move(move));
        if (!engine->waiting())
            releaseOne();
    }
    bool holding() const { return !held.empty(); }

    void setDominoApp(Engine* app) override { engine = app; }
    void surrender() override { ++surrenders; }
    void onTransition() override { ++transitions; }
    void startTimer(int which) override { timers.push_back(which); }
    void animationsAreDone() override
    {
        ++done;
        releaseOne();
    }
    void pullDomino(int index) override
    {
        pulls.push_back(index);
        if (onPull)
            onPull(index);
    }
    void putDomino(const Placement& placement) override
    {
        puts.push_back(placement);
        if (onPut)
            onPut(placement);
    }
    void onHint() override { ++hints; }
    void onClickButtonCancelLottery() override { ++lotteryCancels; }
    void onClickButtonCancelSingle() override { ++singleCancels; }
    QString text(const QString& key) const override { return texts.value(key); }

private:
    void releaseOne()
    {
        if (held.empty())
            return;
        auto move = std::move(held.front());
        held.pop_front();
        move();
    }

    std::deque<std::function<void()>> held;
};

} // namespace board::test
