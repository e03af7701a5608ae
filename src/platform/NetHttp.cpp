/*
 * Runs each request through one shared network manager and turns its outcome into a single
 * HttpReply. Both get and post build their request the same way and hand the running reply to
 * watch, which gathers the body as it arrives. The handlers of one reply share a small state that
 * lives as long as they do, and the finished handler alone picks the status and calls done.
 */
#include "platform/NetHttp.h"

#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>

#include <memory>

NetHttp::NetHttp(const QList<QSslCertificate>& extraTrusted, QObject* parent)
    : Http(parent)
    , ssl_(QSslConfiguration::defaultConfiguration())
{
    if (!extraTrusted.isEmpty())
        ssl_.addCaCertificates(extraTrusted);
    ssl_.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Redirects are followed, except from HTTPS down to HTTP.
    manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QNetworkRequest NetHttp::request(const QUrl& url, const Headers& headers) const
{
    QNetworkRequest request(url);
    request.setSslConfiguration(ssl_);
    request.setTransferTimeout(30000);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    return request;
}

void NetHttp::get(const QUrl& url, const QObject* owner, Done done)
{
    watch(manager_.get(request(url, {})), owner, std::move(done));
}

void NetHttp::post(
    const QUrl& url, const QByteArray& body, const Headers& headers, const QObject* owner, Done done)
{
    Headers all = headers;
    // Comes last because setRawHeader replaces an earlier value of the same name, the caller's
    // included.
    all.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/plain; charset=utf-8")));
    watch(manager_.post(request(url, all), body), owner, std::move(done));
}

void NetHttp::watch(QNetworkReply* reply, const QObject* owner, Done done)
{
    struct State {
        QByteArray body;
        bool tooLarge = false;
        bool sslFailed = false;
    };
    auto state = std::make_shared<State>();
    QPointer<const QObject> guard(owner);
    // A destroyed owner and a null one both leave the guard null; this flag tells them apart.
    const bool hasOwner = owner != nullptr;

    connect(reply, &QNetworkReply::readyRead, reply, [reply, state] {
        if (state->tooLarge)
            return;
        state->body += reply->readAll();
        if (state->body.size() > maxBody) {
            // Set before abort, which can emit finished at once; that handler must already see the
            // flag.
            state->tooLarge = true;
            state->body.clear();
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::sslErrors, reply,
        [state](const QList<QSslError>&) { state->sslFailed = true; });
    connect(reply, &QNetworkReply::finished, reply, [reply, state, guard, hasOwner, done = std::move(done)] {
        // Scheduled before the owner check, so a dropped completion still frees its reply.
        reply->deleteLater();
        if (hasOwner && !guard)
            return;
        HttpReply result;
        if (!state->tooLarge)
            state->body += reply->readAll();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Tested first, since an aborted reply also carries an error and would otherwise count as
        // IoError. Exactly maxBody bytes still pass.
        if (state->tooLarge || state->body.size() > maxBody) {
            result.status = HttpReply::Status::TooLarge;
            result.error = QStringLiteral("response too large");
        } else if (state->sslFailed || reply->error() == QNetworkReply::SslHandshakeFailedError) {
            result.status = HttpReply::Status::SecurityError;
            result.error = reply->errorString();
        } else if (reply->error() != QNetworkReply::NoError || status >= 400) {
            result.status = HttpReply::Status::IoError;
            result.error = reply->errorString();
        } else {
            result.status = HttpReply::Status::Ok;
            result.body = std::move(state->body);
        }
        done(result);
    });
}
