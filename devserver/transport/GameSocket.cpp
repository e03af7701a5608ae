/*
 * Accepts loopback TCP connections and wraps each in a SocketPeer, which cuts the incoming bytes
 * into requests, passes them to the dispatcher and writes messages back. A peer enters the owner's
 * peers_ set when built and leaves it when destroyed, so the set lists the live peers. drop ends a
 * connection and leaves the deletion to the event loop.
 */
#include "transport/GameSocket.h"

#include "game/Protocol.h"

#include <QHostAddress>
#include <QJsonDocument>

#include <vector>

namespace devserver {

namespace {
constexpr char frameEnd = '\x03';
}

SocketPeer::SocketPeer(QTcpSocket* socket, GameSocket& owner)
    : QObject(&owner)
    , owner_(owner)
    , socket_(socket)
{
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    owner_.peers_.insert(this);
    connect(socket, &QTcpSocket::readyRead, this, &SocketPeer::onReadable);
    connect(socket, &QTcpSocket::disconnected, this, [this] { drop("closed"); });
}

SocketPeer::~SocketPeer()
{
    owner_.peers_.erase(this);
    owner_.sessions_.detach(*this);
}

void SocketPeer::deliver(const QJsonObject& message)
{
    if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState)
        return;
    socket_->write(QJsonDocument(message).toJson(QJsonDocument::Compact) + frameEnd);
}

void SocketPeer::onReadable()
{
    if (!socket_)
        return;
    std::vector<QByteArray> requests;
    // Objects completed before a bad byte are still handled; the fault is acted on after the loop.
    const bool sound = splitter_.feed(socket_->readAll(), requests);
    for (const QByteArray& request : requests) {
        if (!owner_.dispatcher_.handle(*this, request)) {
            drop("a request that is not a JSON object");
            return;
        }
        // Handling a request may have closed the socket; the requests left over are then
        // discarded.
        if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState)
            return;
    }
    if (!sound)
        drop("bytes that are not JSON objects");
}

void SocketPeer::drop(const char* why)
{
    qInfo("game socket: player %lld left: %s", static_cast<long long>(playerId()), why);
    owner_.sessions_.detach(*this);
    if (socket_) {
        // Disconnected first, because abort emits disconnected and would call drop a second time.
        socket_->disconnect(this);
        socket_->abort();
    }
    // Deferred because drop can run inside onReadable, which still uses this object.
    deleteLater();
}

GameSocket::GameSocket(Dispatcher& dispatcher, Sessions& sessions, QObject* parent)
    : QObject(parent)
    , dispatcher_(dispatcher)
    , sessions_(sessions)
{
    connect(&server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            new SocketPeer(socket, *this);
    });
}

GameSocket::~GameSocket()
{
    // The peers unregister themselves from members that are gone by the time QObject
    // deletes its children.
    const std::set<SocketPeer*> peers = peers_;
    for (SocketPeer* peer : peers)
        delete peer;
}

bool GameSocket::listen(quint16 port) { return server_.listen(QHostAddress::LocalHost, port); }

void GameSocket::pingAll()
{
    const QJsonObject ping = serverMessage(QStringLiteral("ping"));
    for (SocketPeer* peer : peers_)
        peer->deliver(ping);
}

} // namespace devserver
