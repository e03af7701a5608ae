/*
 * Stands in for the server side of a client under test. Frames the client wrote to the fake socket
 * are parsed anew on each query, and answers go back through send(), matched to a call by its id.
 */
#include "support/TestClient.h"

#include <QJsonDocument>

TestClient::TestClient(Settings settings)
{
    auto platform = std::make_unique<FakePlatform>(dir_.path());
    // The client takes ownership in the next step, so the plain pointer has to be taken before the
    // move.
    platform_ = platform.get();
    app_ = std::make_unique<Tesselo>(std::move(settings), std::move(platform));
}

TestClient::~TestClient() { app_.reset(); }

SentCall parseCall(const QByteArray& json)
{
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    return {o.value("method").toString(), o.value("params").toArray(), o.value("id").toInt()};
}

std::vector<SentCall> TestClient::sent() const
{
    std::vector<SentCall> calls;
    for (const QByteArray& w : platform_->socket_.written)
        calls.push_back(parseCall(w));
    return calls;
}

SentCall TestClient::last(const QString& method) const
{
    const auto calls = sent();
    // Searched from the end: after two "auth" calls, the later one is found.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->method == method)
            return *it;
    }
    return {};
}

int TestClient::count(const QString& method) const
{
    int n = 0;
    for (const auto& c : sent())
        n += c.method == method;
    return n;
}

void TestClient::send(const QJsonObject& object)
{
    platform_->socket_.receive(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\x03');
}

void TestClient::message(const QString& method, const QJsonArray& params)
{
    send({{"method", method}, {"params", params}});
}

void TestClient::reply(const SentCall& call, const QJsonValue& result)
{
    send({{"id", call.id}, {"result", result}});
}

void TestClient::refuse(const SentCall& call, int code, const QString& message)
{
    send({{"id", call.id}, {"error", QJsonObject{{"code", code}, {"message", message}}}});
}

void TestClient::acceptLogin(double uid, const QString& token)
{
    // With no "auth" among the sent frames, last() gives an empty call and the reply carries id 0.
    reply(last("auth"), QJsonObject{{"userId", uid}, {"authToken", token}});
}
