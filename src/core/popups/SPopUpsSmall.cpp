#include "core/popups/SPopUpsSmall.h"

#include "core/AppHost.h"
#include "core/global/SGlobal.h"

ToastQueue::ToastQueue(Hub& hub, Layer layer)
    : hub_(hub)
    , layer_(layer)
{ }

ToastQueue::~ToastQueue() { hub_.clock().cancel(next_); }

std::shared_ptr<GroupPopUpSmall> ToastQueue::make(
    const QString& image, const QString& label, GroupPopUpSmall::Callback onClick, const QString& sound)
{
    const PopUpClass& cls = CC::getInstance().GroupPopUpSmall;
    auto toast = std::dynamic_pointer_cast<GroupPopUpSmall>(cls ? cls.make() : nullptr);
    if (!toast)
        toast = std::make_shared<GroupPopUpSmall>();
    toast->setImageUri(image);
    if (onClick)
        toast->setOnClick(std::move(onClick));
    if (!sound.isEmpty())
        toast->setSound(sound);
    if (!label.isEmpty())
        toast->setLabel(label);
    return toast;
}

std::shared_ptr<PopUp> ToastQueue::push(std::shared_ptr<PopUp> toast)
{
    if (!toast)
        return toast;
    list_.push_back(toast);
    emit lengthChanged();
    // A burst of pushes onto an empty layer shows its first toast after the last push.
    if (!selectedItem_)
        scheduleNext();
    return toast;
}

void ToastQueue::scheduleNext()
{
    hub_.clock().cancel(next_);
    next_ = hub_.clock().after(nextToast, this, [this] {
        if (!list_.empty())
            setSelectedItem(list_.front());
    });
}

void ToastQueue::setSelectedItem(const std::shared_ptr<PopUp>& toast)
{
    if (toast == selectedItem_)
        return;
    if (selectedItem_)
        takeOut(selectedItem_.get(), true);
    if (toast)
        show(toast);
}

void ToastQueue::show(const std::shared_ptr<PopUp>& toast)
{
    selectedItem_ = toast;
    ownLayer_ = !showHook(toast);
    if (ownLayer_)
        toast->setScale(SGlobal::getInstance().scale());
    emit selectedItemChanged();
    updatePosition();
    toast->shown();
}

bool ToastQueue::takeOut(const PopUp* toast, bool close)
{
    auto it = std::find_if(list_.begin(), list_.end(), [&](const auto& p) { return p.get() == toast; });
    if (it == list_.end())
        return false;
    std::shared_ptr<PopUp> kept = *it;
    list_.erase(it);
    if (selectedItem_ == kept) {
        if (!ownLayer_)
            removeHook(kept);
        selectedItem_.reset();
        ownLayer_ = false;
        emit selectedItemChanged();
        kept->hidden();
    }
    emit lengthChanged();
    // It is in no queue now, so its close only stops its own countdown.
    if (close)
        kept->close();
    releaseLater(hub_.clock(), this, std::move(kept));
    return true;
}

void ToastQueue::remove(const PopUp* toast, bool close)
{
    if (takeOut(toast, close))
        scheduleNext();
}

void ToastQueue::removeAll()
{
    while (!list_.empty())
        takeOut(list_.front().get(), false);
    hub_.clock().cancel(next_);
}

void ToastQueue::removeByClass(const PopUpClass& cls)
{
    bool any = false;
    const auto snapshot = list_;
    for (const auto& t : snapshot) {
        if (cls.isInstance(t.get()))
            any = takeOut(t.get(), true) || any;
    }
    if (any)
        scheduleNext();
}

bool ToastQueue::hasClass(const PopUpClass& cls) const
{
    return std::any_of(list_.begin(), list_.end(), [&](const auto& t) { return cls.isInstance(t.get()); });
}

void ToastQueue::renew()
{
    if (selectedItem_ && ownLayer_)
        emit renewed();
}

void ToastQueue::updatePosition()
{
    // Without a hook the toast keeps its place: this client has no fall-back position.
    if (selectedItem_)
        placeHook(selectedItem_);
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
    toast->setTimeToClose(timeToClose);
    push(toast);
    return toast;
}
