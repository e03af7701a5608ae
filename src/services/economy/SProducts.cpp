#include "services/economy/SProducts.h"

#include "core/AppHost.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/registry/CC.h"

#include <stdexcept>

SProducts::SProducts(Hub& hub)
    : hub_(hub)
{
    connect(&SPopUps::getInstance(), &SPopUps::shopRequested, this, [this](int tab) { showShop(tab); });
    link().addEventListener(
        QStringLiteral("setProducts"), this, [this](const SocketEvent& e) { onSetProducts(e); });
}

void SProducts::onSetProducts(const SocketEvent& message)
{
    using namespace payload;
    if (message.error)
        return;
    products_.clear();
    for (int i = 0; i < size(message.params); ++i) {
        const QJsonValue entry = at(message.params, i);
        products_.push_back(std::make_shared<const Product>(
            Product{toInt32(field(entry, "id")), toInt32(field(entry, "currency"))}));
    }
}

std::shared_ptr<const Product> SProducts::getProductById(qint32 id) const
{
    for (const auto& product : products_) {
        if (product->id == id)
            return product;
    }
    return nullptr;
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
