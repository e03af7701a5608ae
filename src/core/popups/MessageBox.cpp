#include "core/popups/MessageBox.h"

#include "core/AppHost.h"
#include "core/Hub.h"
#include "core/popups/SNotifications.h"
#include "core/popups/SPopUps.h"
#include "core/sounds/SSounds.h"

#include <cmath>
#include <stdexcept>

MessageBox::MessageBox(QObject* parent)
    : PopUp(parent)
{ }

MessageBox::~MessageBox()
{
    if (Hub::isRunning())
        Hub::running().clock().cancel(selfClose_);
}

void MessageBox::ok()
{
    // The callback runs while the box is still on screen and queued, so that what it
    // pushes waits behind the box.
    if (auto f = std::exchange(onOk_, nullptr))
        f();
    SSounds::getInstance().play(QStringLiteral("click"));
    close();
}

void MessageBox::cancel()
{
    if (auto f = std::exchange(onCancel_, nullptr))
        f();
    SSounds::getInstance().play(QStringLiteral("clickCancel"));
    close();
}

void MessageBox::tapBody()
{
    if (!Hub::running().app().isMobile() || labelOk_.isEmpty() || !labelCancel_.isEmpty())
        return;
    // A tap that fails leaves the box open with its OK still to come; the failure goes
    // to the log and no further.
    Callback kept = onOk_;
    try {
        ok();
    } catch (const std::exception& e) {
        onOk_ = kept;
        Hub::running().clock().reportError(
            QStringLiteral("MessageBox; tapBody"), QString::fromUtf8(e.what()));
    } catch (...) {
        onOk_ = kept;
        Hub::running().clock().reportError(
            QStringLiteral("MessageBox; tapBody"), QStringLiteral("unknown error"));
    }
}

void MessageBox::key(int charCode)
{
    if (charCode == enterKey)
        ok();
    else if (charCode == escapeKey)
        cancel();
}

void MessageBox::shown()
{
    if (closeTime_ <= 0)
        return;
    Clock& clock = Hub::running().clock();
    clock.cancel(selfClose_);
    selfClose_ = clock.after(Clock::Ms(std::llround(closeTime_ * 1000)), this, [this] { close(); });
}

void MessageBox::close()
{
    Hub::running().clock().cancel(selfClose_);
    if (auto f = std::exchange(onClose_, nullptr))
        f();
    if (notificationId_ >= 0)
        SNotifications::getInstance().confirm(notificationId_);
    SPopUps::getInstance().remove(this);
}

void GroupPopUp::shown()
{
    MessageBox::shown();
    shownTitle_ = title();
    shownText_ = text();
    shownLabelOk_ = labelOk();
    shownLabelCancel_ = labelCancel();
    shownClose_ = showClose();
    emit shownChanged();
}
