#pragma once

#include "app/Tesselo.h"
#include "support/FakePlatform.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

/// One call that the client sent to the scripted server.
struct SentCall {
    QString method;
    QJsonArray params;
    qint32 id = 0;
};

/// A whole client on a hand-advanced clock, whose server is scripted by the test:
/// the test reads what the client sent and answers it over the fake socket or the
/// fake HTTP.
class TestClient {
public:
    explicit TestClient(Settings settings = {});
    ~TestClient();

    Tesselo& app() { return *app_; }
    FakePlatform& platform() { return *platform_; }
    FakeSocket& socket() { return platform_->socket_; }
    FakeHttp& http() { return platform_->http_; }
    Clock& clock() { return platform_->clock_; }
    QString dataDir() const { return dir_.path(); }

    /// Advances the clock, running what falls due.
    void advance(Clock::Ms step) { platform_->clock_.advance(step); }

    // The scripted server.
    std::vector<SentCall> sent() const;
    /// The last call of that method, or an empty one.
    SentCall last(const QString& method) const;
    int count(const QString& method) const;
    void clearSent() { platform_->socket_.written.clear(); }
    /// Sends one frame over the socket.
    void send(const QJsonObject& object);
    void message(const QString& method, const QJsonArray& params = {});
    void reply(const SentCall& call, const QJsonValue& result);
    void refuse(const SentCall& call, int code, const QString& message = QStringLiteral("refused"));
    /// Answers the last "auth" with a login for uid.
    void acceptLogin(double uid, const QString& token = QStringLiteral("token-1"));

private:
    QTemporaryDir dir_;
    FakePlatform* platform_;
    std::unique_ptr<Tesselo> app_;
};

SentCall parseCall(const QByteArray& json);
