/*
 * Runs a turn's bar down by the clock and plays a sound near its end. A start fixes the share, the
 * start time and the length of the run; each tick derives the bar from these, so late ticks do not
 * stretch the run, and one delayed call plays the warning.
 */
#include "services/match/GroupTimer.h"

#include "core/sounds/SSounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

GroupTimer::GroupTimer(Clock& clock, QObject* parent)
    : QObject(parent)
    , clock_(clock)
    , ticker_(clock, framePeriod)
    , time_(std::numeric_limits<double>::quiet_NaN())
{
    connect(&ticker_, &Timer::tick, this, [this] { guarded(clock_, "GroupTimer.tick", [this] { tick(); }); });
}

GroupTimer::~GroupTimer() { clock_.cancel(pendingWarning_); }

void GroupTimer::setProgress(double share)
{
    progress_ = share;
    // Half a turn gives frame 250; rounding down keeps frame 500 for a full share.
    frame_ = static_cast<int>(std::floor(share * frames));
    emit progressChanged();
}

void GroupTimer::start(qint32 remaining)
{
    stopWarning();
    const double full = std::isnan(time_) ? 0 : std::trunc(time_);
    const double left = remaining == fullTime ? full : remaining;
    ticker_.stop();
    clock_.cancel(pendingWarning_);
    pendingWarning_ = 0;
    if (!(full > 0 && left > 0))
        return;
    // With a turn of 60000 ms, 30000 left starts the bar at 0.5; 90000 starts it at 1 and still
    // takes 90 seconds to run down.
    startShare_ = std::min(left / full, 1.0);
    startedAt_ = clock_.now();
    runFor_ = Clock::Ms(static_cast<qint64>(left));
    setProgress(startShare_);
    ticker_.start();
    // With 60 seconds left the sound is due after 45; a run shorter than 15 seconds gets none.
    if (runFor_ >= warningTime)
        pendingWarning_ = clock_.after(runFor_ - warningTime, this, [this] {
            pendingWarning_ = 0;
            warn();
        });
}

void GroupTimer::tick()
{
    const Clock::Ms elapsed = clock_.now() - startedAt_;
    if (elapsed >= runFor_) {
        ticker_.stop();
        setProgress(0);
        return;
    }
    setProgress(startShare_ * (1 - double(elapsed.count()) / double(runFor_.count())));
}

void GroupTimer::stop()
{
    ticker_.stop();
    clock_.cancel(pendingWarning_);
    pendingWarning_ = 0;
    stopWarning();
}

void GroupTimer::warn()
{
    stopWarning();
    warningChannel_ = SSounds::getInstance().play(QStringLiteral("timer"));
}

void GroupTimer::stopWarning()
{
    if (warningChannel_)
        warningChannel_->stop();
    warningChannel_.reset();
}

bool GroupTimer::warning() const { return warningChannel_ && warningChannel_->remaining() > 0ms; }
