#pragma once

#include "core/link/SSocketHTTP.h"
#include "core/logs/SLogs.h"
#include "core/popups/PopUp.h"
#include "support/TestClient.h"

#include <QJsonDocument>

#include <memory>
#include <vector>

/// What one subscriber saw, in order.
struct Seen {
    QString type;
    QJsonValue params;
    std::shared_ptr<const Call> call;
    std::optional<QJsonValue> result;
    std::optional<ReplyError> error;
};

/// A pop-up with nothing to show, to fill the queues that a lost link empties.
class BlankPopUp : public PopUp {
public:
    QString view() const override { return QStringLiteral("Blank.qml"); }
};

/// A whole client whose link the test drives. The default settings reach the server
/// over the socket; without a host they fall back to HTTPS polling at once.
class LinkTest : public ::testing::Test {
protected:
    explicit LinkTest(Settings settings = {})
        : client(std::move(settings))
    {
        client.app().initialize();
    }

    SSocketHTTP& link() { return SSocketHTTP::getInstance(); }
    SLogs& logs() { return SLogs::getInstance(); }

    /// Logs in over the socket as uid.
    void login(double uid = 7, const QString& token = QStringLiteral("token-1"))
    {
        link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
        client.acceptLogin(uid, token);
    }

    /// Records every event of name, in delivery order.
    std::shared_ptr<std::vector<Seen>> listen(
        const QString& name, int priority = Priority::Default, const QObject* owner = nullptr)
    {
        auto seen = std::make_shared<std::vector<Seen>>();
        link().addEventListener(
            name, owner,
            [seen](const SocketEvent& e) {
                seen->push_back({e.type, e.params, e.call, e.result, e.error});
            },
            priority);
        return seen;
    }

    /// Texts of the remote log lines sent over the socket.
    QStringList logLines() const
    {
        QStringList lines;
        for (const SentCall& c : client.sent()) {
            if (c.method == QLatin1String("log"))
                lines << c.params.at(2).toString();
        }
        return lines;
    }

    /// JSON objects joined by the frame end, as the server writes them.
    static QByteArray frames(const std::vector<QJsonObject>& objects)
    {
        QByteArray bytes;
        for (const QJsonObject& o : objects)
            bytes += QJsonDocument(o).toJson(QJsonDocument::Compact) + '\x03';
        return bytes;
    }

    static QJsonObject message(const QString& method, const QJsonArray& params = {})
    {
        return {{"method", method}, {"params", params}};
    }

    TestClient client;
};

/// The client of settings that name no host: it polls over HTTPS from the first login.
class HttpsLinkTest : public LinkTest {
protected:
    static Settings httpsOnly()
    {
        Settings settings;
        settings.host.clear();
        return settings;
    }

    HttpsLinkTest()
        : LinkTest(httpsOnly())
    { }

    /// The requests still waiting for an answer, oldest first.
    std::deque<FakeHttp::Request>& requests() { return client.http().pending; }
    SentCall body(std::size_t i) { return parseCall(requests().at(i).body); }

    /// The method of every waiting request, "" for a poll.
    QStringList methods()
    {
        QStringList list;
        for (const FakeHttp::Request& r : requests())
            list << parseCall(r.body).method;
        return list;
    }

    /// Answers the waiting request i (the oldest by default).
    void respondTo(std::size_t i, const HttpReply& reply)
    {
        FakeHttp::Request request = std::move(requests().at(i));
        requests().erase(requests().begin() + std::ptrdiff_t(i));
        request.done(reply);
    }
    void answer(const std::vector<QJsonObject>& objects, std::size_t i = 0)
    {
        respondTo(i, {HttpReply::Status::Ok, frames(objects), {}});
    }
    void fail(HttpReply::Status status, std::size_t i = 0)
    {
        respondTo(i, {status, {}, QStringLiteral("failed")});
    }

    /// Logs in over HTTPS as uid; the login reply has been handled on return.
    void login(double uid = 7, const QString& token = QStringLiteral("token-1"))
    {
        link().connectAndAuth();
        const SentCall auth = body(requests().size() - 1);
        answer({{{"id", auth.id}, {"result", QJsonObject{{"userId", uid}, {"authToken", token}}}}});
        client.clock().settle();
    }
};
