#pragma once

#include "core/Hub.h"

#include <QJsonValue>
#include <QObject>

struct SocketEvent;
class UserInfoKobb;

/// Keeps the own record of SLobby current from the server's balance, VIP, multiplier,
/// rank and free-gift messages, reloads it after every login, and opens the leader
/// pop-ups when the player enters or leaves the first three places of the tournament.
/// It holds no state of its own.
class SUser : public QObject {
    Q_OBJECT
    TESSELO_SERVICE(SUser)
public:
    /// The last place that still leads a tournament.
    static constexpr int lastLeaderPlace = 3;
    /// The leaderboard whose standing is the player's ELO.
    static constexpr qint32 ELO_TOP_ID = -7;

    explicit SUser(Hub& hub);

private:
    void onAuth(const SocketEvent& reply);
    void onUserInfo(const SocketEvent& reply);
    void onUpdateMoney(const SocketEvent& message);
    void onRanks(const SocketEvent& message, bool update);
    void leaderRule(int oldPlace, int newPlace);

    Hub& hub_;
    /// Owner of the subscription that waits for the own record's reply, so that a
    /// second login replaces it instead of adding another.
    QObject userInfoWait_;
};
