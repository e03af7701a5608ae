#include "platform/Timer.h"

Timer::Timer(Clock& clock, Clock::Ms period, int repeatCount, QObject* parent)
    : QObject(parent)
    , clock_(clock)
    , period_(period)
    , repeatCount_(repeatCount)
{ }

Timer::~Timer() { stop(); }

void Timer::start()
{
    if (running())
        return;
    ++generation_;
    startedAt_ = clock_.now();
    countAtStart_ = count_;
    schedule();
}

void Timer::stop()
{
    ++generation_;
    if (handle_ != 0)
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

void Timer::schedule()
{
    const Clock::Ms period = std::max(period_, Clock::Ms(1));
    const Clock::Ms due = startedAt_ + period * (count_ - countAtStart_ + 1);
    handle_ = clock_.after(due - clock_.now(), this, [this] { fire(); });
}

void Timer::fire()
{
    handle_ = 0;
    const int generation = generation_;
    const Clock::Ms period = std::max(period_, Clock::Ms(1));
    const int owed = int((clock_.now() - startedAt_) / period) - (count_ - countAtStart_);
    for (int i = 0; i < std::max(owed, 1); ++i) {
        ++count_;
        const bool last = repeatCount_ > 0 && count_ >= repeatCount_;
        emit tick();
        if (last) {
            stop();
            emit completed();
            return;
        }
        // A tick handler may have stopped or restarted the timer.
        if (generation != generation_)
            return;
    }
    schedule();
}
