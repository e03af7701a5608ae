/*
 * Rebuilds the shop's catalogue from "setProducts" messages and runs the shop around it: opening
 * the screen, listing gift recipients, buying and announcing purchases. deserialize works out pack
 * prices and bonuses on a JSON copy first, because Product takes its bonus figures only at
 * construction, and then spreads the finished products over the lists. Purchases are announced
 * only when "chipsPurchased" or "vipPurchased" arrives, not by buy() itself.
 */
#include "services/economy/SProducts.h"

#include "core/AppHost.h"
#include "core/link/Payload.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SNotifications.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"
#include "services/tops/SFriends.h"
#include "services/tops/TopItem.h"

#include <QJsonObject>

#include <algorithm>
#include <stdexcept>

namespace {

// Tells packs apart while the entries are still raw JSON, before any Product exists.
bool isChipPack(const QJsonValue& entry)
{
    return payload::toInt32(payload::field(entry, "type")) == Product::chipPack;
}

} // namespace

SProducts::SProducts(Hub& hub)
    : hub_(hub)
    , acTopItems_(std::make_shared<ObservableList<TopItem>>())
{
    connect(&SPopUps::getInstance(), &SPopUps::shopRequested, this, [this](int tab) { showShop(tab); });
    SSocketHTTP& server = link();
    server.addEventListener(QStringLiteral("setProducts"), this, [this](const SocketEvent& message) {
        // A message with an error leaves the present catalogue in place.
        if (!message.error)
            deserialize(message.params.toArray());
    });
    server.addEventListener(QStringLiteral("chipsPurchased"), this,
        [this](const SocketEvent& message) { onPurchased(message, CC::getInstance().MCChipIcon); });
    server.addEventListener(QStringLiteral("vipPurchased"), this,
        [this](const SocketEvent& message) { onPurchased(message, CC::getInstance().MCVipBigger); });
}

SProducts::~SProducts() = default;

void SProducts::setSelectedIndexTab(int tab)
{
    assign(selectedIndexTab_, tab, this, &SProducts::selectedIndexTabChanged);
}

void SProducts::deserialize(const QJsonArray& products)
{
    using namespace payload;
    acAll_.clear();
    acChips_.clear();
    acVIP_.clear();
    acGift_.clear();

    // Chip packs are priced in thousandths of the money; wherever a pack stands in the
    // catalogue its price is converted, and the smallest pack is the rate that the
    // others' bonus is measured against.
    QJsonArray entries = products;
    struct Pack {
        int index;
        double count;
        double price;
    };
    std::vector<Pack> packs;
    for (int i = 0; i < entries.size(); ++i) {
        if (!isChipPack(entries[i]))
            continue;
        // toObject gives a copy, so the changed object has to be written back at its index.
        QJsonObject object = entries[i].toObject();
        const double price = hub_.app().getProductPrice(toReal(object.value("price")));
        object.insert("price", price);
        entries[i] = object;
        packs.push_back({i, toReal(object.value("count")), price});
    }
    if (!packs.empty()) {
        // Only this helper list is sorted; index leads back to each pack's entry, so the catalogue
        // keeps its order. Among equally small packs the stable sort makes the earliest one the
        // base.
        std::stable_sort(
            packs.begin(), packs.end(), [](const Pack& a, const Pack& b) { return a.count < b.count; });
        const Pack base = packs.front();
        for (const Pack& pack : packs) {
            // The bonus is what a pack gives beyond the base rate. With a base of 100 chips for 2,
            // a pack of 600 for 10 has 600 - 10 / 2 * 100 = 100 extra. Its percent is measured
            // against its own count, 100 / 600, which Product turns into 16. The base itself gets
            // 0.
            const double bonus = pack.count - pack.price / base.price * base.count;
            QJsonObject object = entries[pack.index].toObject();
            object.insert("chipsBonus", bonus);
            object.insert("percent", bonus / pack.count);
            entries[pack.index] = object;
        }
    }

    for (const QJsonValue& entry : entries) {
        auto product = std::make_shared<Product>(entry);
        // For chip packs this is the converted price, for the other types the price as sent. An
        // entry below 1 joins no list, so getProductById cannot find it either.
        if (product->price() < 1)
            continue;
        acAll_.append(product);
        switch (product->type()) {
        case Product::chipPack:
            // Packs beyond the limit stay in acAll_ and can still be found by id, but do not count
            // towards maxPercent_.
            if (acChips_.count() < chipsShown)
                acChips_.append(product);
            break;
        case Product::vipStatus:
            acVIP_.append(product);
            // Money prices come in thousandths; a VIP price in chips is a count of chips.
            if (product->currency() != Product::chips)
                product->setPrice(hub_.app().getProductPrice(product->price()));
            break;
        case Product::gift:
            acGift_.append(product);
            break;
        default:
            break;
        }
    }

    // Starting from 0 keeps the figure from going negative when every pack shown is worse than the
    // base.
    int most = 0;
    for (const auto& pack : acChips_)
        most = std::max(most, int(pack->percent()));
    assign(maxPercent_, acChips_.empty() ? 0 : most, this, &SProducts::maxPercentChanged);
}

