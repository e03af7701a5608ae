#include "screens/shop/GBannerVIP.h"

#include "core/Hub.h"
#include "core/popups/MessageBox.h"
#include "core/popups/SPopUps.h"
#include "core/sounds/SSounds.h"
#include "services/economy/SProducts.h"

template <class F> void GBannerVIP::action(const char* where, F&& body)
{
    // Once closed it answers nothing: a second tap on the way out opens no second shop.
    if (closed_)
        return;
    guarded(Hub::running().clock(), where, std::forward<F>(body));
}

void GBannerVIP::close()
{
    if (std::exchange(closed_, true))
        return;
    SPopUps::getInstance().remove(this);
}

void GBannerVIP::onClickOk()
{
    action("GBannerVIP.onClickOk", [this] {
        SSounds::getInstance().play(QStringLiteral("click"));
        SProducts::getInstance().showShop(SProducts::vipTab);
        close();
    });
}

void GBannerVIP::onClickClose()
{
    action("GBannerVIP.onClickClose", [this] {
        SSounds::getInstance().play(QStringLiteral("clickCancel"));
        close();
    });
}

void GBannerVIP::key(int code)
{
    if (code == MessageBox::enterKey)
        onClickOk();
    else if (code == MessageBox::escapeKey)
        onClickClose();
}
