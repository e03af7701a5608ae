#pragma once

#include "platform/Observable.h"

#include <QJsonValue>
#include <QObject>
#include <QString>

/// One prize of the tournament: its fixed chips, its weight in the jackpot and its
/// note. Its total with the jackpot share depends on the whole prize list, so the
/// tournament service works it out and hands it over whenever the jackpot or the
/// weights change.
class TournamentPrize : public QObject {
    Q_OBJECT
    Q_PROPERTY(double money READ money NOTIFY changed)
    Q_PROPERTY(double jackpotWeight READ jackpotWeight NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(int moneyPlusJackpot READ moneyPlusJackpot NOTIFY moneyPlusJackpotChanged)
public:
    /// Shares are paid out in whole hundreds of chips.
    static constexpr double shareStep = 100;

    explicit TournamentPrize(const QJsonValue& prize = QJsonValue(QJsonValue::Undefined));

    /// Reads "money", "jackpotWeight" and "note" of a prize object.
    void deserialize(const QJsonValue& prize);

    double money() const { return money_; }
    double jackpotWeight() const { return jackpotWeight_; }
    const QString& note() const { return note_; }

    /// The fixed chips plus this prize's share of jackpot among prizes whose weights
    /// add up to weightSum (cut to a whole number first, as the server does).
    qint32 totalWith(double jackpot, double weightSum) const;
    qint32 moneyPlusJackpot() const { return moneyPlusJackpot_; }
    void refreshTotal(double jackpot, double weightSum);

signals:
    void changed();
    void moneyPlusJackpotChanged();

private:
    double money_ = 0;
    double jackpotWeight_ = 0;
    QString note_;
    qint32 moneyPlusJackpot_ = 0;
};
