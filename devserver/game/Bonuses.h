#pragma once

#include "game/Dispatcher.h"
#include "game/World.h"

#include <chrono>
#include <map>
#include <set>

namespace devserver {

class Referee;
struct Game;

/// The bonuses that the server pays by itself, from the "bonuses" section of the data
/// file: at a player's first login of a day the next day of the daily ladder, paid in
/// chips ("visitBonus", "updateMoney"), the VIP bonus for a VIP ("vipBonus"), at a
/// player's first login of the run the registration notice ("registrationBonus"), and
/// after a player's first paid match of the run and of each day ("firstGamePlayed",
/// "firstGamePlayedToday"). The day of the first login brings the registration
/// instead of a ladder day, so that a new player starts on the starting chips; the
/// ladder's day 1 comes the day after. Days are counted from the epoch in UTC, of
/// the given length, and kept in memory; a day missed starts the ladder again.
class Bonuses {
public:
    /// Notices of this subject carry ids from here up, apart from other subjects'.
    static constexpr int firstNotificationId = 5'000'000;

    Bonuses(Dispatcher& dispatcher, World& world, Referee& referee, std::chrono::seconds dayLength);
    Bonuses(const Bonuses&) = delete;
    Bonuses& operator=(const Bonuses&) = delete;

private:
    struct Visits {
        qint64 lastDay = -1;
        /// The ladder's day last paid, from 1; 0 before the first.
        int step = 0;
        qint64 lastGameDay = -1;
    };

    void afterLogin(Context& context);
    void afterGame(const Game& game);
    QJsonObject notice(const QString& method, QJsonArray rest = {});
    qint64 today() const;

    World& world_;
    std::chrono::seconds dayLength_;
    std::map<qint64, Visits> visits_;
    std::set<qint64> played_;
    int lastNotificationId_ = firstNotificationId;
};

} // namespace devserver
