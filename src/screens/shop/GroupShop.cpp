#include "screens/shop/GroupShop.h"

#include "core/AppHost.h"
#include "core/Hub.h"
#include "core/global/SDate.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/sounds/SSounds.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"
#include "screens/lobby/LobbyHost.h"
#include "services/economy/SProducts.h"
#include "services/tops/TopItem.h"

#include <QLocale>

#include <cmath>

namespace {

/// A buy button's blink is one blink, each row's this much after the row above.
constexpr double blinkStepSeconds = 1.0 / 3;

} // namespace

GroupShop::GroupShop(QObject* parent)
    : PopUp(parent)
{
    SProducts& products = SProducts::getInstance();
    // The slot chosen in advance is the given player's, the first one.
    auto chosenInAdvance = [&products] {
        return products.selectedTopItem() ? products.acTopItems().indexOf(products.selectedTopItem()) : -1;
    };
    selectedRecipient_ = chosenInAdvance();
    connect(&products, &SProducts::acTopItemsChanged, this, [this, chosenInAdvance] {
        selectedRecipient_ = chosenInAdvance();
        emit selectionChanged();
    });
    UserInfoKobb& own = SLobby::getInstance().userInfo();
    connect(&own, &UserInfoKobb::timeVIPChanged, this, &GroupShop::vipTimeTextChanged);
    connect(&own, &UserInfoKobb::vipChanged, this, &GroupShop::vipTimeTextChanged);
    SSocketHTTP& server = link();
    server.addEventListener(
        QStringLiteral("buy"), this, [this](const SocketEvent& reply) { onReply(reply, false); });
    server.addEventListener(
        QStringLiteral("makeGift"), this, [this](const SocketEvent& reply) { onReply(reply, true); });
    server.addEventListener(
        QStringLiteral("makeFreeGift"), this, [this](const SocketEvent& reply) { onReply(reply, false); });
}

GroupShop::~GroupShop() = default;

template <class F> void GroupShop::action(const char* where, F&& body)
{
    if (!closed_)
        guarded(Hub::running().clock(), where, std::forward<F>(body));
}

SProducts* GroupShop::products() const { return &SProducts::getInstance(); }

UserInfoKobb* GroupShop::me() const { return SLobby::getInstance().userInfoObject(); }

QString GroupShop::currencyImage() const { return Hub::running().app().currencyImage(); }

bool GroupShop::canGift() const
{
    SProducts& products = SProducts::getInstance();
    if (selectedGift_ < 0 || selectedGift_ >= products.acGift().count())
        return false;
    if (selectedRecipient_ < 0 || selectedRecipient_ >= products.acTopItems().count())
        return false;
    return products.acTopItems().at(selectedRecipient_)->userInfo() != nullptr;
}

QString GroupShop::vipTimeText() const
{
    const UserInfoKobb& own = SLobby::getInstance().userInfo();
    if (!own.vip())
        return {};
    const QString left = SDate::getInstance().getTotalTimeString(qint64(own.timeVIP()));
    return fillPlaceholders(
        SLocals::getInstance().text("popUpShopVIPTime"), {{QStringLiteral("_time"), left}});
}

QString GroupShop::slotLook(bool hasPlayer)
{
    return hasPlayer ? QStringLiteral("IRShopGiftsUser") : QStringLiteral("IRShopGiftsInvite");
}

QString GroupShop::priceText(double price)
{
    if (!std::isfinite(price))
        return {};
    const QLocale english(QLocale::English);
    if (price == std::trunc(price))
        return english.toString(price, 'f', 0);
    return english.toString(price, 'f', 2);
}

QString GroupShop::amountText(double count)
{
    return std::isfinite(count) ? QLocale(QLocale::English).toString(count, 'f', 0) : QString();
}

QString GroupShop::describe(Product* product)
{
    if (!product)
        return {};
    return SLocals::getInstance().getFromJSON(product->description()).value_or(QString());
}

