/*
 * Keeps game counts per player in memory and answers profile requests from them, the player's data
 * and the world's achievements. A record is made when first needed, whether by a login, a game or
 * a lookup, so all access goes through statsOf. Finished games arrive through the referee's
 * callback, behind the handler set earlier.
 */
#include "game/UserInfo.h"

#include "game/Lobby.h"
#include "game/Protocol.h"

#include <QJsonArray>

namespace devserver {

namespace {
constexpr int unknownPlayer = 404;
const QString dateFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");

// A player who has not finished a game has no valid date and gets an empty text.
QString dateText(const QDateTime& at) { return at.isValid() ? at.toUTC().toString(dateFormat) : QString(); }
} // namespace

UserProfiles::UserProfiles(Dispatcher& dispatcher, World& world, Referee& referee, QObject* parent)
    : QObject(parent)
    , world_(world)
{
    dispatcher.on(QStringLiteral("getUserInfo"), Dispatcher::Access::Player,
        [this](Context&, const QJsonArray& params) {
            // JSON numbers are doubles, so ids are exact up to 2^53. A missing parameter reads as
            // 0.
            const Player* player = world_.players.find(qint64(params.at(0).toDouble()));
            if (!player)
                return Reply::fail(unknownPlayer, QStringLiteral("UnknownUser"));
            return Reply::ok(profile(*player));
        });
    dispatcher.after(QStringLiteral("auth"), [this](Context& context, const QJsonArray&, const Reply& reply) {
        // Called for its side effect: the first login stamps the registration time.
        if (reply.kind == Reply::Kind::Result && context.player)
            statsOf(context.player->id);
    });
    // The tables learn of a finished game first; the count follows.
    referee.finished = [this, before = std::move(referee.finished)](const Game& game) {
        if (before)
            before(game);
        record(game);
    };
}

PlayStats& UserProfiles::statsOf(qint64 playerId)
{
    // An existing record is left untouched, and references to it stay valid as others are added.
    auto [at, made] = stats_.try_emplace(playerId);
    if (made)
        at->second.registered = QDateTime::currentDateTimeUtc();
    return at->second;
}

const PlayStats& UserProfiles::stats(qint64 playerId) { return statsOf(playerId); }

void UserProfiles::record(const Game& game)
{
    const auto& outcome = game.match.outcome();
    // Without an outcome, -1 matches no seat: both players are counted a game and lose their
    // winning streak.
    const int winner = outcome ? outcome->winner : -1;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int seat = 0; seat < Match::seats; ++seat) {
        PlayStats& stats = statsOf(game.players[std::size_t(seat)]);
        ++stats.games;
        if (seat == winner) {
            ++stats.wins;
            ++stats.winsInRow;
        } else {
            stats.winsInRow = 0;
        }
        stats.lastPlayed = now;
    }
}

QJsonObject UserProfiles::profile(const Player& player)
{
    const PlayStats& stats = statsOf(player.id);
    QJsonObject reply = LobbyNews::profile(player);
    reply.insert(QStringLiteral("money"), player.money);
    reply.insert(QStringLiteral("vip"), player.isVip());
    reply.insert(QStringLiteral("games"), stats.games);
    reply.insert(QStringLiteral("wins"), stats.wins);
    reply.insert(QStringLiteral("winsInRow"), stats.winsInRow);
    reply.insert(QStringLiteral("registrationTime"), dateText(stats.registered));
    reply.insert(QStringLiteral("lastPlayTime"), dateText(stats.lastPlayed));
    // A lookup with find avoids adding an empty entry for each profile viewed.
    const auto earned = world_.achievements.find(player.id);
    reply.insert(
        QStringLiteral("achievements"), earned == world_.achievements.end() ? QJsonArray() : earned->second);
    reply.insert(QStringLiteral("gifts"), player.gifts);
    return reply;
}

void addUserInfoMethods(Dispatcher& dispatcher, World& world, Referee& referee, QObject* owner)
{
    // The parent deletes the object, so no pointer is kept here.
    new UserProfiles(dispatcher, world, referee, owner);
}

} // namespace devserver
