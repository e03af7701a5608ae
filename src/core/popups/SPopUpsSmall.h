#pragma once

#include "core/Hub.h"
#include "core/popups/GroupPopUpSmall.h"
#include "core/popups/PopUpQueue.h"
#include "core/registry/CC.h"

#include <QObject>

#include <deque>
#include <memory>

/// A queue of toasts on one layer of the root screen: one shown at a time, first in
/// first out, the next 0.2 s after a push onto an empty layer or a removal. It decides
/// which toast is on screen; the application's hooks put it on the layer and place it.
/// Without them the queue shows the toast itself, over everything (ownLayer).
class ToastQueue : public PopUpQueue {
    Q_OBJECT
    Q_PROPERTY(bool ownLayer READ ownLayer NOTIFY selectedItemChanged)
public:
    enum class Layer { One, Two };

    static constexpr auto nextToast = 200ms;

    ToastQueue(Hub& hub, Layer layer);

    /// Brings a toast that the queue shows itself back above a modal pop-up.
    void renew();
    /// Places the toast on screen; nothing without one.
    void updatePosition();

    /// True while the toast on screen is shown by the queue itself.
    bool ownLayer() const { return ownLayer_; }

signals:
    /// The toast the queue shows itself is to be raised above the rest.
    void renewed();

protected:
    std::shared_ptr<GroupPopUpSmall> make(
        const QString& image, const QString& label, GroupPopUpSmall::Callback onClick, const QString& sound);

private:
    void preparing(PopUp& toast) override;
    void presented(PopUp& toast) override;
    void leaving(const std::shared_ptr<PopUp>& toast) override;
    bool showHook(const std::shared_ptr<PopUp>& toast);
    bool removeHook(const std::shared_ptr<PopUp>& toast);
    bool placeHook(const std::shared_ptr<PopUp>& toast);

    Layer layer_;
    bool ownLayer_ = false;
};

/// Layer 1: notices of the chips economy. Its toast follows the global state between
/// its place in the game and in the lobby.
class SPopUpsSmall : public ToastQueue {
    Q_OBJECT
    TESSELO_SERVICE(SPopUpsSmall)
public:
    explicit SPopUpsSmall(Hub& hub);

    /// A new toast, queued; it closes itself 10 s after it shows.
    std::shared_ptr<GroupPopUpSmall> small(const QString& image = {}, const QString& label = {},
        GroupPopUpSmall::Callback onClick = {}, const QString& sound = {});
};

/// Layer 2: duel challenges that arrive while the player is busy.
class SPopUpsSmall2 : public ToastQueue {
    Q_OBJECT
    TESSELO_SERVICE(SPopUpsSmall2)
public:
    explicit SPopUpsSmall2(Hub& hub);

    /// A new toast, queued; timeToClose 0 keeps it until it is tapped or removed.
    std::shared_ptr<GroupPopUpSmall> small(const QString& image = {}, const QString& label = {},
        GroupPopUpSmall::Callback onClick = {}, const QString& sound = {},
        double timeToClose = GroupPopUpSmall::defaultTimeToClose);
};
