#pragma once

#include "game/Dispatcher.h"
#include "game/World.h"

#include <array>
#include <map>

namespace devserver {

/// The lottery: seven tiles drawn from the run's chance for a price, or for nothing
/// while the player has free plays, paid by the number of doubles among them
/// ("playLottery", "playFreeLottery"). It tells each player the price, the prizes and
/// the free plays after a login. It owns the count of free plays; balances belong to
/// the players.
class Lottery {
public:
    static constexpr double price = 100;
    static constexpr int drawn = 7;
    /// The prize by the number of doubles found; none for no double.
    static constexpr std::array<double, drawn + 1> gains{0, 125, 200, 400, 800, 1600, 3000, 5000};
    /// What a player has never played yet comes with.
    static constexpr int freePlaysAtFirst = 1;

    Lottery(Dispatcher& dispatcher, World& world);

    int freePlays(qint64 playerId) const;

private:
    Reply play(Player& player, bool free);

    World& world_;
    std::map<qint64, int> freePlays_;
};

} // namespace devserver
