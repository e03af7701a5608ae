/*
 * Routes one JSON request to its registered handler and sends the reply. Amenders may change a
 * successful result before it is sent; followers run after it, so whatever they deliver to the
 * same peer comes behind the reply. Player and reply are handed from one stage to the next, with
 * the player looked up afresh each time.
 */
#include "game/Dispatcher.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace devserver {

void Dispatcher::on(const QString& method, Access access, Handler handler)
{
    methods_.insert(method, Entry{access, std::move(handler)});
}

void Dispatcher::after(const QString& method, Follower follower)
{
    followers_[method].push_back(std::move(follower));
}

void Dispatcher::amend(const QString& method, Amender amender)
{
    amenders_[method].push_back(std::move(amender));
}

// An unknown method gives an empty Handler, which the caller must test before calling.
Dispatcher::Handler Dispatcher::handler(const QString& method) const
{
    const auto found = methods_.constFind(method);
    return found == methods_.constEnd() ? Handler() : found->handler;
}

// False means only that the text was not a JSON object. An unknown method is logged and gives
// true, with no reply.
bool Dispatcher::handle(Peer& peer, const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject request = document.object();
    const QString method = request.value("method").toString();
    const QJsonValue id = request.value("id");
    // Requests without an id expect no answer.
    const bool answers = id.isDouble() && id.toDouble() > 0;

    auto found = methods_.constFind(method);
    if (found == methods_.constEnd()) {
        qInfo("unhandled method \"%s\"", qPrintable(method.left(64)));
        return true;
    }
    Player* player = players_.find(peer.playerId());
    const QJsonArray params = request.value("params").toArray();
    // Lives until the function returns, so it spans the handler, the reply and the followers.
    const Sessions::Hold hold(sessions_);
    Reply reply;
    // A refused request skips the handler and the amenders but still reaches the followers, with a
    // failed reply and perhaps no player; that is why Banners and Bonuses test both.
    if (found->access == Access::Player && !player) {
        reply = Reply::fail(ErrorCode::UnknownToken, incorrectAuthToken);
    } else {
        Context context{peer, player};
        reply = found->handler(context, params);
        const auto amenders = amenders_.constFind(method);
        if (reply.kind == Reply::Kind::Result && amenders != amenders_.constEnd()) {
            // Looked up again because the handler may have bound the peer to a player, as a login
            // does.
            Context now{peer, players_.find(peer.playerId())};
            for (const Amender& amender : *amenders)
                amender(now, params, reply);
        }
    }
    if (answers && reply.kind != Reply::Kind::None)
        peer.deliver(replyEnvelope(id, reply));
    // A login has just bound the peer to its player: followers see who it is now.
    const auto followers = followers_.constFind(method);
    if (followers != followers_.constEnd()) {
        Context now{peer, players_.find(peer.playerId())};
        for (const Follower& follower : *followers)
            follower(now, params, reply);
    }
    return true;
}

} // namespace devserver
