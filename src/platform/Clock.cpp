#include "platform/Clock.h"

#include <QDateTime>

#include <algorithm>

Clock::Clock(Mode mode, QObject* parent)
    : QObject(parent)
    , mode_(mode)
{
    elapsed_.start();
    wallOffset_ = QDateTime::currentMSecsSinceEpoch();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, [this] {
        runDue(now());
        rearm();
    });
}

Clock::~Clock()
{
    // A call still pending may hold objects that cancel calls of their own as they go,
    // such as a pop-up kept for a later turn: they must find the clock whole.
    auto pending = std::move(queue_);
    queue_.clear();
    dueOf_.clear();
    pending.clear();
}

Clock::Ms Clock::now() const
{
    if (mode_ == Mode::Manual)
        return manualNow_;
    return Ms(elapsed_.elapsed());
}

qint64 Clock::wallMs() const
{
    if (mode_ == Mode::Manual)
        return wallOffset_ + manualNow_.count();
    return QDateTime::currentMSecsSinceEpoch();
}

Clock::Handle Clock::after(Ms delay, const QObject* owner, std::function<void()> fn)
{
    delay = std::clamp(delay, Ms(0), maxDelay);
    const Handle handle = ++lastHandle_;
    const Ms due = now() + delay;
    queue_.emplace(Key{due, handle}, Entry{owner, owner != nullptr, std::move(fn)});
    dueOf_.emplace(handle, due);
    rearm();
    return handle;
}

void Clock::cancel(Handle handle)
{
    auto it = dueOf_.find(handle);
    if (it == dueOf_.end())
        return;
    queue_.erase(Key{it->second, handle});
    dueOf_.erase(it);
}

bool Clock::pending(Handle handle) const { return dueOf_.contains(handle); }

void Clock::reportError(const QString& where, const QString& what) const
{
    if (errorSink_)
        errorSink_(where + QStringLiteral("; ") + what);
    else
        qWarning("%s; %s", qPrintable(where), qPrintable(what));
}

void Clock::advance(Ms step)
{
    Q_ASSERT(mode_ == Mode::Manual);
    const Ms target = manualNow_ + step;
    // Calls that fall due on the way run at their own moment, so that what they
    // schedule in turn is measured from there.
    while (!queue_.empty() && queue_.begin()->first.first <= target) {
        manualNow_ = std::max(manualNow_, queue_.begin()->first.first);
        runDue(manualNow_);
    }
    manualNow_ = target;
}

void Clock::stall(Ms step)
{
    Q_ASSERT(mode_ == Mode::Manual);
    manualNow_ += step;
}

void Clock::setWallMs(qint64 wall) { wallOffset_ = wall - manualNow_.count(); }

void Clock::runDue(Ms upTo)
{
    // Only what was scheduled before this run started: a call that schedules another
    // with a delay of 0 gives the event loop a turn first. Newer entries are never due
    // before older ones at upTo, so the first newer entry ends the run.
    const Handle newest = lastHandle_;
    while (!queue_.empty()) {
        auto it = queue_.begin();
        if (it->first.first > upTo || it->first.second > newest)
            break;
        Entry entry = std::move(it->second);
        dueOf_.erase(it->first.second);
        queue_.erase(it);
        if (entry.hasOwner && !entry.owner)
            continue;
        guarded(*this, "Clock; delayed call", entry.fn);
    }
}

void Clock::rearm()
{
    if (mode_ != Mode::Real)
        return;
    if (queue_.empty()) {
        wake_.stop();
        return;
    }
    const Ms wait = std::max(Ms(0), queue_.begin()->first.first - now());
    wake_.start(int(std::min<Ms::rep>(wait.count(), 24 * 3600 * 1000)));
}
