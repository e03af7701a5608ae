/*
 * Runs a queue with one pop-up on screen: list_ keeps a pop-up until it is taken out, so the one
 * selected from it stays listed while it shows. push and remove show nothing themselves; they arm
 * one delayed step that selects the front. Taking out goes through takeOut, which runs the
 * subclass hook and hands its reference to releaseLater.
 */
#include "core/popups/PopUpQueue.h"

#include <algorithm>

PopUpQueue::PopUpQueue(Hub& hub, Clock::Ms afterPush, Clock::Ms afterRemoval)
    : hub_(hub)
    , afterPush_(afterPush)
    , afterRemoval_(afterRemoval)
{ }

PopUpQueue::~PopUpQueue() { hub_.clock().cancel(next_); }

std::shared_ptr<PopUp> PopUpQueue::push(std::shared_ptr<PopUp> popUp)
{
    if (!popUp)
        return popUp;
    list_.push_back(popUp);
    emit lengthChanged();
    // A burst of pushes onto an idle queue shows its first after the last push.
    if (!selectedItem_)
        scheduleNext(afterPush_);
    return popUp;
}

void PopUpQueue::scheduleNext(Clock::Ms delay)
{
    // One step is pending at most, and each call restarts the wait: with 200 ms, pushes at 0 and
    // 150 ms onto an idle queue show the first at 350 ms.
    hub_.clock().cancel(next_);
    next_ = hub_.clock().after(delay, this, [this] {
        // The front is read when the step fires. After the removal of a waiting pop-up it can be
        // the one already on screen, which setSelectedItem ignores.
        if (!list_.empty())
            setSelectedItem(list_.front());
    });
}

void PopUpQueue::setSelectedItem(const std::shared_ptr<PopUp>& popUp)
{
    if (popUp == selectedItem_)
        return;
    if (selectedItem_)
        takeOut(selectedItem_.get(), true);
    if (!popUp)
        return;
    selectedItem_ = popUp;
    preparing(*popUp);
    emit selectedItemChanged();
    presented(*popUp);
}

bool PopUpQueue::takeOut(const PopUp* popUp, bool close)
{
    auto it = std::find_if(list_.begin(), list_.end(), [&](const auto& p) { return p.get() == popUp; });
    if (it == list_.end())
        return false;
    std::shared_ptr<PopUp> kept = *it;
    list_.erase(it);
    if (selectedItem_ == kept) {
        leaving(kept);
        selectedItem_.reset();
        emit selectedItemChanged();
        kept->hidden();
    }
    emit lengthChanged();
    // Out of the list before its close runs, so that a close that asks to be removed
    // again changes nothing.
    if (close)
        kept->close();
    releaseLater(hub_.clock(), this, std::move(kept));
    return true;
}

void PopUpQueue::remove(const PopUp* popUp, bool close)
{
    if (takeOut(popUp, close))
        scheduleNext(afterRemoval_);
}

void PopUpQueue::removeAll(bool close)
{
    while (!list_.empty())
        takeOut(list_.front().get(), close);
    // Pushes made by close() during the loop can find nothing selected and arm a step; it is
    // dropped here with any older one.
    hub_.clock().cancel(next_);
}

void PopUpQueue::removeByClass(const PopUpClass& cls)
{
    bool any = false;
    // Closing one may queue others: walk a snapshot.
    const auto snapshot = list_;
    for (const auto& p : snapshot) {
        // takeOut stands left of the || so that it still runs once any is true.
        if (cls.isInstance(p.get()))
            any = takeOut(p.get(), true) || any;
    }
    if (any)
        scheduleNext(afterRemoval_);
}

bool PopUpQueue::hasClass(const PopUpClass& cls) const
{
    return std::any_of(list_.begin(), list_.end(), [&](const auto& p) { return cls.isInstance(p.get()); });
}
