#pragma once

#include "platform/Observable.h"

#include <QJsonValue>
#include <QObject>

/// The player's standing in one leaderboard.
class Rank : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id NOTIFY idChanged)
    Q_PROPERTY(int money READ money NOTIFY moneyChanged)
    Q_PROPERTY(int place READ place NOTIFY placeChanged)
public:
    explicit Rank(const QJsonValue& object = QJsonValue(QJsonValue::Undefined));

    /// Takes "id", "money" and "place" of a server object.
    void deserialize(const QJsonValue& object);

    int id() const { return id_; }
    int money() const { return money_; }
    int place() const { return place_; }

signals:
    void idChanged();
    void moneyChanged();
    void placeChanged();

private:
    int id_ = 0;
    int money_ = 0;
    int place_ = 0;
};
