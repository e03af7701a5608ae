#pragma once

#include "core/popups/PopUpsFixture.h"
#include "services/tournament/STournament.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

/// A result pop-up as the tournament service fills it, read back by its field names.
class TournamentResultStandIn : public StandIn {
    Q_OBJECT
    Q_PROPERTY(int notificationId MEMBER notificationId)
    Q_PROPERTY(QString tournamentName MEMBER tournamentName)
    Q_PROPERTY(int place MEMBER place)
    Q_PROPERTY(int participantCount MEMBER participantCount)
    Q_PROPERTY(int money MEMBER money)
public:
    int notificationId = 0;
    QString tournamentName;
    int place = 0;
    int participantCount = 0;
    int money = 0;
};
class TournamentWinStandIn : public TournamentResultStandIn {
    Q_OBJECT
};
class TournamentFinishedStandIn : public TournamentResultStandIn {
    Q_OBJECT
};

/// A logged-in client whose server announces tournaments; dates are given in
/// milliseconds from the client's present moment.
class TournamentTest : public PopUpsTest {
protected:
    TournamentTest();

    STournament& tournament() { return STournament::getInstance(); }

    /// A text date as the server writes it, that many milliseconds from now.
    QString dateIn(qint64 ms)
    {
        return QDateTime::fromMSecsSinceEpoch(client.clock().wallMs() + ms, Qt::UTC)
            .toString(QStringLiteral("yyyy/MM/dd HH:mm:ss.zzz"));
    }

    QJsonObject running(qint32 id, const QJsonArray& prizes = {})
    {
        return QJsonObject{{"id", id}, {"name", "{\"en_US\":\"Cup\"}"}, {"fee", 10}, {"startMoney", 500},
            {"rejoinFeeRise", 0.5}, {"beginTime", dateIn(-60'000)}, {"endTime", dateIn(3'600'000)},
            {"prizes", prizes}, {"isActive", true}};
    }

    static QJsonArray prizes(std::initializer_list<std::pair<double, double>> moneyAndWeight)
    {
        QJsonArray list;
        for (auto [money, weight] : moneyAndWeight)
            list.append(QJsonObject{{"money", money}, {"jackpotWeight", weight}, {"note", ""}});
        return list;
    }

    void announce(const QJsonObject& t) { client.message(QStringLiteral("setTournaments"), {t}); }
    void account(qint32 id, double money, int entries = 0)
    {
        client.message(QStringLiteral("updateMoney"),
            {QJsonObject{{"id", id}, {"money", money}, {"entry_count", entries}}});
    }
    /// Sends a request as some screen would and answers it.
    void answer(const QString& method, const QJsonArray& params, const QJsonValue& result)
    {
        link().call(method, params);
        client.reply(client.last(method), result);
    }
    void refuse(const QString& method, const QJsonArray& params, int code)
    {
        link().call(method, params);
        client.refuse(client.last(method), code);
    }
    int slotKind(int i) { return tournament().acTop().at(i)->kind(); }
};
