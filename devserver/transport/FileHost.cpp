/*
 * Answers GET requests on the loopback address with files from two folders. Each accepted socket
 * gets an HttpConnection whose handler is serve; serve has resolve turn the path into a real file
 * name, reads the whole file and picks a content type by its suffix. resolve checks the decoded
 * text first, then inside checks the place on disk, with links followed.
 */
#include "transport/FileHost.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>

namespace devserver {

namespace {

/// The file named by relative inside root, when it exists and its real path, links
/// followed, is still inside root.
std::optional<QString> inside(const QString& root, const QString& relative)
{
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    if (realRoot.isEmpty())
        return std::nullopt;
    const QFileInfo file(QDir(realRoot).filePath(relative));
    const QString real = file.canonicalFilePath();
    // The added slash matters: with root /srv/files, the path /srv/files2/a begins with the root's
    // text but not with /srv/files/.
    if (real.isEmpty() || !file.isFile() || !real.startsWith(realRoot + QLatin1Char('/')))
        return std::nullopt;
    return real;
}

} // namespace

FileHost::FileHost(QString filesDir, QString assetsDir, QObject* parent)
    : QObject(parent)
    , filesDir_(std::move(filesDir))
    , assetsDir_(std::move(assetsDir))
{
    connect(&server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = server_.nextPendingConnection())
            new HttpConnection(
                socket, [this](const HttpRequest& request) { return serve(request); }, this);
    });
}

bool FileHost::listen(quint16 port) { return server_.listen(QHostAddress::LocalHost, port); }

QString FileHost::baseAddress() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

std::optional<QString> FileHost::resolve(const QByteArray& path) const
{
    // Decoding comes before the checks, so %2e%2e is seen as two dots and refused.
    const QString decoded = QString::fromUtf8(QByteArray::fromPercentEncoding(path));
    if (!decoded.startsWith(QLatin1Char('/')) || decoded.contains(QChar(0))
        || decoded.contains(QLatin1Char('\\')))
        return std::nullopt;
    const QStringList segments = decoded.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& segment : segments) {
        if (segment == QLatin1String("..") || segment == QLatin1String("."))
            return std::nullopt;
    }
    const QString relative = segments.join(QLatin1Char('/'));
    if (relative.isEmpty())
        return std::nullopt;
    // When both folders hold the name, the files folder wins.
    if (auto found = inside(filesDir_, relative))
        return found;
    const QString prefix = QString::fromLatin1(assetsPrefix);
    // domino/assets/x/1.png is looked up as x/1.png; an empty assetsDir_ turns this folder off.
    if (!assetsDir_.isEmpty() && relative.startsWith(prefix))
        return inside(assetsDir_, relative.mid(prefix.size()));
    return std::nullopt;
}

HttpResponse FileHost::serve(const HttpRequest& request) const
{
    if (request.method != "GET") {
        HttpResponse refused = HttpResponse::error(405);
        refused.headers.append(qMakePair(QByteArray("Allow"), QByteArray("GET")));
        return refused;
    }
    const std::optional<QString> file = resolve(request.path());
    if (!file)
        return HttpResponse::error(404);
    QFile in(*file);
    if (!in.open(QIODevice::ReadOnly))
        return HttpResponse::error(404);
    HttpResponse response;
    response.body = in.readAll();
    response.contentType = contentType(*file);
    // Real paths are compared, so other spellings of the address, such as one with doubled
    // slashes, get the replacement too.
    if (*file == resolve(localsPath))
        response.body.replace("{{files}}", baseAddress().toUtf8());
    return response;
}

QByteArray FileHost::contentType(const QString& fileName)
{
    static const QHash<QString, QByteArray> types{
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"svg", "image/svg+xml"},
        {"mp3", "audio/mpeg"},
        {"ogg", "audio/ogg"},
        {"wav", "audio/wav"},
        {"xml", "application/xml; charset=utf-8"},
        {"json", "application/json"},
        {"html", "text/html; charset=utf-8"},
        {"txt", "text/plain; charset=utf-8"},
    };
    // The suffix is what follows the last dot, in lower case: A.JPG gives image/jpeg, a.tar.gz
    // falls to the default.
    return types.value(QFileInfo(fileName).suffix().toLower(), "application/octet-stream");
}

} // namespace devserver
