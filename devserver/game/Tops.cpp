/*
 * Ranks players by balance, by rating and by fed scores, and keeps the clients' copies of those
 * boards current. A ranking is computed afresh on each call, cut to the rows a client keeps and
 * compared with the rows last sent, one baseline shared by all clients. A login gets whole boards,
 * while finished games and added scores go through refresh, which sends differences. Friends'
 * lists use the same row format but are sent whole.
 */
#include "game/Tops.h"

#include "game/Lobby.h"
#include "game/Protocol.h"
#include "game/Referee.h"

#include <QJsonObject>

#include <algorithm>

namespace devserver {

// The callbacks registered here capture this and are not withdrawn, so the object must live as
// long as the dispatcher and the referee may call them.
Tops::Tops(Dispatcher& dispatcher, World& world, Referee& referee)
    : dispatcher_(dispatcher)
    , world_(world)
{
    dispatcher.after(QStringLiteral("auth"), [this](Context& context, const QJsonArray&, const Reply& reply) {
        if (reply.kind == Reply::Kind::Result && context.player)
            afterLogin(context);
    });
    dispatcher.on(QStringLiteral("updateSocialFriends"), Dispatcher::Access::Player,
        [this](Context& context, const QJsonArray& params) {
            QStringList ids;
            // Each request replaces the earlier list. Values that are not strings and empty ids
            // are dropped, since an empty social id marks a guest.
            for (const QJsonValue& id : params) {
                if (id.isString() && !id.toString().isEmpty())
                    ids.append(id.toString());
            }
            // A guest has no friends, whatever the client names.
            if (context.player->socialId.isEmpty())
                ids.clear();
            friends_[context.player->id] = ids;
            context.peer.deliver(serverMessage(QStringLiteral("setFriends"), friendsOf(context.player->id)));
            return Reply::ok(true);
        });
    // After the tables and the counts have heard of the game.
    referee.finished = [this, before = std::move(referee.finished)](const Game& game) {
        // The handler installed earlier was moved into this closure, so it runs only because it is
        // called here.
        if (before)
            before(game);
        afterGame(game);
    };
}

std::vector<Tops::Standing> Tops::ranking(qint32 boardId) const
{
    std::vector<Standing> out;
    // The two built-in boards are read from the players themselves; any other id is looked up
    // among the fed boards, and an unknown one gives an empty ranking.
    if (boardId == richestId || boardId == eloId) {
        for (const auto& [id, player] : world_.players.all()) {
            const double score = boardId == richestId ? player.money : double(player.elo);
            if (score > 0)
                out.push_back({id, score});
        }
    } else if (auto board = fed_.find(boardId); board != fed_.end()) {
        for (const auto& [id, score] : board->second) {
            if (score > 0)
                out.push_back({id, score});
        }
    }
    // Equal scores go by the lower id. Without that rule their order would be unspecified, and
    // tied players could swap places between two calls and be sent as changes.
    std::sort(out.begin(), out.end(), [](const Standing& a, const Standing& b) {
        return a.score != b.score ? a.score > b.score : a.playerId < b.playerId;
    });
    return out;
}

QJsonArray Tops::rowsOf(const std::vector<Standing>& ranking) const
{
    QJsonArray rows;
    for (std::size_t i = 0; i < ranking.size() && i < std::size_t(length); ++i) {
        const Player* player = world_.players.find(ranking[i].playerId);
        if (!player)
            continue;
        QJsonObject row = LobbyNews::seatProfile(*player);
        row.insert(QStringLiteral("online"), world_.sessions.isOnline(player->id));
        // The score travels as "money" on every board, so on the rating board this field holds the
        // rating.
        row.insert(QStringLiteral("money"), ranking[i].score);
        row.insert(QStringLiteral("place"), int(i) + 1);
        rows.append(row);
    }
    return rows;
}

std::vector<qint32> Tops::boardIds() const
{
    std::vector<qint32> ids{richestId, eloId};
    for (const auto& [id, scores] : fed_)
        ids.push_back(id);
    return ids;
}

QJsonArray Tops::rows(qint32 boardId) const
{
    auto it = sent_.find(boardId);
    // A board that has not been sent yet is computed for this call and not stored.
    return it == sent_.end() ? rowsOf(ranking(boardId)) : it->second;
}

QJsonArray Tops::ranksOf(qint64 playerId) const
{
    QJsonArray ranks;
    for (qint32 boardId : boardIds()) {
        // This is the whole ranking, not the 30 rows sent, so a player in place 45 still learns
        // that place.
        const std::vector<Standing> board = ranking(boardId);
        for (std::size_t i = 0; i < board.size(); ++i) {
            if (board[i].playerId == playerId)
                ranks.append(QJsonObject{{"id", boardId}, {"money", board[i].score}, {"place", int(i) + 1}});
        }
    }
    return ranks;
}

QJsonArray Tops::friendsOf(qint64 playerId) const
{
    auto named = friends_.find(playerId);
    if (named == friends_.end() || named->second.isEmpty())
        return {};
    std::vector<Standing> friends;
    for (const auto& [id, player] : world_.players.all()) {
        // Friends without a positive balance are left out, and places count among the friends
        // only.
        if (!player.socialId.isEmpty() && named->second.contains(player.socialId) && player.money > 0)
            friends.push_back({id, player.money});
    }
    std::sort(friends.begin(), friends.end(), [](const Standing& a, const Standing& b) {
        return a.score != b.score ? a.score > b.score : a.playerId < b.playerId;
    });
    return rowsOf(friends);
}

void Tops::afterLogin(Context& context)
{
    // Straight to the peer that logged in, after its reply, as the lobby's news goes.
    Player& player = *context.player;
    for (qint32 boardId : boardIds()) {
        // The login gets the rows last sent, even if the ranking has moved since. Storing fresh
        // rows here would shift the shared baseline, and clients already online would never be
        // sent the difference.
        const QJsonArray board = rows(boardId);
        sent_[boardId] = board;
        QJsonArray params{boardId};
        for (const QJsonValue& row : board)
            params.append(row);
        context.peer.deliver(serverMessage(QStringLiteral("setTop"), params));
    }
    // The lobby's news carries the own rating's place; the places on every board are
    // kept so that a move among them is told.
    std::map<qint32, int>& told = places_[player.id];
    for (const QJsonValue& rank : ranksOf(player.id))
        told[qint32(rank[QStringLiteral("id")].toInt())] = rank[QStringLiteral("place")].toInt();
    // A guest's list is settled at once; a social player's follows when the client names the
    // friends.
    if (player.socialId.isEmpty())
        context.peer.deliver(serverMessage(QStringLiteral("setFriends"), {}));
}

void Tops::afterGame(const Game& game)
{
    // Only the built-in boards follow from the players' data; fed boards are refreshed by
    // addScore.
    refresh(richestId);
    refresh(eloId);
    for (qint64 playerId : game.players)
        tellFriends(playerId);
}

void Tops::addScore(qint32 boardId, qint64 playerId, double points)
{
    // The built-in ids are refused because their scores are not kept in fed_. Points may be
    // negative: 1000 followed by -1000 leaves a total of 0, which takes the player off the
    // ranking.
    if (boardId == richestId || boardId == eloId || !world_.players.find(playerId))
        return;
    fed_[boardId][playerId] += points;
    refresh(boardId);
}

void Tops::removeBoard(qint32 boardId)
{
    if (fed_.erase(boardId) == 0)
        return;
    // The baseline and the told places go too, so that a later board with the same id starts
    // afresh.
    sent_.erase(boardId);
    for (auto& [playerId, told] : places_)
        told.erase(boardId);
    // An id without rows means removal here; refresh never sends that form.
    for (qint64 playerId : world_.sessions.online())
        world_.sessions.send(playerId, serverMessage(QStringLiteral("updateTop"), {boardId}));
}

void Tops::refresh(qint32 boardId)
{
    const std::vector<Standing> board = ranking(boardId);
    const QJsonArray now = rowsOf(board);
    const QJsonArray before = sent_[boardId];
    QJsonArray params{boardId};
    // Rows are compared by position. If A, B, C becomes A, C, then C is sent for place 2 and an
    // empty row with id 0 for place 3. The online flag and profile fields are part of a row, so a
    // change in them is sent as well.
    for (qsizetype i = 0; i < std::max(now.size(), before.size()); ++i) {
        if (i < now.size() && (i >= before.size() || now.at(i) != before.at(i)))
            params.append(now.at(i));
        else if (i >= now.size())
            // A place that nobody holds any more.
            params.append(QJsonObject{{"id", 0}, {"money", 0}, {"place", int(i) + 1}});
    }
    sent_[boardId] = now;
    const std::vector<qint64> online = world_.sessions.online();
    // The board id is the first element, so a size of 1 means that no row changed.
    if (params.size() > 1) {
        for (qint64 playerId : online)
            world_.sessions.send(playerId, serverMessage(QStringLiteral("updateTop"), params));
    }
    for (std::size_t i = 0; i < board.size(); ++i) {
        const qint64 playerId = board[i].playerId;
        const int place = int(i) + 1;
        std::map<qint32, int>& told = places_[playerId];
        auto known = told.find(boardId);
        if (known != told.end() && known->second == place)
            continue;
        // The place is recorded for offline players too; their next login works it out again.
        told[boardId] = place;
        if (std::find(online.begin(), online.end(), playerId) != online.end()) {
            const QJsonObject rank{{"id", boardId}, {"money", board[i].score}, {"place", place}};
            world_.sessions.send(playerId, serverMessage(QStringLiteral("updateMyRanks"), {rank}));
        }
    }
}

void Tops::tellFriends(qint64 playerId)
{
    const Player* player = world_.players.find(playerId);
    if (!player || player->socialId.isEmpty())
        return;
    // Everyone online who named this player among their friends sees the list anew.
    for (const auto& [ownerId, ids] : friends_) {
        // A player's own list shows the player only if the client named that id, but it is still
        // renewed after the player's own game.
        if ((ownerId == playerId || ids.contains(player->socialId)) && world_.sessions.isOnline(ownerId))
            world_.sessions.send(ownerId, serverMessage(QStringLiteral("setFriends"), friendsOf(ownerId)));
    }
}

} // namespace devserver
