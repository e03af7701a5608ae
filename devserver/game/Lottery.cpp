/*
 * Plays a lottery in which the number of doubles among the drawn tiles sets the prize. Paid and
 * free plays share play and differ in what they cost: chips or one of the free plays counted in
 * freePlays_. A login announces the prizes and the free plays left.
 */
#include "game/Lottery.h"

#include "game/Lobby.h"
#include "game/Tiles.h"

#include <algorithm>

namespace devserver {

namespace {

constexpr int notEnoughChips = 201;
constexpr int noFreePlay = 403;

} // namespace

Lottery::Lottery(Dispatcher& dispatcher, World& world)
    : world_(world)
{
    dispatcher.on(QStringLiteral("playLottery"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray&) { return play(*context.player, false); });
    dispatcher.on(QStringLiteral("playFreeLottery"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray&) { return play(*context.player, true); });
    dispatcher.after(QStringLiteral("auth"), [this](Context& context, const QJsonArray&, const Reply& reply) {
        if (reply.kind != Reply::Kind::Result || !context.player)
            return;
        // The price, a field the client does not read, then the prizes from one double up.
        QJsonArray announcement{price, 0};
        for (std::size_t doubles = 1; doubles < gains.size(); ++doubles)
            announcement.append(gains[doubles]);
        context.peer.deliver(serverMessage(QStringLiteral("setLottery"), announcement));
        context.peer.deliver(
            serverMessage(QStringLiteral("haveFreeLottery"), {freePlays(context.player->id)}));
    });
}

int Lottery::freePlays(qint64 playerId) const
{
    // A player without an entry has not played yet; looking up with find keeps this from adding
    // one.
    const auto found = freePlays_.find(playerId);
    return found == freePlays_.end() ? freePlaysAtFirst : found->second;
}

Reply Lottery::play(Player& player, bool free)
{
    int left = freePlays(player.id);
    if (free) {
        if (left <= 0)
            return Reply::fail(noFreePlay, QStringLiteral("NoFreeLottery"));
        --left;
    } else if (player.money < price) {
        return Reply::fail(notEnoughChips, QStringLiteral("NotEnoughMoney"));
    }
    // Both refusals return before this point, so a refused play changes nothing. A paid play
    // stores the count unchanged.
    freePlays_[player.id] = left;

    const TileSet set = shuffledSet(world_.lotteryDeals);
    const std::vector<Tile> tiles(set.begin(), set.begin() + drawn);
    const auto doubles
        = std::size_t(std::count_if(tiles.begin(), tiles.end(), [](const Tile& t) { return t.isDouble(); }));
    // The count of doubles is the index, so gains needs an entry for every count the draw can
    // give, zero included.
    const double prize = gains[doubles];
    // Price and prize are settled in one step: at a price of 100, a prize of 250 adds 150, or 250
    // when free. The balance message below has to come after it.
    player.money += prize - (free ? 0 : price);
    world_.sessions.send(player.id, LobbyNews::moneyMessage(player));
    qInfo("lottery: player %lld found %zu doubles for %g chips, balance %g",
        static_cast<long long>(player.id), doubles, prize, player.money);
    return Reply::ok(QJsonObject{{"tiles", toJson(tiles)}, {"money", prize}, {"free", left}});
}

} // namespace devserver
