#pragma once

#include <array>
#include <vector>

namespace board {

/// One piece of a lottery tower, in building order: a face-down tile, or the counter
/// ball lying loose or hung from a pin. Stage units (y downwards), radians clockwise.
struct TowerPiece {
    enum Kind { tile = 0, ball = -1, hungBall = -2 };
    int kind = tile;
    double x = 0;
    double y = 0;
    double scale = 0.5;
    double rotation = 0;
};

/// The five towers the lottery deals in turn. Each holds exactly one ball.
const std::array<std::vector<TowerPiece>, 5>& towers();

} // namespace board
