#pragma once

#include "core/Hub.h"
#include "core/records/UserInfoKobb.h"
#include "platform/Observable.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <memory>

struct SocketEvent;

/// The match the player is in: what the server said when it started or was resumed,
/// which mode runs, who the two players are and who is to move. It takes the messages
/// that start and end a match before everyone else, so that the game screen and the
/// pop-ups find the match stored; it queues the result pop-up and adds the match to the
/// connection diagnostics. It never touches the board; the screens read it.
class SGame : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id NOTIFY matchChanged)
    Q_PROPERTY(double bet READ bet NOTIFY matchChanged)
    Q_PROPERTY(int seed READ seed NOTIFY matchChanged)
    Q_PROPERTY(QString dominoState READ dominoState NOTIFY matchChanged)
    Q_PROPERTY(bool single READ single WRITE setSingle NOTIFY singleChanged)
    Q_PROPERTY(bool lottery READ lottery WRITE setLottery NOTIFY lotteryChanged)
    Q_PROPERTY(UserInfoKobb* userInfo READ userInfoObject NOTIFY playersChanged)
    Q_PROPERTY(UserInfoKobb* userInfoOpponent READ userInfoOpponentObject NOTIFY playersChanged)
    Q_PROPERTY(int thisUserInfoPosition READ thisUserInfoPosition NOTIFY playersChanged)
    Q_PROPERTY(int turnPosition READ turnPosition NOTIFY turnChanged)
    Q_PROPERTY(bool selfTurn READ selfTurn NOTIFY turnChanged)
    TESSELO_SERVICE(SGame)
public:
    using Player = std::shared_ptr<UserInfoKobb>;

    explicit SGame(Hub& hub);

    int id() const { return id_; }
    double bet() const { return bet_; }
    void setBet(double v) { bet_ = v, emit matchChanged(); }
    int seed() const { return seed_; }
    /// The player's hand at the start of a two-player match, as the server sent it.
    const QJsonArray& tiles() const { return tiles_; }
    const QJsonArray& first() const { return first_; }
    const QString& dominoState() const { return dominoState_; }
    bool single() const { return single_; }
    void setSingle(bool v) { assign(single_, v, this, &SGame::singleChanged); }
    bool lottery() const { return lottery_; }
    void setLottery(bool v) { assign(lottery_, v, this, &SGame::lotteryChanged); }

    const Player& userInfo0() const { return userInfo0_; }
    const Player& userInfo1() const { return userInfo1_; }
    const Player& userInfo() const { return userInfo_; }
    const Player& userInfoOpponent() const { return userInfoOpponent_; }
    UserInfoKobb* userInfoObject() const { return userInfo_.get(); }
    UserInfoKobb* userInfoOpponentObject() const { return userInfoOpponent_.get(); }
    /// The application's own entries into a mode name the players themselves.
    void setUserInfo(Player v) { userInfo_ = std::move(v), emit playersChanged(); }
    void setUserInfoOpponent(Player v) { userInfoOpponent_ = std::move(v), emit playersChanged(); }
    int thisUserInfoPosition() const { return thisUserInfoPosition_; }
    int opponentPosition() const { return opponentPosition_; }

    const Player& turnUserInfo() const { return turnUserInfo_; }
    int turnPosition() const { return turnPosition_; }
    bool selfTurn() const { return selfTurn_; }
    int turns() const { return turns_; }
    /// Names the player to move by id; 0 names nobody. An id that neither of two
    /// present players has is a programming error.
    void setTurnPositionUID(double uid);

signals:
    void matchChanged();
    void singleChanged();
    void lotteryChanged();
    void playersChanged();
    void turnChanged();

private:
    void onStartGame(const SocketEvent& message);
    void onAuth(const SocketEvent& reply);
    void onStartSingleGame(const SocketEvent& reply);
    void onLetsContinueSingleGame(const SocketEvent& message);
    void onContinueSingleGame(const SocketEvent& reply);
    void onGameResult(const SocketEvent& message);
    void onSingleGameResult(const SocketEvent& message);
    void onNotification(const SocketEvent& message);
    /// The two players from the server's objects; p1 may be undefined.
    void setPlayers(const QJsonValue& p0, const QJsonValue& p1);
    void setUserInfo0(Player v);
    void setUserInfo1(Player v);
    void setTurnUserInfo(Player v);
    /// Whose turn it is, worked out again from the player to move and the two seats.
    void derive();
    /// Sets the player to move to nobody and then to the player, so that the turn
    /// counts as new even when it was the player's already.
    void newOwnTurn();
    void addDiagnostics(QJsonObject& log) const;

    Hub& hub_;
    int id_ = 0;
    double bet_ = 0;
    int seed_ = 0;
    QJsonArray tiles_;
    QJsonArray first_;
    QString dominoState_;
    bool single_ = false;
    bool lottery_ = false;
    Player userInfo0_;
    Player userInfo1_;
    Player userInfo_;
    Player userInfoOpponent_;
    int thisUserInfoPosition_ = 0;
    int opponentPosition_ = 1;
    Player turnUserInfo_;
    int turnPosition_ = -1;
    bool selfTurn_ = false;
    int turns_ = 0;
};
