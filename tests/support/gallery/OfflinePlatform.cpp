#include "OfflinePlatform.h"

#include <QPointer>

void OfflineSocket::connectTo(const QString&, int)
{
    clock_.after(0ms, this, [this] { emit ioError(QStringLiteral("the gallery is offline")); });
}

void OfflineHttp::get(const QUrl& url, const QObject* owner, Done done) { fail(url, owner, std::move(done)); }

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
