#pragma once

#include <cstdint>

namespace board {

class Body;

/// What the other parts of the board keep on a tile. The body carries its own box and
/// its slot spring, so they are reached through it; the tween is a handle into the
/// engine's running tweens, which the engine owns and stops.
struct DomUserData {
    Body* body = nullptr;
    /// 0 while no tween of the engine moves the tile.
    std::uint64_t tween = 0;
    /// The slot the tile rests at.
    double currentX = 0;
    double currentY = 0;
    /// Lifted and enlarged while being dragged.
    bool zoomed = false;
    /// Counted as landed in the boneyard.
    bool pot = false;
};

} // namespace board
