#pragma once

#include "core/records/UserInfoKobb.h"
#include "platform/Observable.h"

#include <QJsonValue>
#include <QObject>

#include <limits>
#include <memory>

/// One row of a leaderboard: its place, its score and, when the server named one with
/// a score, the player. Every filling makes a new player record, so rows never share
/// one with each other or with the own player.
class TopItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(double place READ place NOTIFY placeChanged)
    Q_PROPERTY(int money READ money NOTIFY moneyChanged)
    Q_PROPERTY(bool vip READ vip NOTIFY vipChanged)
    Q_PROPERTY(UserInfoKobb* userInfo READ userInfoObject NOTIFY userInfoChanged)
public:
    /// The place of a row that has none; such rows sort after every placed row.
    static constexpr double NO_PLACE = std::numeric_limits<qint32>::max();

    explicit TopItem(double place = NO_PLACE);

    /// Fills the row from a server object ("id", "name", "avatarUrl", "socialId",
    /// "online", "vip", "money", "place").
    void deserialize(const QJsonValue& object);
    /// An empty row without place, with the score -1.
    void reset();
    /// A slot for a player chosen elsewhere: the record itself, not a copy.
    void setPlayer(std::shared_ptr<UserInfoKobb> user, bool vip);

    double place() const { return place_; }
    void setPlace(double v) { assign(place_, v, this, &TopItem::placeChanged); }
    qint32 money() const { return money_; }
    bool vip() const { return vip_; }
    const std::shared_ptr<UserInfoKobb>& userInfo() const { return userInfo_; }
    UserInfoKobb* userInfoObject() const { return userInfo_.get(); }

signals:
    void placeChanged();
    void moneyChanged();
    void vipChanged();
    void userInfoChanged();

private:
    void setUserInfo(std::shared_ptr<UserInfoKobb> user);

    double place_;
    qint32 money_ = 0;
    bool vip_ = false;
    std::shared_ptr<UserInfoKobb> userInfo_;
};
