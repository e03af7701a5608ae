/*
 * Shows toasts on two layers, offering each to the application's hook first. If the hook declines,
 * ownLayer_ is set and the queue scales and raises the toast itself. That flag is settled in
 * preparing, read by renew, and decides in leaving whether the hook must take the toast off again.
 * The two services differ in their layer, in the closing time and in following the global state.
 */
#include "core/popups/SPopUpsSmall.h"

#include "core/AppHost.h"
#include "core/global/SGlobal.h"

ToastQueue::ToastQueue(Hub& hub, Layer layer)
    : PopUpQueue(hub, nextToast, nextToast)
    , layer_(layer)
{ }

std::shared_ptr<GroupPopUpSmall> ToastQueue::make(
    const QString& image, const QString& label, GroupPopUpSmall::Callback onClick, const QString& sound)
{
    const PopUpClass& cls = CC::getInstance().GroupPopUpSmall;
    // A null result, from an empty class or a product of another type, falls back to the plain
    // toast.
    auto toast = std::dynamic_pointer_cast<GroupPopUpSmall>(cls ? cls.make() : nullptr);
    if (!toast)
        toast = std::make_shared<GroupPopUpSmall>();
    toast->setImageUri(image);
    // Click handler, sound and label are set only when given, so the toast otherwise keeps its own
    // values; the image is set even when empty.
    if (onClick)
        toast->setOnClick(std::move(onClick));
    if (!sound.isEmpty())
        toast->setSound(sound);
    if (!label.isEmpty())
        toast->setLabel(label);
    return toast;
}

void ToastQueue::preparing(PopUp& toast)
{
    // The base has already made this toast the selected item, so selectedItem() is its shared
    // pointer. The flag must be settled here, because ownLayer is announced through
    // selectedItemChanged, which follows.
    ownLayer_ = !showHook(selectedItem());
    if (ownLayer_)
        toast.setScale(SGlobal::getInstance().scale());
}

void ToastQueue::presented(PopUp& toast)
{
    updatePosition();
    toast.shown();
}

void ToastQueue::leaving(const std::shared_ptr<PopUp>& toast)
{
    if (!ownLayer_)
        removeHook(toast);
    // Reset before the base emits selectedItemChanged, so ownLayer reads false once the toast is
    // gone.
    ownLayer_ = false;
}

void ToastQueue::renew()
{
    // A toast that the hook took is not raised from here; only one shown by the queue itself is.
    if (selectedItem() && ownLayer_)
        emit renewed();
}

void ToastQueue::updatePosition()
{
    // Without a hook the toast keeps its place: this client has no fall-back position.
    if (selectedItem())
        placeHook(selectedItem());
}

bool ToastQueue::showHook(const std::shared_ptr<PopUp>& toast)
{
    AppHost& app = hub_.app();
    return layer_ == Layer::One ? app.showPopUpSmall(toast) : app.showPopUpSmall2(toast);
}

bool ToastQueue::removeHook(const std::shared_ptr<PopUp>& toast)
{
    AppHost& app = hub_.app();
    return layer_ == Layer::One ? app.removePopUpSmall(toast) : app.removePopUpSmall2(toast);
}

bool ToastQueue::placeHook(const std::shared_ptr<PopUp>& toast)
{
    AppHost& app = hub_.app();
    return layer_ == Layer::One ? app.updatePopUpSmallPosition(toast) : app.updatePopUpSmallPosition2(toast);
}

SPopUpsSmall::SPopUpsSmall(Hub& hub)
    : ToastQueue(hub, Layer::One)
{
    connect(&SGlobal::getInstance(), &SGlobal::stateChanged, this, &ToastQueue::updatePosition);
}

std::shared_ptr<GroupPopUpSmall> SPopUpsSmall::small(
    const QString& image, const QString& label, GroupPopUpSmall::Callback onClick, const QString& sound)
{
    auto toast = make(image, label, std::move(onClick), sound);
    push(toast);
    return toast;
}

SPopUpsSmall2::SPopUpsSmall2(Hub& hub)
    : ToastQueue(hub, Layer::Two)
{ }

std::shared_ptr<GroupPopUpSmall> SPopUpsSmall2::small(const QString& image, const QString& label,
    GroupPopUpSmall::Callback onClick, const QString& sound, double timeToClose)
{
    auto toast = make(image, label, std::move(onClick), sound);
    // Set before the push, so the toast has its closing time by the time it is shown.
    toast->setTimeToClose(timeToClose);
    push(toast);
    return toast;
}
