#pragma once

#include "platform/Clock.h"

#include <QObject>

/// A timer on the clock: ticks every period, repeatCount times (0 for ever), then
/// completes. Ticks are placed by the time elapsed since start, so a stalled event
/// loop does not stretch a countdown; after a stall the missed ticks come at once.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(Clock& clock, Clock::Ms period, int repeatCount = 0, QObject* parent = nullptr);
    ~Timer() override;

    void start();
    void stop();
    /// Stops and forgets the ticks counted so far.
    void reset();
    /// Stops and starts again from no ticks.
    void restart();

    bool running() const { return running_; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }
    Clock::Ms period() const { return period_; }
    void setPeriod(Clock::Ms period) { period_ = period; }

signals:
    void tick();
    void completed();

private:
    Clock::Ms step() const;
    void schedule();
    void fire();

    Clock& clock_;
    Clock::Ms period_;
    int repeatCount_;
    int count_ = 0;
    Clock::Ms startedAt_{0};
    int countAtStart_ = 0;
    Clock::Handle handle_ = 0;
    bool running_ = false;
    int generation_ = 0;
};
