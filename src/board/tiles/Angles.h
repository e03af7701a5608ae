#pragma once

#include <cmath>

namespace board {

/// Brought into [-pi, pi] by whole turns of pi, so that a tile taken into a hand has
/// little to turn on its way to the slot.
inline double nearTurn(double angle)
{
    if (angle > M_PI)
        return angle - std::trunc(angle / M_PI) * M_PI;
    if (angle < -M_PI)
        return angle + std::trunc(-angle / M_PI) * M_PI;
    return angle;
}

} // namespace board
