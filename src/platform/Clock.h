#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

using namespace std::chrono_literals;

/// The one source of time of a client: monotonic time, wall time and delayed calls.
/// In real mode it follows the system; in manual mode it stands still until a test
/// advances it, and then runs whatever fell due, in order. Timers, countdowns and
/// tweens are built on it and own nothing of the event loop themselves.
class Clock : public QObject {
    Q_OBJECT
public:
    using Ms = std::chrono::milliseconds;
    using Handle = std::uint64_t;
    using ErrorSink = std::function<void(const QString&)>;
    enum class Mode { Real, Manual };
    /// Longer delays are cut to this, which keeps the due time far from overflowing.
    static constexpr Ms maxDelay = std::chrono::hours(24 * 365 * 100);

    explicit Clock(Mode mode, QObject* parent = nullptr);
    ~Clock() override;

    Mode mode() const { return mode_; }

    /// Time since the clock was made.
    Ms now() const;
    /// Unix time in milliseconds.
    qint64 wallMs() const;

    /// Runs fn after delay, on a later turn of the event loop even for a delay of 0.
    /// The call is dropped when owner is destroyed first; owner may be null.
    Handle after(Ms delay, const QObject* owner, std::function<void()> fn);
    void cancel(Handle handle);
    bool pending(Handle handle) const;

    /// Where the failure of a delayed call is reported; the clock goes on.
    void setErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }
    void reportError(const QString& where, const QString& what) const;

    /// Manual mode: moves time on by step, running every call that falls due on the way.
    void advance(Ms step);
    /// Manual mode: runs the calls that are due now (those with a delay of 0).
    void settle() { advance(0ms); }
    /// Manual mode: moves time on by step without running anything, as a blocked
    /// event loop would; what fell due runs at the next advance or settle.
    void stall(Ms step);
    void setWallMs(qint64 wall);

private:
    struct Entry {
        QPointer<const QObject> owner;
        bool hasOwner;
        std::function<void()> fn;
    };
    using Key = std::pair<Ms, Handle>;

    void runDue(Ms upTo);
    void rearm();

    Mode mode_;
    QElapsedTimer elapsed_;
    QTimer wake_;
    Ms manualNow_{0};
    qint64 wallOffset_ = 0;
    Handle lastHandle_ = 0;
    std::map<Key, Entry> queue_;
    std::map<Handle, Ms> dueOf_;
    ErrorSink errorSink_;
};

/// Runs fn and reports an exception that escapes it to the clock's error sink,
/// so that no failure crosses the event loop.
template <class F> void guarded(const Clock& clock, const char* where, F&& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        clock.reportError(QString::fromUtf8(where), QString::fromUtf8(e.what()));
    } catch (...) {
        clock.reportError(QString::fromUtf8(where), QStringLiteral("unknown error"));
    }
}
