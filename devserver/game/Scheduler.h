#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <chrono>
#include <functional>
#include <map>

namespace devserver {

using namespace std::chrono_literals;

/// Time as play sees it: a steady count of milliseconds and calls put off until later.
/// Play asks this and never Qt's timers, so that tests can run a whole turn clock by
/// hand.
class Scheduler {
public:
    using Task = std::function<void()>;
    /// 0 stands for no call.
    using Ticket = quint64;

    virtual ~Scheduler() = default;
    virtual std::chrono::milliseconds now() const = 0;
    virtual Ticket after(std::chrono::milliseconds delay, Task task) = 0;
    /// Forgets a call that has not run yet; a ticket already run or 0 is ignored.
    virtual void cancel(Ticket ticket) = 0;
};

/// The scheduler of a running server: one single-shot Qt timer a call, owned here.
class QtScheduler : public QObject, public Scheduler {
    Q_OBJECT
public:
    QtScheduler();
    ~QtScheduler() override;

    std::chrono::milliseconds now() const override;
    Ticket after(std::chrono::milliseconds delay, Task task) override;
    void cancel(Ticket ticket) override;

private:
    QElapsedTimer since_;
    std::map<Ticket, QObject*> waiting_;
    Ticket last_ = 0;
};

} // namespace devserver
