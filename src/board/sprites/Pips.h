#pragma once

#include <span>

namespace board::pips {

/// One pip's place from the centre of its half, in steps of the pip spacing.
struct Offset {
    int x;
    int y;
};

constexpr int maxValue = 6;

constexpr bool inRange(int value) { return value >= 0 && value <= maxValue; }

/// Where the pips of a value from 0 to 6 go, in the order they are drawn.
std::span<const Offset> offsets(int value);

} // namespace board::pips
