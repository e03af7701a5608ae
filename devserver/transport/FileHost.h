#pragma once

#include "transport/HttpConnection.h"

#include <QDir>
#include <QTcpServer>

#include <optional>

namespace devserver {

/// The plain-HTTP file host: GET of the files below one folder, and below a second
/// folder of generated assets that appears under /domino/assets/. Nothing outside the
/// two folders is ever served, whatever the path says. The languages list is served
/// with {{files}} standing for this host's own address. Owns its listener and its
/// connections.
class FileHost : public QObject {
    Q_OBJECT
public:
    static constexpr auto localsPath = "/domino/assetsm/locale/locals.xml";
    static constexpr auto assetsPrefix = "domino/assets/";

    FileHost(QString filesDir, QString assetsDir, QObject* parent = nullptr);

    bool listen(quint16 port);
    QString errorString() const { return server_.errorString(); }
    quint16 port() const { return server_.serverPort(); }
    /// http://127.0.0.1:<port>, with no slash at the end.
    QString baseAddress() const;

    HttpResponse serve(const HttpRequest& request) const;
    /// The file that a request path names, if it lies inside one of the folders.
    std::optional<QString> resolve(const QByteArray& path) const;

    static QByteArray contentType(const QString& fileName);

private:
    QTcpServer server_;
    QString filesDir_;
    QString assetsDir_;
};

} // namespace devserver