std::shared_ptr<Product> SProducts::getProductById(qint32 id) const
{
    return acAll_.find([id](const Product& product) { return product.id() == id; });
}

void SProducts::buy(const Product& product)
{
    // True ends the purchase here, so the server call below is never made on top of the
    // application's own.
    if (hub_.app().buy(product.id()))
        return;
    // Without the application's own entry the catalogue calls the server itself, for
    // the same products only.
    if (product.currency() == Product::chips)
        link().call(QStringLiteral("buy"), {product.id()});
}

void SProducts::showShop(int tab, const std::shared_ptr<UserInfoKobb>& user)
{
    // Refused before anything changes: the tab and the recipients stay as they were.
    if (tab > giftsTab)
        throw std::invalid_argument("SProducts.showShop(); tabIndex > 2; tabIndex : " + std::to_string(tab));
    if (tab != keepTab)
        setSelectedIndexTab(tab);
    // The recipients first: the new screen starts with the slot chosen for it.
    prepareRecipients(user);
    const PopUpClass& shop = CC::getInstance().GroupShop;
    // The tab and the recipients are already updated at this point, even if no shop class is
    // registered and no screen opens.
    std::shared_ptr<PopUp> screen = shop ? shop.make() : nullptr;
    if (!screen)
        return;
    // Without a root screen (tests of the queue alone) the shop shows in the queue.
    if (!hub_.app().showShop(screen))
        SPopUps::getInstance().push(std::move(screen));
}

// Another player passed in becomes the only filled slot and is preselected. With no user, or with
// the own player, the friends fill the slots and nothing is selected.
void SProducts::prepareRecipients(const std::shared_ptr<UserInfoKobb>& user)
{
    const double ownUid = SLobby::getInstance().userInfo().uid();
    std::vector<std::shared_ptr<TopItem>> recipients;
    std::shared_ptr<TopItem> selected;
    if (user && user->uid() != ownUid) {
        auto chosen = std::make_shared<TopItem>();
        chosen->setPlayer(user, user->vip());
        recipients.push_back(chosen);
        selected = chosen;
    } else {
        // The friends' rows are shared, not copied, so a change to a row shows in both lists. Rows
        // without a player and the own row are left out.
        for (const auto& row : SFriends::getInstance().acItems()) {
            if (row->userInfo() && row->userInfo()->uid() != ownUid)
                recipients.push_back(row);
        }
    }
    // Empty slots fill the list up to USERS_GIFTS; a longer list of friends is not cut.
    while (int(recipients.size()) < USERS_GIFTS)
        recipients.push_back(std::make_shared<TopItem>());
    auto list = std::make_shared<ObservableList<TopItem>>();
    list->replaceAll(std::move(recipients));
    // The former list stays alive until the views that showed it have let go of it.
    std::shared_ptr<ObservableList<TopItem>> former = std::exchange(acTopItems_, std::move(list));
    // Set before the signal goes out, so whoever reacts to it reads the new list together with its
    // selection.
    selectedTopItem_ = std::move(selected);
    emit acTopItemsChanged();
    // The callback does nothing; its captured pointer is what holds the former list until the
    // clock lets go of it.
    hub_.clock().after(0ms, this, [former] {});
}

// Announces a finished purchase in a dialog; chips and VIP differ only in the icon.
void SProducts::onPurchased(const SocketEvent& message, const QString& icon)
{
    using namespace payload;
    if (message.error)
        return;
    const qint32 id = toInt32(message.param(0));
    if (!SNotifications::getInstance().show(id))
        return;
    SLocals& texts = SLocals::getInstance();
    // The product's description is JSON text from which the texts service picks one; without a
    // result the placeholder is filled with nothing.
    const QString description = texts.getFromJSON(toText(message.param(5))).value_or(QString());
    const QString text
        = fillPlaceholders(texts.text("popUpPurchaseText"), {{QStringLiteral("_product"), description}});
    DialogOptions options;
    options.title = texts.text("popUpPurchaseTitle");
    options.labelOk = texts.text("buttonOk");
    options.imageLeft = icon;
    // The id travels with the dialog and is not confirmed here.
    options.notificationId = id;
    SPopUps::getInstance().dialog(CC::getInstance().GroupPopUp, text, std::move(options));
}
