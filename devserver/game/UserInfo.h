#pragma once

#include "game/Dispatcher.h"
#include "game/Referee.h"
#include "game/World.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>

#include <map>

namespace devserver {

/// A player's record of two-player games, as the profile shows it.
struct PlayStats {
    int games = 0;
    int wins = 0;
    /// Wins since the last game that was not won.
    int winsInRow = 0;
    /// When the server first saw the player: its login, game or profile.
    QDateTime registered;
    /// The end of the last game; invalid before the first.
    QDateTime lastPlayed;
};

/// The profile that "getUserInfo" answers for any known player: who they are, chips,
/// VIP and playing strength, their game statistics, and their achievements (kept by
/// the world) and gifts (kept with the player by the shop). It owns the statistics, which it
/// counts from every game the referee pays out; the players belong to the world.
class UserProfiles : public QObject {
    Q_OBJECT
public:
    UserProfiles(Dispatcher& dispatcher, World& world, Referee& referee, QObject* parent = nullptr);

    /// Counts a finished game for both its players.
    void record(const Game& game);
    /// The full profile as the reply carries it.
    QJsonObject profile(const Player& player);
    const PlayStats& stats(qint64 playerId);

private:
    PlayStats& statsOf(qint64 playerId);

    World& world_;
    std::map<qint64, PlayStats> stats_;
};

/// Registers "getUserInfo" over any earlier registration; the profiles live as long
/// as owner.
void addUserInfoMethods(Dispatcher& dispatcher, World& world, Referee& referee, QObject* owner);

} // namespace devserver
