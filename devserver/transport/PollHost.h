#pragma once

#include "game/Dispatcher.h"
#include "game/World.h"
#include "transport/HttpConnection.h"

#include <QSslServer>

namespace devserver {

/// HTTPS polling, the client's fall-back when the game socket fails: each POST to the
/// polling address carries one request or none (a poll), and its response carries
/// every message and reply waiting for that client, each ended by the byte 0x03. A
/// client is known by the login token in the address. Owns its listener and its
/// connections; the mailboxes belong to Sessions.
class PollHost : public QObject {
    Q_OBJECT
public:
    static constexpr auto path = "/domino/fb/";

    PollHost(Dispatcher& dispatcher, World& world, const QSslConfiguration& tls, QObject* parent = nullptr);

    bool listen(quint16 port);
    QString errorString() const { return server_.errorString(); }
    quint16 port() const { return server_.serverPort(); }

    HttpResponse serve(const HttpRequest& request);

private:
    QSslServer server_;
    Dispatcher& dispatcher_;
    World& world_;
};

} // namespace devserver
