/*
 * Checks over a real connection that a server process tells a player of visit bonuses and of first
 * paid matches. The requests go out as JSON, and the helpers gather what the server sends unasked,
 * so a test can look messages up by method name. The bonus test shortens the server's day to a few
 * seconds and logs the same device in again and again, so its steps depend on wall clock time and
 * on their order. The match test plays two games on one connection and gathers the notices from
 * both.
 */
#include "DevServer.h"
#include "Wire.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QByteArray request(int id, const QString& method, const QJsonArray& params = {})
{
    return QJsonDocument(QJsonObject{{"method", method}, {"params", params}, {"id", id}})
        .toJson(QJsonDocument::Compact);
}

/// The server's own messages up to a quiet moment, pings left out.
QList<QJsonObject> news(GameLine& line)
{
    constexpr int quietMs = 400;
    QList<QJsonObject> found;
    // Each frame starts a new wait, a ping too, so the list ends only after 400 ms with no frame
    // at all.
    while (auto frame = line.next(quietMs)) {
        if ((*frame)["method"].toString() != "ping")
            found.append(*frame);
    }
    return found;
}

QJsonObject byMethod(const QList<QJsonObject>& messages, const QString& method)
{
    for (const QJsonObject& m : messages) {
        if (m["method"].toString() == method)
            return m;
    }
    // An empty object stands for "not sent". Reading params from it gives an empty array, so a
    // size check fails instead of the test crashing.
    return {};
}

QList<QJsonObject> logIn(DevServer& server, const QString& device, std::unique_ptr<GameLine>& line)
{
    // The new connection is opened before the assignment closes the one that line held.
    line = std::make_unique<GameLine>(server.port());
    line->send(authRequest(1, {device}));
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
    // function has to return one.
    EXPECT_TRUE(line->replyTo(1));
    return news(*line);
}

constexpr int dayMs = 3000;

TEST(BonusesServer, TheLadderClimbsOneStepADayAfterTheRegistration)
{
    DevServer server({"--bonus-day-seconds", QString::number(dayMs / 1000)});
    ASSERT_TRUE(server.started()) << server.log().toStdString();
    std::unique_ptr<GameLine> line;
    // Just after a day began, so that two logins fall in one day.
    QThread::msleep(dayMs - QDateTime::currentMSecsSinceEpoch() % dayMs + 50);

    const QList<QJsonObject> first = logIn(server, "MDdevice-bonus", line);
    const QJsonObject registration = byMethod(first, "registrationBonus");
    ASSERT_FALSE(registration.isEmpty());
    const int registrationId = registration["params"][0].toInt();
    EXPECT_GE(registrationId, 5'000'000) << "apart from the other subjects' ids";
    EXPECT_TRUE(byMethod(first, "visitBonus").isEmpty()) << "the first day is the registration's";

    const QList<QJsonObject> again = logIn(server, "MDdevice-bonus", line);
    EXPECT_TRUE(byMethod(again, "registrationBonus").isEmpty());
    EXPECT_TRUE(byMethod(again, "visitBonus").isEmpty()) << "one bonus a day";

    for (int step = 1; step <= 2; ++step) {
        // Sleeps to 50 ms past the next multiple of dayMs: at 2900 ms into a day it sleeps 150 ms.
        QThread::msleep(dayMs - QDateTime::currentMSecsSinceEpoch() % dayMs + 50);
        const QList<QJsonObject> next = logIn(server, "MDdevice-bonus", line);
        const QJsonArray bonus = byMethod(next, "visitBonus")["params"].toArray();
        ASSERT_EQ(bonus.size(), 8) << "day " << step;
        EXPECT_GT(bonus[0].toInt(), registrationId);
        EXPECT_EQ(bonus[2].toInt(), step);
        const QJsonArray chips = bonus[3].toArray();
        ASSERT_EQ(chips.size(), bonus[4].toArray().size());
        ASSERT_GE(chips.size(), step);
        // The last balance told is the one with the day's chips.
        double balance = 0;
        for (const QJsonObject& m : next) {
            if (m["method"] == "updateMoney")
                balance = m["params"][0]["money"].toDouble();
        }
        double paid = 0;
        // The balance keeps the chips of earlier days: after step 2 it is 10000 + chips[0] +
        // chips[1].
        for (int day = 0; day < step; ++day)
            paid += chips[day].toDouble();
        EXPECT_EQ(balance, 10000 + paid) << "day " << step;
    }
}

TEST(BonusesServer, TheFirstPaidMatchOfTheRunAndOfTheDayAreTold)
{
    DevServer server({"--house-join-ms", "100", "--house-move-ms", "5", "--house-gives-up"});
    ASSERT_TRUE(server.started()) << server.log().toStdString();
    std::unique_ptr<GameLine> line;
    logIn(server, "MDdevice-first-game", line);
    QStringList told;
    for (int game = 0; game < 2; ++game) {
        line->send(request(2, "enterHall", {1}));
        ASSERT_TRUE(line->replyTo(2));
        line->send(request(3, "createTable"));
        ASSERT_TRUE(line->replyTo(3));
        bool over = false;
        while (!over) {
            // The 10 seconds are for each frame, not for the whole game.
            const auto frame = line->next(10000);
            ASSERT_TRUE(frame) << "no end of game:\n" << server.log().toStdString();
            const QString method = (*frame)["method"].toString();
            if (method == "startGame")
                line->send(request(4, "surrender"));
            if (method.startsWith("firstGamePlayed"))
                told.append(method);
            over = method == "gameResult";
        }
        // A notice may also come after gameResult, where the loop above has stopped reading.
        for (const QJsonObject& m : news(*line)) {
            const QString method = m["method"].toString();
            if (method.startsWith("firstGamePlayed"))
                told.append(method);
        }
    }
    // The comparison covers order and count, so a notice repeated in the second game would fail
    // here.
    EXPECT_EQ(told, QStringList({"firstGamePlayed", "firstGamePlayedToday"}));
}

} // namespace
