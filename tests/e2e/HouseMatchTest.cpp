/*
 * Plays two-player games against the server's house players, once over the game socket and once by
 * polling over HTTPS. The socket test creates a table, waits for a house player and lets
 * TablePlayer choose moves from the messages it is fed, until the result and the new balance
 * arrive. The polling test joins a table where a house player already waits and checks the order
 * of messages within each response.
 */
#include "DevServer.h"
#include "TablePlayer.h"
#include "Wire.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QByteArray request(int id, const QString& method, const QJsonArray& params = {})
{
    return QJsonDocument(QJsonObject{{"method", method}, {"params", params}, {"id", id}})
        .toJson(QJsonDocument::Compact);
}

// A raw client over the game socket creates a table, a house player sits down at it,
// and the client plays the whole game by the rules as it knows them.
TEST(HouseMatch, ARawClientPlaysAHousePlayerToTheResult)
{
    // Short delays, in milliseconds, for the house player to sit down and to move keep the whole
    // game quick.
    DevServer server({"--seed", "7", "--house-join-ms", "100", "--house-move-ms", "5"});
    ASSERT_TRUE(server.started()) << server.log().toStdString();
    GameLine line(server.port());
    line.send(authRequest(1, {"MDdevice-house-match"}));
    const QJsonObject welcome = line.replyTo(1).value_or(QJsonObject{});
    const double uid = welcome["result"]["userId"].toDouble();
    ASSERT_GT(uid, 0);
    line.send(request(2, "enterHall", {1}));
    ASSERT_EQ(line.replyTo(2).value_or(QJsonObject{})["result"], true);
    line.send(request(3, "createTable"));
    // A table bears its owner's user id, so the reply equals the client's own.
    ASSERT_EQ(line.replyTo(3).value_or(QJsonObject{})["result"].toDouble(), uid);

    TablePlayer table;
    std::optional<QJsonObject> result;
    std::optional<double> balance;
    int nextId = 4;
    int waitingFor = 0;
    bool started = false;
    // The balance arrives after the result, so it ends the loop. A failed check ends it too, so
    // that a broken game does not play on.
    while (!balance && !::testing::Test::HasFailure()) {
        // At most one request is open at a time. The first move goes out as id 4, and nothing more
        // is sent until the frame with id 4 has been handled and waitingFor is 0 again.
        if (started && !result && waitingFor == 0) {
            // Without a move to make, the loop just reads on until the opponent's message changes
            // the table.
            if (const auto move = table.move()) {
                waitingFor = nextId++;
                line.send(request(waitingFor, move->method, move->params));
            }
        }
        const auto frame = line.next();
        ASSERT_TRUE(frame) << "the game stalled:\n" << server.log().toStdString();
        const QString method = (*frame)["method"].toString();
        // A message without an id reads as id 0, which is also the value of waitingFor when
        // nothing is open; the first check keeps the two apart.
        if (waitingFor != 0 && (*frame)["id"].toInt() == waitingFor) {
            ASSERT_TRUE(frame->contains("result")) << QJsonDocument(*frame).toJson().toStdString();
            table.answered((*frame)["result"].toObject());
            waitingFor = 0;
        } else if (method == "startGame") {
            const QJsonObject game = (*frame)["params"][0].toObject();
            EXPECT_EQ(game["players"][0]["id"].toDouble(), uid);
            EXPECT_FALSE(game["players"][1]["name"].toString().isEmpty()) << "a house player";
            table.start(game);
            started = true;
        } else if (method == "opponentPut" || method == "opponentPull") {
            table.opponentMoved(*frame);
        } else if (method == "gameResult") {
            result = *frame;
        } else if (method == "updateMoney" && result) {
            // Balance messages before the result, such as the one after the login, do not count.
            balance = (*frame)["params"][0]["money"].toDouble();
        }
    }
    ASSERT_TRUE(result);
    const QJsonArray rows = (*result)["params"].toArray();
    EXPECT_EQ(rows[2].toInt(), table.gameId);
    // The two player rows start at index 3 and may come in either order, so they are told apart by
    // id.
    const QJsonObject own = rows[3]["id"].toDouble() == uid ? rows[3].toObject() : rows[4].toObject();
    const QJsonObject house = rows[3]["id"].toDouble() == uid ? rows[4].toObject() : rows[3].toObject();
    // What one side wins the other loses: with 500 and -500 the client ends at 10500.
    EXPECT_EQ(own["money"].toDouble() + house["money"].toDouble(), 0);
    EXPECT_EQ(*balance, 10000 + own["money"].toDouble());
    EXPECT_EQ(own["money"].toDouble() > 0, own["status"].toInt() > house["status"].toInt());
    // A game can also end with tiles left in hand, so the winner is checked here only when the
    // client's hand is empty.
    if (table.hand.empty()) {
        EXPECT_GT(own["status"].toInt(), house["status"].toInt()) << "the hand that empties wins";
    }
}

} // namespace

namespace {

// Over polling a response carries what waited, then the answer, then what it caused.
TEST(HouseMatch, APollingClientSitsDownAtAHouseTableAndHearsOfTheGameAfterItsAnswer)
{
    DevServer server({"--seed", "7"});
    ASSERT_TRUE(server.started()) << server.log().toStdString();
    const QSslCertificate trusted = server.certificate();
    const QList<QJsonObject> welcome = frames(
        post(server.httpsPort(), "/domino/fb/?d=1", authRequest(1, {"MDdevice-poll-table"}), trusted).body);
    ASSERT_FALSE(welcome.isEmpty());
    // Polling has no lasting connection; the token from the login reply ties later requests to the
    // player.
    const QByteArray address = "/domino/fb/?token=" + welcome[0]["result"]["authToken"].toString().toUtf8();

    const QList<QJsonObject> entered
        = frames(post(server.httpsPort(), address, request(2, "enterHall", {1}), trusted).body);
    // Exactly two frames: the answer to enterHall, then the tables it caused to be sent.
    ASSERT_EQ(entered.size(), 2);
    EXPECT_EQ(entered[0]["id"].toInt(), 2);
    EXPECT_EQ(entered[1]["method"].toString(), "setTables");
    const QJsonArray tables = entered[1]["params"].toArray();
    ASSERT_FALSE(tables.isEmpty()) << "house players wait in every hall";

    const QList<QJsonObject> joined
        = frames(post(server.httpsPort(), address, request(3, "joinTable", {tables[0]["id"]}), trusted).body);
    ASSERT_GE(joined.size(), 2);
    EXPECT_EQ(joined[0]["result"], tables[0]["id"]);
    EXPECT_EQ(joined[1]["method"].toString(), "startGame");
    // The table's id is its owner's user id, so the first seat must carry the same number.
    EXPECT_EQ(joined[1]["params"][0]["players"][0]["id"], tables[0]["id"]) << "the owner sits first";
}

} // namespace
