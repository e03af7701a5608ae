#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslSocket>

#include <optional>

/// One HTTP response as the server wrote it.
struct RawResponse {
    int status = 0;
    /// Header names in lower case.
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
};

/// Writes a request exactly as given, so that paths reach the server unnormalised,
/// over plain TCP or, with a trusted certificate, over TLS; reads until the server
/// closes.
RawResponse exchange(quint16 port, const QByteArray& request, const QSslCertificate* trusted = nullptr);
RawResponse get(quint16 port, const QByteArray& target);
RawResponse post(
    quint16 port, const QByteArray& target, const QByteArray& body, const QSslCertificate& trusted);

/// The replies and messages of a response or a socket, split at each 0x03.
QList<QJsonObject> frames(const QByteArray& bytes);

/// A bare connection to the game socket, speaking the protocol by hand.
class GameLine {
public:
    explicit GameLine(quint16 port);

    bool connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    /// Sends bytes as they stand, each chunk flushed on its own.
    void send(const QByteArray& bytes, qsizetype chunk = 0);
    /// The next frame from the server, waiting up to timeoutMs.
    std::optional<QJsonObject> next(int timeoutMs = 5000);
    /// The next frame that answers id, skipping messages.
    std::optional<QJsonObject> replyTo(int id, int timeoutMs = 5000);
    /// True when the server closes the connection within timeoutMs.
    bool closedByServer(int timeoutMs = 5000);

private:
    QTcpSocket socket_;
    QByteArray buffer_;
};

/// An "auth" request with the credential list of a first login.
QByteArray authRequest(
    int id, const QJsonArray& extra, const QString& version = QStringLiteral("2016.02.16"));
