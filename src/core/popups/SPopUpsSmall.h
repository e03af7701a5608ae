#pragma once

#include "core/Hub.h"
#include "core/popups/PopUp.h"

#include <QObject>

#include <deque>
#include <memory>

/// A queue of small toasts on one layer of the root screen: one shown at a time,
/// first in first out, the next 0.2 s after a removal.
class ToastQueue : public QObject {
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(PopUp* selectedItem READ selectedItemObject NOTIFY selectedItemChanged)
public:
    static constexpr auto nextAfterRemoval = 200ms;

    explicit ToastQueue(Hub& hub);
    ~ToastQueue() override;

    void push(std::shared_ptr<PopUp> toast);
    void remove(const PopUp* toast);
    void removeAll();
    int length() const { return int(list_.size()); }
    PopUp* selectedItemObject() const { return selectedItem_.get(); }

signals:
    void lengthChanged();
    void selectedItemChanged();

private:
    void scheduleNext(Clock::Ms delay);

    Hub& hub_;
    std::deque<std::shared_ptr<PopUp>> list_;
    std::shared_ptr<PopUp> selectedItem_;
    Clock::Handle next_ = 0;
};

/// Layer 1: notices of the chips economy.
class SPopUpsSmall : public ToastQueue {
    Q_OBJECT
    TESSELO_SERVICE(SPopUpsSmall)
public:
    using ToastQueue::ToastQueue;
};

/// Layer 2: duel challenges that arrive while the player is busy.
class SPopUpsSmall2 : public ToastQueue {
    Q_OBJECT
    TESSELO_SERVICE(SPopUpsSmall2)
public:
    using ToastQueue::ToastQueue;
};
