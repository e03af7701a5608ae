#pragma once

#include "game/Scheduler.h"

#include <map>
#include <utility>

/// A scheduler whose time moves only when a test says so; calls fall due in the order
/// of their time, and of their making at equal times.
class ManualScheduler : public devserver::Scheduler {
public:
    std::chrono::milliseconds now() const override { return now_; }

    Ticket after(std::chrono::milliseconds delay, Task task) override
    {
        const Ticket ticket = ++last_;
        due_.emplace(
            std::pair{now_ + std::max(delay, std::chrono::milliseconds(0)), ticket}, std::move(task));
        return ticket;
    }

    void cancel(Ticket ticket) override
    {
        std::erase_if(due_, [ticket](const auto& entry) { return entry.first.second == ticket; });
    }

    /// Runs everything that falls due within the next span, each at its own time.
    void advance(std::chrono::milliseconds span)
    {
        const auto until = now_ + span;
        while (!due_.empty() && due_.begin()->first.first <= until) {
            auto next = due_.extract(due_.begin());
            now_ = next.key().first;
            next.mapped()();
        }
        now_ = until;
    }

private:
    std::map<std::pair<std::chrono::milliseconds, Ticket>, Task> due_;
    std::chrono::milliseconds now_{0};
    Ticket last_ = 0;
};
