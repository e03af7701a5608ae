/*
 * Turns the catalogue into requests that move chips, VIP time and gifts between players. The
 * constructor hooks the handlers into the dispatcher; buy() and gift() look the product up with
 * product(), make all their checks, and only then change the players and send the news through
 * world_.sessions. A refused request therefore changes nothing. Both draw notice ids from
 * lastNotice_, one count for all players.
 */
#include "game/Shop.h"

#include "game/Lobby.h"
#include "game/Protocol.h"

#include <cmath>

namespace devserver {

namespace {

const QString dateFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");

constexpr int chipPack = 1;
constexpr int vipStatus = 2;
constexpr int giftType = 3;
constexpr int inChips = 1;

} // namespace

Shop::Shop(Dispatcher& dispatcher, World& world)
    : world_(world)
{
    dispatcher.after(QStringLiteral("auth"), [this](Context& context, const QJsonArray&, const Reply& reply) {
        // Sent to the peer that logged in and not through sessions, which would reach the player's
        // other sockets too.
        if (reply.kind == Reply::Kind::Result && context.player)
            context.peer.deliver(serverMessage(QStringLiteral("setProducts"), world_.economy.products));
    });
    dispatcher.on(QStringLiteral("buy"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray& params) { return buy(context, params); });
    dispatcher.on(QStringLiteral("makeGift"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray& params) { return gift(context, params, false); });
    dispatcher.on(QStringLiteral("makeFreeGift"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray& params) { return gift(context, params, true); });
}

// Walks the catalogue in order, so the first of two entries with one id wins. The callers turn a
// missing or non-numeric id into -1, because 0 would match an entry that has no id.
QJsonObject Shop::product(qint32 id) const
{
    for (const QJsonValue& entry : world_.economy.products) {
        if (entry.toObject().value("id").toInt() == id)
            return entry.toObject();
    }
    return {};
}

Reply Shop::buy(Context& context, const QJsonArray& params)
{
    const QJsonObject item = product(params.at(0).toInt(-1));
    if (item.isEmpty())
        return Reply::fail(unknown, QStringLiteral("no such product"));
    const int type = item.value("type").toInt();
    if (item.value("currency").toInt() != inChips || (type != chipPack && type != vipStatus))
        return Reply::fail(notForSale, QStringLiteral("this product is not sold for chips"));
    Player& player = *context.player;
    const double price = item.value("price").toDouble();
    // A missing price reads as 0 and is refused here, so such an entry cannot be had for nothing.
    if (!(price >= 1) || player.money < price)
        return Reply::fail(notEnoughChips, QStringLiteral("not enough chips"));
    player.money -= price;
    const qint64 id = player.id;
    qInfo("buy: player %lld paid %.0f chips for product %d, balance %.0f", static_cast<long long>(id), price,
        item.value("id").toInt(), player.money);
    world_.sessions.send(id, LobbyNews::moneyMessage(player));
    const QJsonArray notice{
        ++lastNotice_, item.value("id"), price, inChips, item.value("count"), item.value("description")};
    if (type == chipPack) {
        // The balance goes out twice, after the price and after the pack: 500 chips, a price of
        // 100 and a count of 250 show 400, then 650.
        player.money += item.value("count").toDouble();
        world_.sessions.send(id, LobbyNews::moneyMessage(player));
        world_.sessions.send(id, serverMessage(QStringLiteral("chipsPurchased"), notice));
        return Reply::ok(true);
    }
    // VIP's days add to what is left of a running period.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime from = player.isVip() ? player.vipUntil : now;
    // With 3 days left and a count of 30, VIP ends in 33 days; a missing count still gives one
    // day.
    player.vipUntil = from.addDays(std::max(1, item.value("count").toInt()));
    // Filled up and not added to: 1 becomes 3, while 5 stays 5.
    player.freeGifts = std::max(player.freeGifts, vipFreeGifts);
    world_.sessions.send(
        id, serverMessage(QStringLiteral("updateVIP"), {player.vipUntil.toString(dateFormat)}));
    world_.sessions.send(id, serverMessage(QStringLiteral("haveFreeGifts"), {player.freeGifts}));
    world_.sessions.send(id, serverMessage(QStringLiteral("vipPurchased"), notice));
    return Reply::ok(true);
}

Reply Shop::gift(Context& context, const QJsonArray& params, bool free)
{
    const QJsonObject item = product(params.at(0).toInt(-1));
    if (item.isEmpty() || item.value("type").toInt() != giftType)
        return Reply::fail(unknown, QStringLiteral("no such gift"));
    Player& giver = *context.player;
    Player* recipient = world_.players.find(qint64(params.at(1).toDouble()));
    if (!recipient || recipient->id == giver.id || recipient->house)
        return Reply::fail(unknown, QStringLiteral("no such recipient"));
    const double price = item.value("price").toDouble();
    // A free gift uses up one of freeGifts and looks at neither price nor currency; the price
    // still goes into both notices.
    if (free) {
        if (giver.freeGifts <= 0)
            return Reply::fail(notEnoughChips, QStringLiteral("no free gifts left"));
        --giver.freeGifts;
    } else {
        if (item.value("currency").toInt() != inChips)
            return Reply::fail(notForSale, QStringLiteral("this gift is not sold for chips"));
        // Unlike in buy(), a price of 0 passes.
        if (!(price >= 0) || giver.money < price)
            return Reply::fail(notEnoughChips, QStringLiteral("not enough chips"));
        giver.money -= price;
    }
    qInfo("gift: player %lld gave product %d to player %lld%s", static_cast<long long>(giver.id),
        item.value("id").toInt(), static_cast<long long>(recipient->id), free ? " for free" : "");
    const QJsonObject from = LobbyNews::profile(giver);
    const QJsonObject to = LobbyNews::profile(*recipient);
    // Newest first. The giver's name and avatar are stored as they are now, so a later change of
    // profile does not reach old gifts.
    recipient->gifts.prepend(QJsonObject{{"description", item.value("description")},
        {"iconURI", item.value("iconURI")}, {"fromUserId", from.value("id")}, {"name", from.value("name")},
        {"avatarUrl", from.value("avatarUrl")}});
    if (free)
        world_.sessions.send(giver.id, serverMessage(QStringLiteral("haveFreeGifts"), {giver.freeGifts}));
    else
        world_.sessions.send(giver.id, LobbyNews::moneyMessage(giver));
    // Each side's notice takes its own id, and the two differ in layout: here the other player's
    // id, name and avatar follow the product's id, below they close the list.
    world_.sessions.send(recipient->id,
        serverMessage(QStringLiteral("giftReceived"),
            {++lastNotice_, item.value("id"), from.value("id"), from.value("name"), from.value("avatarUrl"),
                price, free, item.value("description"), item.value("iconURI")}));
    world_.sessions.send(giver.id,
        serverMessage(QStringLiteral("giftPresented"),
            {++lastNotice_, item.value("id"), price, free, 0, item.value("description"),
                item.value("iconURI"), to.value("id"), to.value("name"), to.value("avatarUrl")}));
    return Reply::ok(true);
}

} // namespace devserver
