#include "game/Payout.h"

#include <algorithm>
#include <cmath>

namespace devserver {

namespace {
/// How far one game moves a playing strength at most.
constexpr double eloStep = 32;
/// The strength difference at which the stronger side is expected to win ten to one.
constexpr double eloScale = 400;

int eloAfter(int own, int other, double score)
{
    const double expected = 1 / (1 + std::pow(10.0, (other - own) / eloScale));
    return int(std::lround(own + eloStep * (score - expected)));
}
} // namespace

std::array<SideResult, Match::seats> settle(
    const Outcome& outcome, double stake, std::array<double, 2> balances, std::array<int, 2> elo)
{
    std::array<SideResult, Match::seats> sides;
    if (outcome.winner < 0) {
        for (int seat = 0; seat < Match::seats; ++seat)
            sides[std::size_t(seat)].eloAfter
                = eloAfter(elo[std::size_t(seat)], elo[std::size_t(1 - seat)], 0.5);
        return sides;
    }
    const auto winner = std::size_t(outcome.winner);
    const auto loser = std::size_t(1 - outcome.winner);
    const double transfer = std::clamp(stake, 0.0, std::max(balances[loser], 0.0));
    const bool playedOut = outcome.how == Ending::Domino || outcome.how == Ending::Blocked;

    sides[winner].status = outcome.how == Ending::Blocked ? Status::wonBlocked : Status::won;
    sides[winner].money = transfer;
    sides[winner].points = playedOut ? outcome.pips[loser] : 0;
    sides[winner].eloAfter = eloAfter(elo[winner], elo[loser], 1);
    // Not -0 when nothing changed hands.
    sides[loser].money = transfer > 0 ? -transfer : 0;
    sides[loser].eloAfter = eloAfter(elo[loser], elo[winner], 0);
    return sides;
}

} // namespace devserver
