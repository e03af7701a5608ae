#include "core/popups/SPopUps.h"

#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"

SPopUps::SPopUps(Hub& hub)
    : hub_(hub)
{ }

SPopUps::~SPopUps() { hub_.clock().cancel(next_); }

std::shared_ptr<PopUp> SPopUps::push(std::shared_ptr<PopUp> popUp)
{
    if (!popUp)
        return popUp;
    list_.push_back(popUp);
    emit lengthChanged();
    if (!selectedItem_)
        scheduleNext(0ms);
    return popUp;
}

void SPopUps::scheduleNext(Clock::Ms delay)
{
    hub_.clock().cancel(next_);
    next_ = hub_.clock().after(delay, this, [this] {
        if (!list_.empty())
            setSelectedItem(list_.front());
    });
}

void SPopUps::setSelectedItem(const std::shared_ptr<PopUp>& popUp)
{
    if (popUp == selectedItem_)
        return;
    if (selectedItem_)
        takeOut(selectedItem_.get(), true);
    selectedItem_ = popUp;
    emit selectedItemChanged();
    if (!popUp)
        return;
    if (popUp->visible())
        SSounds::getInstance().play(QStringLiteral("popUp"));
    if (auto* box = qobject_cast<MessageBox*>(popUp.get()))
        box->shown();
    emit added();
}

bool SPopUps::takeOut(const PopUp* popUp, bool close)
{
    auto it = std::find_if(list_.begin(), list_.end(), [&](const auto& p) { return p.get() == popUp; });
    if (it == list_.end())
        return false;
    // Held until its close has run; the view lets go of it on a later turn.
    std::shared_ptr<PopUp> kept = *it;
    list_.erase(it);
    if (selectedItem_.get() == popUp) {
        selectedItem_.reset();
        emit selectedItemChanged();
    }
    emit lengthChanged();
    if (close)
        kept->close();
    return true;
}

void SPopUps::remove(const PopUp* popUp, bool close)
{
    if (takeOut(popUp, close))
        scheduleNext(nextAfterRemoval);
}

void SPopUps::removeAll(bool close)
{
    while (!list_.empty())
        takeOut(list_.front().get(), close);
    hub_.clock().cancel(next_);
}

void SPopUps::removeByClass(const PopUpClass& cls)
{
    bool any = false;
    // Closing one may queue others: walk a snapshot.
    const auto snapshot = list_;
    for (const auto& p : snapshot) {
        if (cls.isInstance(p.get()))
            any = takeOut(p.get(), true) || any;
    }
    if (any)
        scheduleNext(nextAfterRemoval);
}

bool SPopUps::hasClass(const PopUpClass& cls) const
{
    return std::any_of(list_.begin(), list_.end(), [&](const auto& p) { return cls.isInstance(p.get()); });
}

std::shared_ptr<MessageBox> SPopUps::dialog(const PopUpClass& cls, const QString& text, DialogOptions options)
{
    std::shared_ptr<PopUp> made = cls ? cls.make() : std::make_shared<MessageBox>();
    auto box = std::dynamic_pointer_cast<MessageBox>(made);
    if (!box)
        box = std::make_shared<MessageBox>();
    SLocals& texts = SLocals::getInstance();
    if (!options.imageLeft.isEmpty())
        box->setImageLeft(options.imageLeft);
    box->setTitle(options.title.isEmpty() ? texts.text("popUpAlertTitle") : options.title);
    box->setText(text);
    box->setLabelOk(options.labelOk.isEmpty() ? texts.text("buttonOk") : options.labelOk);
    box->setNotificationId(options.notificationId);
    box->setLabelCancel(options.labelCancel);
    if (options.onOk)
        box->setOnOk(std::move(options.onOk));
    if (options.onCancel)
        box->setOnCancel(std::move(options.onCancel));
    if (options.closeTime > 0)
        box->setCloseTime(options.closeTime);
    push(box);
    return box;
}
