#pragma once

#include "game/Match.h"

#include <array>

namespace devserver {

/// The status of a side in a game's result, as the client compares them: higher wins,
/// equal is a draw, and 1 with points marks the winner of a blocked game.
namespace Status {
constexpr int lost = 0;
constexpr int wonBlocked = 1;
constexpr int won = 2;
} // namespace Status

struct SideResult {
    int status = Status::lost;
    /// The chips the side won, negative when it lost them.
    double money = 0;
    /// The pips left in the loser's hand, scored by a winner who played the game out.
    int points = 0;
    int eloAfter = 0;
};

/// What a finished game pays: the winner takes the stake from the loser, never more
/// than the loser holds, and the house keeps nothing, so the two sides' money always
/// add up to zero. Playing strengths move by the usual expected-score rule.
std::array<SideResult, Match::seats> settle(
    const Outcome& outcome, double stake, std::array<double, 2> balances, std::array<int, 2> elo);

} // namespace devserver
