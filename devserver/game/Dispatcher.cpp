#include "game/Dispatcher.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace devserver {

void Dispatcher::on(const QString& method, Access access, Handler handler)
{
    methods_.insert(method, Entry{access, std::move(handler)});
}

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
    Reply reply;
    if (found->access == Access::Player && !player) {
        reply = Reply::fail(ErrorCode::UnknownToken, incorrectAuthToken);
    } else {
        Context context{peer, player};
        reply = found->handler(context, request.value("params").toArray());
    }
    if (answers && reply.kind != Reply::Kind::None)
        peer.deliver(replyEnvelope(id, reply));
    return true;
}

} // namespace devserver
