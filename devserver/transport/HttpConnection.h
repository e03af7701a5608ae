#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTcpSocket>

#include <functional>

namespace devserver {

struct HttpRequest {
    QByteArray method;
    /// The request target as sent: path and query, still percent-encoded.
    QByteArray target;
    /// Header names in lower case.
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;

    QByteArray path() const;
    QByteArray query() const;
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    static HttpResponse error(int status);
};

/// The server side of one HTTP/1.1 connection, plain or TLS: reads requests one after
/// the other, asks the host's handler for each response and writes it, keeping the
/// connection open unless the client asks otherwise. Bodies come only with a length;
/// chunked uploads, ranges and upgrades are not spoken. Owns its socket and deletes
/// itself when the socket closes.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    static constexpr qsizetype maxHead = 16 * 1024;
    static constexpr qsizetype maxBody = 1024 * 1024;

    HttpConnection(QTcpSocket* socket, Handler handler, QObject* parent = nullptr);

private:
    void onReadable();
    /// Reads the request line and headers; false when the connection must end.
    bool readHead(qsizetype headEnd);
    void respond(const HttpResponse& response, bool close);

    QPointer<QTcpSocket> socket_;
    Handler handler_;
    QByteArray buffer_;
    qsizetype scanned_ = 0;
    bool haveHead_ = false;
    bool closeAfter_ = false;
    qsizetype bodyLength_ = 0;
    HttpRequest request_;
};

} // namespace devserver
