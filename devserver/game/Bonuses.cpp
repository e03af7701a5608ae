/*
 * Pays and announces bonuses at two moments: after a successful "auth", through a dispatcher
 * follower, and after a finished game, through the referee's callback. Both compare today's day
 * number with the one kept in the player's Visits, so a second login or game on the same day
 * repeats no daily bonus.
 */
#include "game/Bonuses.h"

#include "game/Lobby.h"
#include "game/Protocol.h"
#include "game/Referee.h"

#include <QDateTime>
#include <QJsonObject>

#include <algorithm>

namespace devserver {

Bonuses::Bonuses(Dispatcher& dispatcher, World& world, Referee& referee, std::chrono::seconds dayLength)
    : world_(world)
    , dayLength_(std::max(dayLength, std::chrono::seconds(1)))
{
    dispatcher.after(QStringLiteral("auth"), [this](Context& context, const QJsonArray&, const Reply& reply) {
        if (reply.kind == Reply::Kind::Result && context.player)
            afterLogin(context);
    });
    // The callback has one slot, so the earlier one is captured and run first; plain assignment
    // would silence it.
    referee.finished = [this, before = std::move(referee.finished)](const Game& game) {
        if (before)
            before(game);
        afterGame(game);
    };
}

// With days of 10 s, 25,000 ms after the epoch is day 2. The constructor's minimum of 1 s keeps
// the divisor above 0.
qint64 Bonuses::today() const
{
    return QDateTime::currentMSecsSinceEpoch() / std::chrono::milliseconds(dayLength_).count();
}

QJsonObject Bonuses::notice(const QString& method, QJsonArray rest)
{
    rest.prepend(++lastNotificationId_);
    return serverMessage(method, rest);
}

void Bonuses::afterLogin(Context& context)
{
    Player& player = *context.player;
    if (player.house)
        return;
    const QJsonObject& section = world_.economy.bonuses;
    const qint64 now = today();
    // Must be asked before visits_[player.id] below, which creates the entry.
    const bool firstLogin = !visits_.count(player.id);
    Visits& visits = visits_[player.id];
    if (visits.lastDay == now)
        return;
    // A Visits made by afterGame still has lastDay at -1, which must not count as the day before
    // day 0.
    const bool nextDay = visits.lastDay >= 0 && visits.lastDay + 1 == now;
    visits.lastDay = now;
    if (firstLogin) {
        context.peer.deliver(notice(QStringLiteral("registrationBonus")));
    } else {
        const QJsonArray chips = section.value("chips").toArray();
        const QJsonArray lottery = section.value("lottery").toArray();
        // Past the ladder's top a player stays on its last day.
        visits.step = nextDay ? std::min<int>(visits.step + 1, int(chips.size())) : 1;
        // With chips listed, step lies from 1 to their number, so step - 1 is a valid index. On a
        // ladder of 5, the day after step 5 gives min(6, 5) = 5.
        if (!chips.isEmpty() && chips.size() == lottery.size()) {
            player.money += chips.at(visits.step - 1).toDouble();
            context.peer.deliver(LobbyNews::moneyMessage(player));
            context.peer.deliver(
                notice(QStringLiteral("visitBonus"), {0, visits.step, chips, lottery, 0, 0, 0}));
        }
    }
    if (player.isVip()) {
        const QJsonObject vip = section.value("vip").toObject();
        const int freeGifts = vip.value("freeGifts").toInt();
        // Set, not added: unused gifts do not pile up from day to day.
        player.freeGifts = freeGifts;
        context.peer.deliver(
            notice(QStringLiteral("vipBonus"), {0, vip.value("freeGames").toInt(), freeGifts}));
    }
}

void Bonuses::afterGame(const Game& game)
{
    const qint64 now = today();
    for (qint64 playerId : game.players) {
        const Player* player = world_.players.find(playerId);
        if (!player || player->house)
            continue;
        // insert reports true only for a player not yet in the set, hence once per run.
        if (played_.insert(playerId).second)
            world_.sessions.send(playerId, notice(QStringLiteral("firstGamePlayed")));
        Visits& visits = visits_[playerId];
        if (visits.lastGameDay != now) {
            visits.lastGameDay = now;
            world_.sessions.send(playerId, notice(QStringLiteral("firstGamePlayedToday")));
        }
    }
}

} // namespace devserver
