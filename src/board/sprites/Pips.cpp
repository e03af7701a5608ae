/*
 * Maps a pip value to a constant table of offsets and returns a view of it, valid for the whole
 * run; a value outside 0 to 6 gets the same empty span as 0.
 */
#include "board/sprites/Pips.h"

#include <array>

namespace board::pips {

namespace {

constexpr std::array<Offset, 0> none{};
constexpr std::array<Offset, 1> one{{{0, 0}}};
constexpr std::array<Offset, 2> two{{{1, 1}, {-1, -1}}};
constexpr std::array<Offset, 3> three{{{0, 0}, {1, 1}, {-1, -1}}};
constexpr std::array<Offset, 4> four{{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};
constexpr std::array<Offset, 5> five{{{0, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};
// Two lines of three, at x 1 and x -1.
constexpr std::array<Offset, 6> six{{{1, 0}, {-1, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};

} // namespace

std::span<const Offset> offsets(int value)
{
    switch (value) {
    case 1:
        return one;
    case 2:
        return two;
    case 3:
        return three;
    case 4:
        return four;
    case 5:
        return five;
    case 6:
        return six;
    default:
        return none;
    }
}

} // namespace board::pips
