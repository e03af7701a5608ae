/*
 * Serves polling over TLS on the loopback address. serve finds the player by the token in the
 * query, has the dispatcher handle the body, if there is one, with a RequestPeer that collects
 * what is delivered directly, then takes the player's mailbox and merges the two lists into one
 * body of frames. The RequestPeer lasts for that one call; what has to outlast it waits in the
 * mailbox.
 */
#include "transport/PollHost.h"

#include "game/Protocol.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QUrlQuery>

#include <algorithm>
#include <vector>

namespace devserver {

namespace {

constexpr char frameEnd = '\x03';

/// Collects what one request gets: its reply, and messages sent to its player while
/// it is being answered.
class RequestPeer : public Peer {
public:
    Kind kind() const override { return Kind::Poll; }
    void deliver(const QJsonObject& message) override { messages.push_back(message); }

    std::vector<QJsonObject> messages;
};

QByteArray frames(const std::vector<QJsonObject>& messages)
{
    QByteArray out;
    for (const QJsonObject& message : messages)
        out += QJsonDocument(message).toJson(QJsonDocument::Compact) + frameEnd;
    return out;
}

} // namespace

PollHost::PollHost(Dispatcher& dispatcher, World& world, const QSslConfiguration& tls, QObject* parent)
    : QObject(parent)
    , dispatcher_(dispatcher)
    , world_(world)
{
    server_.setSslConfiguration(tls);
    connect(&server_, &QSslServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            new HttpConnection(
                socket, [this](const HttpRequest& request) { return serve(request); }, this);
    });
    connect(&server_, &QSslServer::errorOccurred, this, [](QSslSocket* socket, QAbstractSocket::SocketError) {
        qInfo("https: %s", qPrintable(socket->errorString()));
    });
}

bool PollHost::listen(quint16 port) { return server_.listen(QHostAddress::LocalHost, port); }

HttpResponse PollHost::serve(const HttpRequest& request)
{
    if (request.path() != path)
        return HttpResponse::error(404);
    if (request.method != "POST") {
        HttpResponse refused = HttpResponse::error(405);
        refused.headers.append(qMakePair(QByteArray("Allow"), QByteArray("POST")));
        return refused;
    }
    const QString token = QUrlQuery(QString::fromUtf8(request.query()))
                              .queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
    RequestPeer peer;
    // An unknown token leaves the player id at 0, read below as not logged in.
    if (const Player* player = world_.players.byToken(token))
        peer.setPlayerId(player->id);

    HttpResponse response;
    response.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("no-store")));
    const QByteArray body = request.body.trimmed();
    // A request with a body goes on even without a player, so an unknown client can still reach
    // the dispatcher.
    if (body.isEmpty() && peer.playerId() == 0) {
        // A poll with a token this run never gave: the client is told to log in again.
        if (!token.isEmpty()) {
            const QJsonObject refused{
                {"error", QJsonObject{{"code", ErrorCode::UnknownToken}, {"message", incorrectAuthToken}}}};
            response.body = frames({refused});
        }
        return response;
    }
    // Counted before handling, because the request itself can add mail.
    const std::size_t waiting = peer.playerId() != 0 ? world_.sessions.waiting(peer.playerId()) : 0;
    // A refused body returns before takeMail, so the waiting mail is kept for the next poll.
    if (!body.isEmpty() && !dispatcher_.handle(peer, body))
        return HttpResponse::error(400);
    std::vector<QJsonObject> out;
    // The id is asked for again, since handling the request may have set it.
    if (peer.playerId() != 0)
        out = world_.sessions.takeMail(peer.playerId());
    // What waited before the request comes first; what the request caused, after its
    // answer.
    const auto caused = out.begin() + qsizetype(std::min(waiting, out.size()));
    // With 2 messages waiting, 1 more caused by the request and 1 reply, the order is both old
    // messages, the reply, then the new one.
    out.insert(caused, peer.messages.begin(), peer.messages.end());
    response.body = frames(out);
    return response;
}

} // namespace devserver
