#pragma once

#include <cstdint>

namespace board::Groups {

// Collision groups of tile bodies. Two bodies touch only when the group of each meets
// the mask of the other, so a hand's tiles jostle each other but pass through the
// boneyard and the border.
constexpr std::uint16_t returning = 0; // a tile on its way back to my hand: touches nothing
constexpr std::uint16_t pot = 1;
constexpr std::uint16_t opHand = 2;
constexpr std::uint16_t myHand = 4;
constexpr std::uint16_t laid = 16;
constexpr std::uint16_t lifted = 64;

/// A boneyard tile's id is this plus its boneyard index.
constexpr int potIdBase = 101;

} // namespace board::Groups
