#pragma once

#include "platform/Clock.h"

#include <QEasingCurve>
#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

/// One numeric property that a tween moves: how to read it when the tween starts,
/// how to write it, and where it ends.
struct TweenProperty {
    std::function<double()> get;
    std::function<void(double)> set;
    double to = 0;
};

/// One stretch of a tween: properties eased from where they stand when it starts to
/// their ends over a duration.
struct TweenStep {
    std::vector<TweenProperty> properties;
    Clock::Ms duration{0};
    QEasingCurve easing{QEasingCurve::Linear};
    /// After every write of the properties.
    std::function<void()> onUpdate;
    /// After the last write; not when the tween is stopped.
    std::function<void()> onComplete;
};

/// The running tweens and delayed calls of one scene. A tween is a step and the steps
/// that follow it; each starts from where its properties stand when it begins. Nothing
/// moves by itself: the owner calls `advance` once per displayed frame, which reads
/// the clock, so an idle scene schedules nothing and tests move time by hand. The set
/// owns neither the properties nor their objects: whoever destroys an object stops its
/// tweens first, or clears the set.
class TweenSet : public QObject {
    Q_OBJECT
public:
    using Handle = std::uint64_t;

    explicit TweenSet(Clock& clock, QObject* parent = nullptr);

    Clock& clock() const { return clock_; }

    /// Starts a tween now; its steps run one after another. Returns 0 for no steps.
    Handle start(std::vector<TweenStep> steps);
    Handle start(TweenStep step) { return start(std::vector<TweenStep>{std::move(step)}); }
    /// Stops a tween where it stands; its completions do not run.
    void stop(Handle handle);
    /// True while the tween or a step that follows it runs.
    bool running(Handle handle) const;
    /// True while any tween runs. Delayed calls do not count: they draw nothing.
    bool running() const { return !tweens_.empty(); }

    /// Runs fn after delay, on the clock; `clear` cancels it.
    Clock::Handle delay(Clock::Ms delay, std::function<void()> fn);

    /// Brings every tween up to the clock's time; completions run on the way.
    void advance();
    /// Stops every tween and cancels every delayed call.
    void clear();

private:
    struct Running {
        Handle handle;
        std::vector<TweenStep> steps;
        std::size_t current = 0;
        Clock::Ms startedAt{0};
        std::vector<double> from;
    };

    void begin(Running& tween, Clock::Ms at);
    Running* find(Handle handle);

    Clock& clock_;
    std::vector<Running> tweens_;
    std::vector<Clock::Handle> delayed_;
    Handle last_ = 0;
};
