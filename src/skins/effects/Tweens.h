#pragma once

#include "core/Hub.h"

#include <QEasingCurve>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <vector>

/// The running and waiting tweens of the client's controls: changes of values over a
/// time, each on a target, that start after their delay and are stepped on the clock
/// one frame at a time while any of them runs, so that tests move them by hand and an
/// idle client schedules nothing. It owns no values: a tween reads where it starts from
/// when it starts and applies its own progress. A tween ends with its target.
class Tweens : public QObject {
    Q_OBJECT
    TESSELO_SERVICE(Tweens)
public:
    using Id = std::uint64_t;
    /// Applies an eased progress from 0 (where the tween started) to 1 (its end).
    using Apply = std::function<void(double)>;
    /// Called when the tween starts: reads the values it starts from and gives the Apply.
    using Start = std::function<Apply()>;

    struct Motion {
        Clock::Ms delay{0};
        Clock::Ms duration{0};
        QEasingCurve easing{QEasingCurve::OutQuad};
        Start start;
        /// Runs after the last step; not when the tween is killed.
        std::function<void()> done;
    };

    static constexpr Clock::Ms frame{16};

    explicit Tweens(Hub& hub);

    /// Schedules a tween of target; one without delay starts at once.
    Id add(QObject* target, Motion motion);
    /// True while a tween of target runs; tweens that wait for their start do not count.
    bool animating(const QObject* target) const;
    /// True while a tween of target runs or waits.
    bool scheduled(const QObject* target) const;
    /// Stops every tween of target, running or waiting, where it stands.
    void kill(const QObject* target);
    void kill(Id id);

private:
    struct Entry {
        Id id;
        QPointer<QObject> target;
        Motion motion;
        bool started = false;
        Clock::Ms startedAt{0};
        Clock::Handle wait = 0;
        Apply apply;
    };

    void begin(Id id);
    void step();
    void scheduleStep();
    Entry* find(Id id);

    Hub& hub_;
    std::vector<Entry> entries_;
    Id lastId_ = 0;
    Clock::Handle stepCall_ = 0;
};
