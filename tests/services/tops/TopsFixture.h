#pragma once

#include "core/global/SGlobal.h"
#include "core/records/SLobby.h"
#include "services/tops/SFriends.h"
#include "services/tops/STops.h"
#include "services/tournament/STournament.h"
#include "support/TestClient.h"

#include <QJsonArray>
#include <QJsonObject>

/// A client with the leaderboard services made, and row objects to send it.
class TopsTest : public ::testing::Test {
protected:
    TopsTest() { SFriends::getInstance(); }

    STops& tops() { return STops::getInstance(); }
    SFriends& friends() { return SFriends::getInstance(); }

    /// A row object of a player who scores.
    static QJsonObject row(double uid, double place, int money = 100)
    {
        return {{"id", uid}, {"name", QStringLiteral("P%1").arg(uid)}, {"avatarUrl", ""}, {"socialId", ""},
            {"online", true}, {"vip", false}, {"money", money}, {"place", place}};
    }
    /// Rows of players 1 to n at places 1 to n.
    static QJsonArray rows(int n, double firstUid = 1)
    {
        QJsonArray out;
        for (int i = 0; i < n; ++i)
            out.append(row(firstUid + i, i + 1));
        return out;
    }
    void send(const char* method, qint32 id, const QJsonArray& objects = {})
    {
        QJsonArray params{id};
        for (const QJsonValue& object : objects)
            params.append(object);
        client.message(QString::fromLatin1(method), params);
    }
    /// The uid of each row's player in order, 0 for an empty row.
    static std::vector<double> uids(const ObservableList<TopItem>& rows)
    {
        std::vector<double> out;
        for (const auto& item : rows)
            out.push_back(item->userInfo() ? item->userInfo()->uid() : 0);
        return out;
    }

    TestClient client;
};
