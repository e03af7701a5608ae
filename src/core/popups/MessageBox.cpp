#include "core/popups/MessageBox.h"

#include "core/AppHost.h"
#include "core/Hub.h"
#include "core/popups/SNotifications.h"
#include "core/popups/SPopUps.h"
#include "core/sounds/SSounds.h"

#include <cmath>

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
    // A failing OK leaves the box open, its callback still set.
    Callback kept = onOk_;
    try {
        ok();
    } catch (...) {
        onOk_ = kept;
    }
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
