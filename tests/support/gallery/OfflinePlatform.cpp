/*
 * Stands in for the network by giving each connect or request its outcome through the clock with a
 * zero delay, so that callers meet it as a later event. A GET is first looked up among local
 * files; when none fits, it ends in the same offline error as a POST.
 */
#include "OfflinePlatform.h"

#include "app/Settings.h"

#include <QDir>
#include <QFile>
#include <QPointer>

#include <optional>

void OfflineSocket::connectTo(const QString&, int)
{
    clock_.after(0ms, this, [this] { emit ioError(QStringLiteral("the gallery is offline")); });
}

namespace {

// The development file host's files, or nothing when the build gives none.
std::optional<QByteArray> hostedFile(const QUrl& url)
{
#ifdef TESSELO_GALLERY_FILES
    const QUrl host(Settings{}.filesURL);
    if (url.scheme() != host.scheme() || url.host() != host.host() || url.port() != host.port())
        return std::nullopt;
    // Cleaning turns /a/../b.svg into /b.svg. A path that still holds two dots in a row is
    // refused, even within a name such as a..b.svg.
    const QString path = QDir::cleanPath(url.path());
    if (!path.startsWith(u'/') || path.contains(QLatin1String("..")))
        return std::nullopt;
    QFile file(QStringLiteral(TESSELO_GALLERY_FILES) + path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > Http::maxBody)
        return std::nullopt;
    return file.readAll();
#else
    (void)url;
    return std::nullopt;
#endif
}

} // namespace

void OfflineHttp::get(const QUrl& url, const QObject* owner, Done done)
{
    std::optional<QByteArray> body = hostedFile(url);
    if (!body) {
        fail(url, owner, std::move(done));
        return;
    }
    QPointer<const QObject> guard(owner);
    // The guard is null both for a request made without an owner and for an owner since deleted;
    // this flag tells them apart, so that only the second loses its reply.
    const bool owned = owner != nullptr;
    clock_.after(0ms, this, [guard, owned, body = std::move(*body), done = std::move(done)] {
        if (owned && !guard)
            return;
        done(HttpReply{HttpReply::Status::Ok, body, {}});
    });
}

void OfflineHttp::post(const QUrl& url, const QByteArray&, const Headers&, const QObject* owner, Done done)
{
    fail(url, owner, std::move(done));
}

void OfflineHttp::fail(const QUrl& url, const QObject* owner, Done done)
{
    // The completion is dropped when its owner is gone, as over a real network.
    QPointer<const QObject> guard(owner);
    const bool owned = owner != nullptr;
    clock_.after(0ms, this, [guard, owned, url, done = std::move(done)] {
        if (owned && !guard)
            return;
        done(HttpReply{HttpReply::Status::IoError, {}, QStringLiteral("offline: ") + url.toString()});
    });
}
