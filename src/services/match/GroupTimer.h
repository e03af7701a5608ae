#pragma once

#include "platform/Clock.h"
#include "platform/Observable.h"
#include "platform/Timer.h"

#include <QObject>

#include <memory>

class SoundChannel;

/// The bar of one side's turn: it runs down over the time left and sounds a warning
/// during the last seconds. It only shows time; the server decides when a turn is over.
/// Whether it is on screen is the game screen's.
class GroupTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(double time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int frame READ frame NOTIFY progressChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
public:
    /// The bar's art has this many steps; the last is a full turn left.
    static constexpr int frames = 500;
    static constexpr Clock::Ms warningTime = 15s;
    /// The bar is redrawn at the match's frame rate, 40 a second.
    static constexpr Clock::Ms framePeriod = 25ms;
    static constexpr int fullTime = -1;

    explicit GroupTimer(Clock& clock, QObject* parent = nullptr);
    ~GroupTimer() override;

    /// The full turn in ms; not a number until set, and then the bar never runs.
    double time() const { return time_; }
    void setTime(double ms) { assign(time_, ms, this, &GroupTimer::timeChanged); }
    /// The share of the turn left, 0 to 1.
    double progress() const { return progress_; }
    int frame() const { return frame_; }
    /// Shows a share on the bar at once.
    void setProgress(double share);
    bool visible() const { return visible_; }
    void setVisible(bool v) { assign(visible_, v, this, &GroupTimer::visibleChanged); }

    /// Runs the bar down from remaining ms; fullTime takes the whole turn.
    void start(qint32 remaining = fullTime);
    /// Stops the bar and the warning where they are.
    void stop();
    bool isActive() const { return ticker_.running(); }
    /// Whether the warning is sounding now.
    bool warning() const;

signals:
    void timeChanged();
    void progressChanged();
    void visibleChanged();

private:
    void tick();
    void warn();
    void stopWarning();

    Clock& clock_;
    Timer ticker_;
    double time_;
    double progress_ = 0;
    int frame_ = 0;
    bool visible_ = false;
    Clock::Ms startedAt_{0};
    double startShare_ = 0;
    Clock::Ms runFor_{0};
    Clock::Handle pendingWarning_ = 0;
    std::shared_ptr<SoundChannel> warningChannel_;
};
