#include "core/popups/SPopUpsSmall.h"

ToastQueue::ToastQueue(Hub& hub)
    : hub_(hub)
{ }

ToastQueue::~ToastQueue() { hub_.clock().cancel(next_); }

void ToastQueue::push(std::shared_ptr<PopUp> toast)
{
    if (!toast)
        return;
    list_.push_back(std::move(toast));
    emit lengthChanged();
    if (!selectedItem_)
        scheduleNext(0ms);
}

void ToastQueue::scheduleNext(Clock::Ms delay)
{
    hub_.clock().cancel(next_);
    next_ = hub_.clock().after(delay, this, [this] {
        if (list_.empty() || selectedItem_)
            return;
        selectedItem_ = list_.front();
        emit selectedItemChanged();
    });
}

void ToastQueue::remove(const PopUp* toast)
{
    auto it = std::find_if(list_.begin(), list_.end(), [&](const auto& p) { return p.get() == toast; });
    if (it == list_.end())
        return;
    std::shared_ptr<PopUp> kept = *it;
    list_.erase(it);
    if (selectedItem_.get() == toast) {
        selectedItem_.reset();
        emit selectedItemChanged();
    }
    emit lengthChanged();
    scheduleNext(nextAfterRemoval);
}

void ToastQueue::removeAll()
{
    hub_.clock().cancel(next_);
    if (list_.empty())
        return;
    list_.clear();
    selectedItem_.reset();
    emit selectedItemChanged();
    emit lengthChanged();
}
