#pragma once

#include "game/Dispatcher.h"
#include "game/World.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <chrono>

namespace devserver {

/// The count of players online that the lobby shows: those really online and a crowd
/// of house players that drifts a little at every step, drawn from the run's seeded
/// chance so that a seed repeats it.
class OnlineCount {
public:
    static constexpr int crowdLow = 2400;
    static constexpr int crowdHigh = 3600;
    static constexpr int stepLimit = 40;

    explicit OnlineCount(QRandomGenerator64& random);

    int value(int reallyOnline) const { return crowd_ + reallyOnline; }
    /// Moves the crowd by at most stepLimit, staying within its bounds.
    void drift();

private:
    QRandomGenerator64& random_;
    int crowd_;
};

/// What the lobby shows of the player and of the game: after every good login the
/// players online, the balance, VIP, free gifts, ranks and the promotion settings; the
/// players online again from time to time; and the profile that "getUserInfo" asks
/// for. It owns the drifting count and its timer; the players belong to the world.
class LobbyNews : public QObject {
    Q_OBJECT
public:
    static constexpr auto onlinePeriod = std::chrono::seconds(20);

    LobbyNews(Dispatcher& dispatcher, World& world, QObject* parent = nullptr);

    /// The profile of a player as "getUserInfo" answers it.
    static QJsonObject profile(const Player& player);
    /// The profile with the VIP flag, as tables and games name their players.
    static QJsonObject seatProfile(const Player& player);
    /// "updateMoney": the balance as the client reads its chips.
    static QJsonObject moneyMessage(const Player& player);
    /// The messages that follow a login, in the order they are sent.
    std::vector<QJsonObject> afterLogin(const Player& player) const;

private:
    void tell();

    World& world_;
    OnlineCount online_;
    QTimer timer_;
};

/// Registers the lobby's methods and what follows a login; the news live as long as owner.
void addLobbyMethods(Dispatcher& dispatcher, World& world, QObject* owner);

} // namespace devserver
