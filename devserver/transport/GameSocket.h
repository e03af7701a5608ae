#pragma once

#include "game/Dispatcher.h"
#include "game/Peer.h"
#include "game/Sessions.h"
#include "transport/JsonSplitter.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <set>

namespace devserver {

class GameSocket;

/// One client on the game socket: requests come as JSON objects back to back, and
/// every reply and message goes out as one JSON text ended by the byte 0x03.
class SocketPeer : public QObject, public Peer {
    Q_OBJECT
public:
    SocketPeer(QTcpSocket* socket, GameSocket& owner);
    ~SocketPeer() override;

    Kind kind() const override { return Kind::Socket; }
    void deliver(const QJsonObject& message) override;

private:
    void onReadable();
    void drop(const char* why);

    GameSocket& owner_;
    QPointer<QTcpSocket> socket_;
    JsonSplitter splitter_;
};

/// The game socket: the client's first way in. Owns its listener and the peers of the
/// open connections, which it pings on demand; what requests mean belongs to the
/// dispatcher.
class GameSocket : public QObject {
    Q_OBJECT
public:
    GameSocket(Dispatcher& dispatcher, Sessions& sessions, QObject* parent = nullptr);
    ~GameSocket() override;

    bool listen(quint16 port);
    QString errorString() const { return server_.errorString(); }
    quint16 port() const { return server_.serverPort(); }

    /// Sends "ping" to every open connection, logged in or not.
    void pingAll();

private:
    friend class SocketPeer;

    QTcpServer server_;
    Dispatcher& dispatcher_;
    Sessions& sessions_;
    std::set<SocketPeer*> peers_;
};

} // namespace devserver
