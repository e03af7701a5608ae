/*
 * Speaks to the development server in raw bytes over blocking local sockets. exchange() carries
 * one HTTP request per connection, plain or over TLS, and takes the answer apart; get() and post()
 * only build requests for it. GameLine keeps one connection open and cuts the incoming stream into
 * JSON frames at each \x03, with next() as the reader that replyTo() builds on.
 */
#include "Wire.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSslConfiguration>

namespace {
constexpr int ioTimeoutMs = 5000;
}

// A certificate switches to TLS and is trusted for this socket only. If the connection fails, or
// no full head arrives, the response is a default one.
RawResponse exchange(quint16 port, const QByteArray& request, const QSslCertificate* trusted)
{
    QSslSocket socket;
    if (trusted) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(*trusted);
        socket.setSslConfiguration(tls);
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
        if (!socket.waitForEncrypted(ioTimeoutMs))
            return {};
    } else {
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!socket.waitForConnected(ioTimeoutMs))
            return {};
    }
    socket.write(request);
    QByteArray raw;
    const QDeadlineTimer deadline(ioTimeoutMs);
    // Reads until the server closes or the time is up, so a request without Connection: close
    // could take the full 5 seconds. The short waits let both conditions be checked often.
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(100);
        raw += socket.readAll();
    }
    raw += socket.readAll();

    RawResponse response;
    const qsizetype headEnd = raw.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return response;
    const QList<QByteArray> lines = raw.left(headEnd).split('\n');
    // "HTTP/1.1 200 OK" gives 200; a malformed line gives 0, as value() tolerates missing parts.
    response.status = lines.value(0).split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Splits at the first colon only, so a value may hold more of them. Trimming also removes
        // the \r left by the split at \n.
        if (colon > 0)
            response.headers.insert(
                lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    response.body = raw.mid(headEnd + 4);
    return response;
}

RawResponse get(quint16 port, const QByteArray& target)
{
    return exchange(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

RawResponse post(
    quint16 port, const QByteArray& target, const QByteArray& body, const QSslCertificate& trusted)
{
    return exchange(port,
        "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\npragma: no-cache\r\nConnection: close\r\n"
            + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body,
        &trusted);
}

// Unlike GameLine::next(), this also takes a last piece that has no \x03 after it.
QList<QJsonObject> frames(const QByteArray& bytes)
{
    QList<QJsonObject> out;
    for (const QByteArray& frame : bytes.split('\x03')) {
        if (!frame.isEmpty())
            out.append(QJsonDocument::fromJson(frame).object());
    }
    return out;
}

GameLine::GameLine(quint16 port)
{
    socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
    socket_.waitForConnected(ioTimeoutMs);
}

void GameLine::send(const QByteArray& bytes, qsizetype chunk)
{
    // Zero or less means all at once; otherwise 10 bytes with a chunk of 4 go out as 4, 4 and 2.
    if (chunk <= 0)
        chunk = bytes.size();
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
        socket_.write(bytes.mid(at, chunk));
        socket_.flush();
        socket_.waitForBytesWritten(ioTimeoutMs);
    }
}

std::optional<QJsonObject> GameLine::next(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // The buffer comes first: one read may bring several frames, and those received before a
        // disconnect are still delivered.
        const qsizetype end = buffer_.indexOf('\x03');
        if (end >= 0) {
            const QByteArray frame = buffer_.left(end);
            buffer_.remove(0, end + 1);
            return QJsonDocument::fromJson(frame).object();
        }
        if (deadline.hasExpired() || socket_.state() != QAbstractSocket::ConnectedState)
            return std::nullopt;
        socket_.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        buffer_ += socket_.readAll();
    }
}

// One deadline covers all the reading, and frames with other ids are dropped for good.
std::optional<QJsonObject> GameLine::replyTo(int id, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (auto frame = next(int(std::max<qint64>(1, deadline.remainingTime())))) {
        if (frame->value("id").toInt() == id)
            return frame;
    }
    return std::nullopt;
}

bool GameLine::closedByServer(int timeoutMs)
{
    if (socket_.state() == QAbstractSocket::UnconnectedState)
        return true;
    // The state is checked again because waitForDisconnected() can also return false on a socket
    // that is already closed.
    return socket_.waitForDisconnected(timeoutMs) || socket_.state() == QAbstractSocket::UnconnectedState;
}

QByteArray authRequest(int id, const QJsonArray& extra, const QString& version)
{
    QJsonArray params{"AND", "0.0.71", version, ""};
    for (const QJsonValue& item : extra)
        params.append(item);
    return QJsonDocument(QJsonObject{{"method", "auth"}, {"params", params}, {"id", id}})
        .toJson(QJsonDocument::Compact);
}
