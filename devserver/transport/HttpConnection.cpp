/*
 * Parses requests from the socket's byte stream and writes the handler's responses back in order.
 * onReadable collects bytes in buffer_ and alternates between two states: searching for the end of
 * a head, then, once readHead has set haveHead_ and bodyLength_, waiting for that many body bytes.
 * The handler runs synchronously and respond writes its answer before the next request is parsed.
 * A malformed or oversized request gets an error response and ends the connection.
 */
#include "transport/HttpConnection.h"

#include <algorithm>
#include <utility>

namespace devserver {

namespace {
const QByteArray headEnd = "\r\n\r\n";

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Content Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 501:
        return "Not Implemented";
    default:
        return "Error";
    }
}

// Stricter than toLongLong, which would also take a sign or surrounding spaces, as in +5.
bool isDigits(const QByteArray& text)
{
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

QByteArray HttpRequest::path() const
{
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? target : target.left(mark);
}

// The first question mark splits: for /a?b?c path gives /a and this gives b?c.
QByteArray HttpRequest::query() const
{
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? QByteArray() : target.mid(mark + 1);
}

HttpResponse HttpResponse::error(int status)
{
    HttpResponse response;
    response.status = status;
    response.body = reason(status) + '\n';
    return response;
}

HttpConnection::HttpConnection(QTcpSocket* socket, Handler handler, QObject* parent)
    : QObject(parent)
    , socket_(socket)
    , handler_(std::move(handler))
{
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadable);
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError && socket_)
            qInfo("http: connection error: %s", qPrintable(socket_->errorString()));
    });
    // Bytes that arrived before the connect calls above raise no new signal, so they are read
    // here.
    if (socket->bytesAvailable() > 0)
        onReadable();
}

void HttpConnection::onReadable()
{
    if (!socket_)
        return;
    buffer_ += socket_->readAll();
    while (socket_ && socket_->state() == QAbstractSocket::ConnectedState) {
        if (!haveHead_) {
            // The search resumes near the old end: after 100 bytes without a match it starts at
            // 97, as up to 3 bytes of the marker may already be there.
            const qsizetype end = buffer_.indexOf(headEnd, scanned_);
            if (end < 0) {
                if (buffer_.size() > maxHead) {
                    respond(HttpResponse::error(431), true);
                    return;
                }
                // The end of the head may straddle two reads.
                scanned_ = std::max<qsizetype>(0, buffer_.size() - (headEnd.size() - 1));
                return;
            }
            // Needed besides the check above, since one read can bring an overlong head together
            // with its end.
            if (end > maxHead) {
                respond(HttpResponse::error(431), true);
                return;
            }
            if (!readHead(end))
                return;
        }
        if (buffer_.size() < bodyLength_)
            return;
        request_.body = buffer_.left(bodyLength_);
        buffer_.remove(0, bodyLength_);
        // Reset before the handler runs; what is left in buffer_ already belongs to the next
        // request.
        haveHead_ = false;
        scanned_ = 0;
        const HttpRequest request = std::exchange(request_, {});
        respond(handler_(request), closeAfter_);
        if (closeAfter_)
            return;
    }
}

bool HttpConnection::readHead(qsizetype end)
{
    const QList<QByteArray> lines = buffer_.left(end).split('\n');
    buffer_.remove(0, end + headEnd.size());
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    // Exactly three parts: a doubled space gives four and is refused with 400.
    if (start.size() != 3 || !start[2].startsWith("HTTP/1.") || !start[1].startsWith('/')) {
        respond(HttpResponse::error(400), true);
        return false;
    }
    request_ = {};
    request_.method = start[0];
    request_.target = start[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon <= 0)
            continue;
        request_.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const QByteArray connection = request_.headers.value("connection").toLower();
    closeAfter_ = connection == "close" || (start[2] == "HTTP/1.0" && connection != "keep-alive");
    // Without a plain length the start of the next request cannot be found, so the connection
    // ends.
    if (request_.headers.contains("transfer-encoding")) {
        respond(HttpResponse::error(501), true);
        return false;
    }
    const QByteArray length = request_.headers.value("content-length", "0");
    // Nine digits at most, so the number cannot overflow: 1048577 goes on to get 413, while a
    // ten-digit length gets 400 here.
    if (!isDigits(length) || length.size() > 9) {
        respond(HttpResponse::error(400), true);
        return false;
    }
    bodyLength_ = length.toLongLong();
    if (bodyLength_ > maxBody) {
        respond(HttpResponse::error(413), true);
        return false;
    }
    haveHead_ = true;
    return true;
}

void HttpConnection::respond(const HttpResponse& response, bool close)
{
    if (!socket_)
        return;
    QByteArray out
        = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    out += "Content-Type: " + response.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    if (close)
        out += "Connection: close\r\n";
    out += "\r\n";
    out += response.body;
    socket_->write(out);
    // disconnectFromHost sends what is still queued before closing, so the response is not cut
    // off.
    if (close)
        socket_->disconnectFromHost();
}

} // namespace devserver
