/*
 * Plays the free lottery and then a single game over the game socket, following the player's
 * balance through both. One connection carries the whole story: log in, read the news that
 * follows, play, and compare the updateMoney message after each payment with the balance expected
 * so far. The steps build on one another, so their order matters.
 */
#include "DevServer.h"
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

/// The next message of that name, skipping others.
std::optional<QJsonObject> nextOf(GameLine& line, const QString& method)
{
    // Skipped messages are gone for good, so callers must ask in the order the server sends:
    // setSingleGame is read before haveFreeLottery.
    while (const auto frame = line.next()) {
        if ((*frame)["method"] == method)
            return frame;
    }
    return std::nullopt;
}

TEST(HouseGamesServer, ALotteryAndASingleGameArePaidAndTheBalanceIsTold)
{
    DevServer server({QStringLiteral("--seed"), QStringLiteral("7")});
    ASSERT_TRUE(server.started()) << server.log().toStdString();
    GameLine line(server.port());
    line.send(authRequest(1, {"MDdevice-a"}));
    ASSERT_TRUE(line.replyTo(1));
    const auto table = nextOf(line, "setSingleGame");
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)["params"].toArray().size(), 3);
    const auto free = nextOf(line, "haveFreeLottery");
    ASSERT_TRUE(free);
    EXPECT_EQ((*free)["params"][0].toInt(), 1);

    line.send(request(2, "playFreeLottery"));
    const auto played = line.replyTo(2);
    ASSERT_TRUE(played);
    const double prize = (*played)["result"]["money"].toDouble();
    EXPECT_EQ((*played)["result"]["tiles"].toArray().size(), 7);
    const auto afterLottery = nextOf(line, "updateMoney");
    ASSERT_TRUE(afterLottery);
    const double balance = (*afterLottery)["params"][0]["money"].toDouble();
    // A new guest starts with 10000, so a prize of 200, say, must give 10200.
    EXPECT_EQ(balance, 10000 + prize);

    line.send(request(3, "startSingleGame", {500}));
    const auto started = line.replyTo(3);
    ASSERT_TRUE(started);
    // The first tile of the dealt hand, as its two numbers; the placement below sends them back.
    const QJsonArray opening = (*started)["result"]["data"]["hand"][0].toArray();
    // A message that never came becomes an empty object, whose money reads as 0 and fails the
    // comparison.
    const QJsonObject charged = nextOf(line, "updateMoney").value_or(QJsonObject());
    EXPECT_EQ(charged["params"][0]["money"].toDouble(), balance - 500);
    // Without a two-player game the placement is the single game's.
    line.send(request(4, "put", {opening[0], opening[1], false, 0, ""}));
    const auto laid = line.replyTo(4);
    ASSERT_TRUE(laid);
    EXPECT_EQ((*laid)["result"]["playerState"], "PUT");

    line.send(request(5, "finishSingleGame"));
    const auto result = nextOf(line, "singleGameResult");
    ASSERT_TRUE(result);
    EXPECT_EQ((*result)["params"][3].toInt(), 0) << "given up before the first step";
    // Giving up returns nothing of the stake: a balance of 10200 before the game ends at 9700.
    EXPECT_EQ((*result)["params"][2].toDouble(), balance - 500);
}

} // namespace
