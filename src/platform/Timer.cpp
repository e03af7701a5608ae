/*
 * Places ticks at fixed distances from the start time, arming the clock for one call at a time.
 * fire() emits the ticks owed and schedules again, unless generation_ shows that a handler stopped
 * or restarted the timer.
 */
#include "platform/Timer.h"

#include <algorithm>

Timer::Timer(Clock& clock, Clock::Ms period, int repeatCount, QObject* parent)
    : QObject(parent)
    , clock_(clock)
    , period_(period)
    , repeatCount_(repeatCount)
{ }

Timer::~Timer() { stop(); }

void Timer::start()
{
    if (running_)
        return;
    running_ = true;
    ++generation_;
    startedAt_ = clock_.now();
    countAtStart_ = count_;
    schedule();
}

void Timer::stop()
{
    running_ = false;
    ++generation_;
    clock_.cancel(handle_);
    handle_ = 0;
}

void Timer::reset()
{
    stop();
    count_ = 0;
}

void Timer::restart()
{
    reset();
    start();
}

// At least 1 ms, because fire() divides by it.
Clock::Ms Timer::step() const { return std::max(period_, Clock::Ms(1)); }

void Timer::schedule()
{
    // Started at 1000 with step 100 and two ticks since, the next is due at 1000 + 100 * 3 = 1300,
    // however late the last one ran.
    const Clock::Ms due = startedAt_ + step() * (count_ - countAtStart_ + 1);
    handle_ = clock_.after(due - clock_.now(), this, [this] { fire(); });
}

void Timer::fire()
{
    handle_ = 0;
    const int generation = generation_;
    // Started at 1000 with step 100 and one tick since, a call at 1450 owes 4 - 1 = 3.
    const int owed = int((clock_.now() - startedAt_) / step()) - (count_ - countAtStart_);
    for (int i = 0; i < std::max(owed, 1); ++i) {
        ++count_;
        const bool last = repeatCount_ > 0 && count_ >= repeatCount_;
        emit tick();
        // A tick handler that stopped or restarted the timer has taken it over.
        if (generation != generation_)
            return;
        if (last) {
            stop();
            emit completed();
            return;
        }
    }
    schedule();
}
