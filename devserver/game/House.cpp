/*
 * Makes the choices of house players and supplies the players themselves. HouseBench hands out
 * idle ones first and makes a new one when none is left; made_ counts those made and decides name
 * and VIP status.
 */
#include "game/House.h"

#include <QStringList>

#include <algorithm>

namespace devserver {

namespace {
const QStringList houseNames = {"Olga", "Pavel", "Marta", "Ivo", "Lena", "Tomas", "Sara", "Nikolai", "Vera",
    "Emil", "Irina", "Jonas", "Dora", "Matej", "Alma", "Rudi"};
/// A house player whose chips fall below this share of the bank gets them refilled.
constexpr double refillBelow = 0.1;
/// How far a VIP's status reaches: past any run of the server.
constexpr int vipYears = 10;
} // namespace

std::optional<Placement> housePlacement(const Match& match, int seat)
{
    const std::vector<Placement> options = match.placements(seat);
    if (options.empty())
        return std::nullopt;
    // Orders by pips, then puts a double above a plain tile: of 6-2 and 4-4, both eight pips, 4-4
    // wins. Among equals max_element keeps the first option.
    return *std::max_element(options.begin(), options.end(), [](const Placement& x, const Placement& y) {
        if (x.tile.pips() != y.tile.pips())
            return x.tile.pips() < y.tile.pips();
        return !x.tile.isDouble() && y.tile.isDouble();
    });
}

int houseDraw(const Match& match)
{
    const std::vector<int>& drawn = match.drawnIndexes();
    for (int index = 0; index < Match::boneyardSize; ++index) {
        // With 0, 1 and 3 drawn this gives 2; -1 means that nothing is left.
        if (std::find(drawn.begin(), drawn.end(), index) == drawn.end())
            return index;
    }
    return -1;
}

bool houseAcceptsChallenge(const Player& house, double bet, bool inGame)
{
    return !inGame && house.money >= bet;
}

HouseBench::HouseBench(Players& players, QRandomGenerator64& random)
    : players_(players)
    , random_(random)
{ }

Player& HouseBench::take()
{
    while (!idle_.empty()) {
        const qint64 id = idle_.back();
        idle_.pop_back();
        if (Player* player = players_.find(id))
            return *player;
    }
    // The first sixteen get the plain names; the seventeenth, with made_ at 16, is round 1 and
    // becomes "Olga2".
    const int round = made_ / int(houseNames.size());
    QString name = houseNames.at(made_ % int(houseNames.size()));
    if (round > 0)
        name += QString::number(round + 1);
    Player& player = players_.house(name);
    player.money = bank;
    player.elo = int(random_.bounded(eloLow, eloHigh + 1));
    if (made_ % vipEvery == 0)
        player.vipUntil = QDateTime::currentDateTimeUtc().addYears(vipYears);
    ++made_;
    return player;
}

void HouseBench::putBack(qint64 id)
{
    // The limit is 100,000 chips: 99,999 is filled up to the full bank, while 100,000 or any
    // winnings stay.
    if (Player* player = players_.find(id); player && player->money < bank * refillBelow)
        player->money = bank;
    idle_.push_back(id);
}

} // namespace devserver