bool GroupShop::forSale(Product* product) { return product && product->currency() == Product::chips; }

void GroupShop::selectTab(int index)
{
    action("GroupShop.selectTab", [index] {
        SProducts& products = SProducts::getInstance();
        if (index < SProducts::chipsTab || index > SProducts::giftsTab
            || index == products.selectedIndexTab())
            return;
        products.setSelectedIndexTab(index);
        SSounds::getInstance().play(QStringLiteral("click"));
    });
}

void GroupShop::selectRow()
{
    action("GroupShop.selectRow", [] { SSounds::getInstance().play(QStringLiteral("click")); });
}

void GroupShop::buy(Product* product)
{
    action("GroupShop.buy", [product] {
        if (product)
            SProducts::getInstance().buy(*product);
    });
}

void GroupShop::buttonCreated(QObject* button, int index)
{
    action("GroupShop.buttonCreated", [this, button, index] {
        if (button && index >= 0)
            filters_.flashAlpha(button, 1, index * blinkStepSeconds);
    });
}

void GroupShop::choose(int& field, int index, QObject* buttonGift)
{
    if (field == index)
        return;
    field = index;
    emit selectionChanged();
    SSounds::getInstance().play(QStringLiteral("click"));
    const bool enabled = buttonGift && buttonGift->property("enabled").toBool();
    if (enabled)
        filters_.flashSlow(buttonGift);
}

void GroupShop::selectGift(int index, QObject* buttonGift)
{
    action("GroupShop.selectGift", [this, index, buttonGift] { choose(selectedGift_, index, buttonGift); });
}

void GroupShop::selectRecipient(int index, QObject* buttonGift)
{
    action("GroupShop.selectRecipient",
        [this, index, buttonGift] { choose(selectedRecipient_, index, buttonGift); });
}

void GroupShop::makeGift()
{
    action("GroupShop.makeGift", [this] {
        if (!canGift())
            return;
        SProducts& products = SProducts::getInstance();
        const qint32 gift = products.acGift().at(selectedGift_)->id();
        const double recipient = products.acTopItems().at(selectedRecipient_)->userInfo()->uid();
        UserInfoKobb& own = SLobby::getInstance().userInfo();
        // Free gifts go first; the count drops at once and stays so until the server
        // sends a new one.
        if (own.freeGifts() > 0) {
            SSounds::getInstance().play(QStringLiteral("click"));
            own.setFreeGifts(own.freeGifts() - 1);
            link().call(QStringLiteral("makeFreeGift"), {gift, recipient});
            return;
        }
        link().call(QStringLiteral("makeGift"), {gift, recipient});
    });
}

void GroupShop::invite()
{
    action("GroupShop.invite", [this] {
        AppHost& app = Hub::running().app();
        SLocals& texts = SLocals::getInstance();
        const QString title = fillPlaceholders(
            texts.text("socialInviteFriendsTitle"), {{QStringLiteral("_gameName"), app.gameName()}});
        const QString message = texts.text("socialInviteFriendsText");
        close();
        // The invitation's title first, as every other caller hands it.
        app.showInviteFriend(title, message, QString());
    });
}

void GroupShop::onClickClose()
{
    action("GroupShop.onClickClose", [this] {
        SSounds::getInstance().play(QStringLiteral("clickCancel"));
        close();
    });
}

void GroupShop::onReply(const SocketEvent& reply, bool alertOnError)
{
    if (!reply.isReply() || closed_)
        return;
    if (reply.error && alertOnError)
        SPopUps::getInstance().alertAndShop();
    close();
}

void GroupShop::close()
{
    // Emptying the layer closes this screen once more.
    if (std::exchange(closed_, true))
        return;
    SSocketHTTP& server = link();
    for (const char* reply : {"buy", "makeGift", "makeFreeGift"})
        server.removeEventListener(QString::fromLatin1(reply), this);
    if (LobbyHost* host = lobbyHost())
        host->hideShop();
    else
        SPopUps::getInstance().remove(this);
}
