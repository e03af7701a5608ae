/*
 * Runs postponed calls on Qt timers, keyed by ticket: an entry stays in waiting_ from after()
 * until its timer fires or cancel() removes it.
 */
#include "game/Scheduler.h"

#include <QTimer>

namespace devserver {

QtScheduler::QtScheduler() { since_.start(); }

QtScheduler::~QtScheduler()
{
    for (auto& entry : waiting_)
        delete entry.second;
}

std::chrono::milliseconds QtScheduler::now() const { return std::chrono::milliseconds(since_.elapsed()); }

Scheduler::Ticket QtScheduler::after(std::chrono::milliseconds delay, Task task)
{
    const Ticket ticket = ++last_;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, ticket, task = std::move(task)] {
        auto found = waiting_.find(ticket);
        if (found == waiting_.end())
            return;
        // The timer is still emitting here, so it is deleted later; the entry goes before the task
        // runs, so a task that cancels its own ticket finds nothing.
        found->second->deleteLater();
        waiting_.erase(found);
        task();
    });
    waiting_.emplace(ticket, timer);
    timer->start(std::max(delay, 0ms));
    return ticket;
}

void QtScheduler::cancel(Ticket ticket)
{
    auto found = waiting_.find(ticket);
    if (found == waiting_.end())
        return;
    delete found->second;
    waiting_.erase(found);
}

} // namespace devserver
