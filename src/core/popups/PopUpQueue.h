#pragma once

#include "core/Hub.h"
#include "core/popups/PopUp.h"
#include "core/registry/CC.h"

#include <QObject>

#include <deque>
#include <memory>

/// A queue of pop-ups of which one is on screen at a time, the others waiting first in
/// first out. It owns the order, the delayed step to the next one and the taking out;
/// what showing and hiding means is the kind of queue's own (the modal queue, the two
/// toast layers).
class PopUpQueue : public QObject {
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(PopUp* selectedItem READ selectedItemObject NOTIFY selectedItemChanged)
public:
    ~PopUpQueue() override;

    std::shared_ptr<PopUp> push(std::shared_ptr<PopUp> popUp);
    /// Takes a queued pop-up out, closing it when asked; anything else is ignored.
    void remove(const PopUp* popUp, bool close = false);
    /// Empties the queue, also of what closing pop-ups push meanwhile.
    void removeAll(bool close = false);
    /// Takes out and closes every queued pop-up of the class, the one on screen too.
    void removeByClass(const PopUpClass& cls);
    bool hasClass(const PopUpClass& cls) const;

    int length() const { return int(list_.size()); }
    const std::shared_ptr<PopUp>& selectedItem() const { return selectedItem_; }
    PopUp* selectedItemObject() const { return selectedItem_.get(); }
    /// Puts a pop-up on screen at once, taking off and closing the one there.
    void setSelectedItem(const std::shared_ptr<PopUp>& popUp);

signals:
    void lengthChanged();
    void selectedItemChanged();

protected:
    /// afterPush: how long the first of a burst of pushes waits; afterRemoval: how long
    /// the next one waits after a removal.
    PopUpQueue(Hub& hub, Clock::Ms afterPush, Clock::Ms afterRemoval);

    /// Before the queue tells that popUp is on screen.
    virtual void preparing(PopUp&) { }
    /// Once it has told so.
    virtual void presented(PopUp& popUp) = 0;
    /// The pop-up on screen leaves, before the queue tells so.
    virtual void leaving(const std::shared_ptr<PopUp>&) { }

    Hub& hub_;

private:
    void scheduleNext(Clock::Ms delay);
    /// Takes a pop-up out; false when it was not queued.
    bool takeOut(const PopUp* popUp, bool close);

    const Clock::Ms afterPush_;
    const Clock::Ms afterRemoval_;
    std::deque<std::shared_ptr<PopUp>> list_;
    std::shared_ptr<PopUp> selectedItem_;
    Clock::Handle next_ = 0;
};
