/*
 * Runs timed changes of values on the hub's clock. An added tween waits out its delay, then begin
 * reads its starting values and step applies eased progress until it ends, while scheduleStep
 * books the next step as long as a tween runs. Callbacks may add or kill tweens, which moves the
 * entries, so code here passes ids and looks an entry up again after calling out.
 */
#include "skins/effects/Tweens.h"

#include <algorithm>

Tweens::Tweens(Hub& hub)
    : hub_(hub)
{ }

Tweens::Id Tweens::add(QObject* target, Motion motion)
{
    const Id id = ++lastId_;
    // Read before motion is moved into the entry on the next line.
    const Clock::Ms delay = std::max(motion.delay, Clock::Ms(0));
    entries_.push_back(Entry{id, target, std::move(motion)});
    if (delay <= Clock::Ms(0)) {
        begin(id);
        return id;
    }
    entries_.back().wait = hub_.clock().after(delay, this, [this, id] { begin(id); });
    return id;
}

bool Tweens::animating(const QObject* target) const
{
    // The check of e.target keeps a null target from matching an entry whose own target is gone.
    return std::any_of(entries_.begin(), entries_.end(),
        [target](const Entry& e) { return e.started && e.target && e.target.data() == target; });
}

bool Tweens::scheduled(const QObject* target) const
{
    return std::any_of(entries_.begin(), entries_.end(),
        [target](const Entry& e) { return e.target && e.target.data() == target; });
}

void Tweens::kill(const QObject* target)
{
    std::erase_if(entries_, [this, target](const Entry& e) {
        if (e.target.data() != target)
            return false;
        hub_.clock().cancel(e.wait);
        return true;
    });
}

void Tweens::kill(Id id)
{
    if (Entry* e = find(id))
        hub_.clock().cancel(e->wait);
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

Tweens::Entry* Tweens::find(Id id)
{
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    return it == entries_.end() ? nullptr : &*it;
}

void Tweens::begin(Id id)
{
    Entry* e = find(id);
    if (!e)
        return;
    // A target that went away during the wait ends the tween without its start or its done.
    if (!e->target) {
        kill(id);
        return;
    }
    // What runs is brought up to now first, so that a tween that starts where another
    // ends reads the value that one ends on.
    if (std::any_of(entries_.begin(), entries_.end(), [](const Entry& other) { return other.started; })) {
        step();
        // A done run by that step may have killed this tween before its start.
        if (!(e = find(id)))
            return;
    }
    e->started = true;
    e->wait = 0;
    // Time counts from the actual start, so a late clock call shifts the whole tween and skips
    // none of it.
    e->startedAt = hub_.clock().now();
    // Reading the start may touch other tweens; the entry is looked up again after.
    Apply apply = e->motion.start ? e->motion.start() : Apply{};
    if (!(e = find(id)))
        return;
    e->apply = std::move(apply);
    // A tween without duration ends here; if it has no delay either, its done runs before add
    // returns.
    if (e->motion.duration <= Clock::Ms(0)) {
        step();
        return;
    }
    scheduleStep();
}

void Tweens::step()
{
    stepCall_ = 0;
    const Clock::Ms now = hub_.clock().now();
    // The ids are collected first because the callbacks below can change entries_, which would
    // break a loop over it.
    std::vector<Id> due;
    for (const Entry& e : entries_) {
        if (e.started)
            due.push_back(e.id);
    }
    for (Id id : due) {
        Entry* e = find(id);
        if (!e)
            continue;
        if (!e->target) {
            kill(id);
            continue;
        }
        const auto elapsed = double((now - e->startedAt).count());
        const auto duration = double(e->motion.duration.count());
        // No duration counts as finished, which also avoids a division by zero. Otherwise 50 ms
        // into 200 ms gives 0.25, which OutQuad eases to 0.4375.
        const double progress = duration <= 0 ? 1 : std::clamp(elapsed / duration, 0.0, 1.0);
        // The end is exact whatever the easing rounds to.
        const double eased = progress >= 1 ? 1 : e->motion.easing.valueForProgress(progress);
        if (e->apply)
            e->apply(eased);
        if (progress < 1 || !(e = find(id)))
            continue;
        // The entry is removed before done runs, so done finds this tween gone and can add the
        // next one on the same target.
        auto done = std::move(e->motion.done);
        kill(id);
        if (done)
            guarded(hub_.clock(), "Tweens; done", done);
    }
    scheduleStep();
}

void Tweens::scheduleStep()
{
    hub_.clock().cancel(stepCall_);
    stepCall_ = 0;
    const Clock::Ms now = hub_.clock().now();
    Clock::Ms next = now + frame;
    bool running = false;
    for (const Entry& e : entries_) {
        if (!e.started)
            continue;
        running = true;
        // A tween that ends within the frame brings the step forward: one of 100 ms, stepped at
        // 96, is stepped next at 100 and not at 112.
        next = std::min(next, e.startedAt + e.motion.duration);
    }
    if (!running)
        return;
    stepCall_ = hub_.clock().after(std::max(next - now, Clock::Ms(0)), this, [this] { step(); });
}
