/*
 * Implements the socket and HTTP fakes through which a test plays the server. The socket goes from
 * closed to connecting to open, and accepting, refusing or hanging up emits its signal directly.
 * HTTP requests queue until a test answers them, and their callbacks then run inside that call.
 */
#include "support/FakePlatform.h"

void FakeSocket::connectTo(const QString& host, int port)
{
    lastHost = host;
    lastPort = port;
    ++connects;
    open_ = false;
    pendingConnect_ = true;
    // With autoAccept on, connected is emitted before connectTo returns; the pending flag must be
    // set first or accept would do nothing.
    if (autoAccept)
        accept();
}

void FakeSocket::write(const QByteArray& bytes)
{
    // Bytes written while closed are dropped and not recorded.
    if (open_)
        written.push_back(bytes);
}

void FakeSocket::accept()
{
    if (!pendingConnect_)
        return;
    pendingConnect_ = false;
    open_ = true;
    emit connected();
}

void FakeSocket::refuse()
{
    pendingConnect_ = false;
    open_ = false;
    emit ioError(QStringLiteral("refused"));
}

void FakeSocket::failSecurity()
{
    pendingConnect_ = false;
    open_ = false;
    emit securityError(QStringLiteral("certificate"));
}

void FakeSocket::hangUp()
{
    if (!open_)
        return;
    open_ = false;
    emit closed();
}

void FakeHttp::get(const QUrl& url, const QObject* owner, Done done)
{
    requested.push_back(url);
    // The hasOwner flag tells a request made without an owner from one whose owner has died since,
    // as owner is null in both.
    pending.push_back(Request{url, {}, {}, false, owner, owner != nullptr, std::move(done)});
}

void FakeHttp::post(
    const QUrl& url, const QByteArray& body, const Headers& headers, const QObject* owner, Done done)
{
    requested.push_back(url);
    pending.push_back(Request{url, body, headers, true, owner, owner != nullptr, std::move(done)});
}

void FakeHttp::respond(HttpReply reply)
{
    if (pending.empty())
        return;
    // Taken off the queue before the callback runs, so the callback may queue new requests; one
    // whose owner has died is used up without an answer.
    Request request = std::move(pending.front());
    pending.pop_front();
    if (request.hasOwner && !request.owner)
        return;
    request.done(reply);
}

// Starts again from the front after each match, so a matching GET queued by a callback is served
// in the same call.
int FakeHttp::serve(const QString& prefix, const QByteArray& body, HttpReply::Status status)
{
    int served = 0;
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->post || !it->url.toString().startsWith(prefix)) {
            ++it;
            continue;
        }
        Request request = std::move(*it);
        it = pending.erase(it);
        // Counted even when the owner is gone and no callback runs.
        ++served;
        if (!request.hasOwner || request.owner)
            request.done(HttpReply{status, status == HttpReply::Status::Ok ? body : QByteArray(), {}});
        // The callback may have queued more.
        it = pending.begin();
    }
    return served;
}

FakePlatform::FakePlatform(QString dataDir)
    : dataDir_(std::move(dataDir))
{
    clock_.setWallMs(1'767'225'600'000); // 2026-01-01 00:00 UTC
}
