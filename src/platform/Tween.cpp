/*
 * Moves numeric properties along chains of timed steps. start() records the starting values, and
 * each advance() writes the values for the current time, going on into later steps whose turn has
 * come. Callbacks may change the list of tweens, so they are addressed by handle and looked up
 * again. Delayed calls run on the clock and are listed so that clear() can cancel them.
 */
#include "platform/Tween.h"

#include <algorithm>

TweenSet::TweenSet(Clock& clock, QObject* parent)
    : QObject(parent)
    , clock_(clock)
{ }

TweenSet::Handle TweenSet::start(std::vector<TweenStep> steps)
{
    if (steps.empty())
        return 0;
    // Handles begin at 1, which leaves 0 to mean no tween.
    const Handle handle = ++last_;
    tweens_.push_back(Running{handle, std::move(steps)});
    begin(tweens_.back(), clock_.now());
    return handle;
}

void TweenSet::begin(Running& tween, Clock::Ms at)
{
    tween.startedAt = at;
    tween.from.clear();
    // Holds one value per property in the same order, as advance() pairs them by index; without a
    // getter the start is 0.
    for (const TweenProperty& p : tween.steps[tween.current].properties)
        tween.from.push_back(p.get ? p.get() : 0.0);
}

void TweenSet::stop(Handle handle)
{
    std::erase_if(tweens_, [handle](const Running& t) { return t.handle == handle; });
}

bool TweenSet::running(Handle handle) const
{
    return handle != 0 && std::any_of(tweens_.begin(), tweens_.end(), [handle](const Running& t) {
        return t.handle == handle;
    });
}

TweenSet::Running* TweenSet::find(Handle handle)
{
    auto it = std::find_if(
        tweens_.begin(), tweens_.end(), [handle](const Running& t) { return t.handle == handle; });
    return it == tweens_.end() ? nullptr : &*it;
}

Clock::Handle TweenSet::delay(Clock::Ms delay, std::function<void()> fn)
{
    // Handles of calls that have run are dropped on the way, so the list stays short.
    std::erase_if(delayed_, [this](Clock::Handle h) { return !clock_.pending(h); });
    const Clock::Handle handle = clock_.after(delay, this, std::move(fn));
    delayed_.push_back(handle);
    return handle;
}

void TweenSet::advance()
{
    const Clock::Ms now = clock_.now();
    // The handles are collected first, so a tween started by a callback waits for the next
    // advance().
    std::vector<Handle> handles;
    for (const Running& t : tweens_)
        handles.push_back(t.handle);
    for (Handle handle : handles) {
        // Every callback may start, stop or clear tweens, so the tween is looked up
        // again after each one.
        for (Running* t = find(handle); t; t = find(handle)) {
            const TweenStep& step = t->steps[t->current];
            const Clock::Ms end = t->startedAt + step.duration;
            // A step without duration counts as finished at once; 50 ms into a 200 ms step gives
            // 0.25.
            const double span = double(step.duration.count());
            const double progress
                = span <= 0 ? 1.0 : std::clamp(double((now - t->startedAt).count()) / span, 0.0, 1.0);
            // The end is exact whatever the easing rounds to.
            const double eased = progress >= 1 ? 1.0 : step.easing.valueForProgress(progress);
            for (std::size_t i = 0; i < step.properties.size(); ++i) {
                const TweenProperty& p = step.properties[i];
                if (p.set)
                    p.set(t->from[i] + (p.to - t->from[i]) * eased);
            }
            if (step.onUpdate) {
                // Copied, since the callback may stop its own tween and so destroy the stored
                // function while it runs.
                const auto update = step.onUpdate;
                update();
                if (!(t = find(handle)))
                    break;
            }
            if (progress < 1)
                break;
            const auto complete = t->steps[t->current].onComplete;
            const bool last = t->current + 1 >= t->steps.size();
            if (last)
                stop(handle);
            else {
                ++t->current;
                // The next step begins where this one ended, not now: if the end was 1100 and the
                // clock shows 1130, it is already 30 ms in.
                begin(*t, end);
            }
            // Runs after the tween was removed or moved on, so running() is already false for a
            // finished one.
            if (complete)
                complete();
            if (last)
                break;
        }
    }
}

void TweenSet::clear()
{
    tweens_.clear();
    for (Clock::Handle h : delayed_)
        clock_.cancel(h);
    delayed_.clear();
}
