#pragma once

#include "ManualScheduler.h"

#include "game/Dispatcher.h"
#include "game/Login.h"
#include "game/Referee.h"
#include "game/Rooms.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace devserver_test {

using namespace devserver;
using namespace std::chrono_literals;

/// A peer that keeps every message it is sent.
class Inbox : public Peer {
public:
    Kind kind() const override { return Kind::Socket; }
    void deliver(const QJsonObject& message) override { got.push_back(message); }
    std::vector<QJsonObject> got;
};

struct Client {
    Inbox peer;
    qint64 uid = 0;
    int lastId = 0;
};

/// The login, halls and referee of a server on a clock the test moves; clients are
/// peers that keep what they are sent. A test adds the parts of the server it checks.
class GameServer : public ::testing::Test {
protected:
    World world{7};
    Dispatcher dispatcher{world.players, world.sessions};
    ManualScheduler clock;
    devserver::Referee referee{dispatcher, world, clock, HousePace{1s, 1s}};
    Rooms rooms{dispatcher, world, clock, referee, 3s};
    std::list<Client> clients;

    GameServer() { addLoginMethods(dispatcher, world); }

    QJsonObject call(Client& client, const QString& method, const QJsonArray& params = {})
    {
        const int id = ++client.lastId;
        dispatcher.handle(client.peer,
            QJsonDocument(QJsonObject{{"method", method}, {"params", params}, {"id", id}}).toJson());
        for (auto it = client.peer.got.begin(); it != client.peer.got.end(); ++it) {
            if ((*it)["id"].toInt() == id) {
                const QJsonObject reply = *it;
                client.peer.got.erase(it);
                return reply;
            }
        }
        ADD_FAILURE() << "no reply to " << method.toStdString();
        return {};
    }

    /// A guest of the device, or a player of the social id when one is given.
    Client& login(const QString& device, const QString& socialId = {})
    {
        Client& client = clients.emplace_back();
        QJsonArray params{"AND", "0.0.71", "2016.02.16", ""};
        if (!socialId.isEmpty()) {
            params.append("FB" + socialId);
            params.append("key-" + socialId);
        }
        params.append("MD" + device);
        client.uid = qint64(call(client, "auth", params)["result"].toObject()["userId"].toDouble());
        return client;
    }

    Player& player(const Client& client) { return *world.players.find(client.uid); }

    /// The params of every message of that name the client got, which it then forgets.
    static std::vector<QJsonArray> take(Client& client, const QString& method)
    {
        std::vector<QJsonArray> found;
        std::erase_if(client.peer.got, [&](const QJsonObject& m) {
            if (m["method"].toString() != method)
                return false;
            found.push_back(m["params"].toArray());
            return true;
        });
        return found;
    }
    static QJsonArray lastParams(Client& client, const QString& method)
    {
        const auto found = take(client, method);
        return found.empty() ? QJsonArray{} : found.back();
    }
    static int errorOf(const QJsonObject& reply) { return reply["error"]["code"].toInt(); }

    /// The row of the player among a board message's rows; empty when none.
    static QJsonObject rowOf(const QJsonArray& params, qint64 uid)
    {
        for (qsizetype i = 1; i < params.size(); ++i) {
            if (params[i]["id"].toDouble() == double(uid))
                return params[i].toObject();
        }
        return {};
    }
};

} // namespace devserver_test
