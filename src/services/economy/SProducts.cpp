#include "services/economy/SProducts.h"

#include "core/AppHost.h"
#include "core/popups/SPopUps.h"
#include "core/registry/CC.h"

#include <stdexcept>

SProducts::SProducts(Hub& hub)
    : hub_(hub)
{
    connect(&SPopUps::getInstance(), &SPopUps::shopRequested, this, [this](int tab) { showShop(tab); });
}

void SProducts::showShop(int tab, const std::shared_ptr<UserInfoKobb>&)
{
    if (tab > giftsTab)
        throw std::invalid_argument("SProducts.showShop(); tabIndex > 2; tabIndex : " + std::to_string(tab));
    if (tab != keepTab)
        assign(selectedTab_, tab, this, &SProducts::selectedTabChanged);
    const PopUpClass& shop = CC::getInstance().GroupShop;
    if (!shop)
        return;
    std::shared_ptr<PopUp> screen = shop.make();
    if (!hub_.app().showShop(screen))
        SPopUps::getInstance().push(std::move(screen));
}
