#include "board/lottery/Towers.h"

#include <numbers>

namespace board {

namespace {

constexpr double tileScale = 0.5;
// The slanted tiles of the last tower were laid out at a hair over half size.
constexpr double slantScale = 0.5000113289451139;
constexpr double ballScale = 1;

constexpr double upright = 0;
constexpr double lying = std::numbers::pi / 2;
constexpr double slanted = 3 * std::numbers::pi / 4;

TowerPiece u(double x, double y) { return {TowerPiece::tile, x, y, tileScale, upright}; }
TowerPiece l(double x, double y) { return {TowerPiece::tile, x, y, tileScale, lying}; }
TowerPiece d(double x, double y) { return {TowerPiece::tile, x, y, slantScale, slanted}; }
TowerPiece looseBall(double x, double y) { return {TowerPiece::ball, x, y, ballScale, 0}; }
TowerPiece hungBall(double x, double y) { return {TowerPiece::hungBall, x, y, ballScale, 0}; }

// Two upright tiles under three lying ones, four storeys, two more on top, three on
// the floor beside it and the ball on the rightmost.
std::vector<TowerPiece> tower0()
{
    return {u(332.95, 337.75), u(392.95, 337.75), l(362.95, 295.25), l(304.45, 295.25), l(421.45, 295.25),
        u(332.95, 252.25), u(392.95, 252.25), l(362.95, 209.25), l(306.45, 209.25), l(420.45, 209.25),
        l(335.45, 181.25), l(391.95, 181.25), u(332.95, 422.75), u(392.95, 422.75), l(362.95, 380.25),
        l(304.45, 380.25), l(421.45, 380.25), u(338.95, 507.75), u(385.95, 507.75), l(362.95, 465.25),
        l(304.45, 465.25), l(421.45, 465.25), u(340.95, 137.25), u(385.95, 137.25), u(432.95, 507.75),
        u(292.95, 507.75), u(591.95, 507.75), looseBall(591.175, 439.725)};
}

// Columns of four-tile storeys beside a hung ball.
std::vector<TowerPiece> tower1()
{
    return {u(241.45, 508.75), l(226.95, 464.25), l(196.45, 523.25), u(182.95, 478.75), hungBall(590, 410),
        u(241.45, 419.75), l(226.95, 375.25), l(196.45, 434.25), u(182.95, 389.75), u(241.45, 331.25),
        l(226.95, 286.75), l(196.45, 345.75), u(182.95, 301.25), u(241.45, 242.25), l(226.95, 197.75),
        l(196.45, 256.75), u(182.95, 212.25), u(401.45, 508.25), l(386.95, 463.75), l(356.45, 522.75),
        u(342.95, 478.25), u(401.5, 330.35), l(182.95, 168.75), l(240.95, 168.75), l(212.95, 138.75),
        u(401.45, 419.25), l(386.95, 374.75), l(356.45, 433.75), u(342.95, 389.25)};
}

// Four stacks of upright tiles, each from the floor up, beside a hung ball.
std::vector<TowerPiece> tower2()
{
    constexpr double levels[] = {508.75, 450.75, 392.25, 334.25, 276.75, 218.75, 160.25, 102.25, 44.25};
    struct Stack {
        double x;
        int height;
    };
    constexpr Stack stacks[] = {{241.45, 8}, {171.45, 9}, {311.45, 6}, {381.45, 5}};
    std::vector<TowerPiece> pieces{u(stacks[0].x, levels[0]), hungBall(590, 410)};
    for (const Stack& stack : stacks)
        for (int level = stack.x == stacks[0].x ? 1 : 0; level < stack.height; ++level)
            pieces.push_back(u(stack.x, levels[level]));
    return pieces;
}

// A pyramid of lying tiles, seven rows from the top down, with the ball on top.
std::vector<TowerPiece> tower3()
{
    constexpr double rowY[] = {349.5, 378.5, 407.5, 436.5, 465.5, 493.5, 522.5};
    constexpr double apexX = 364.45;
    constexpr double spacing = 80; // units between tiles of a row
    std::vector<TowerPiece> pieces{looseBall(365.175, 297.725)};
    for (int row = 1; row <= 7; ++row)
        for (int i = 0; i < row; ++i)
            pieces.push_back(l(apexX - spacing / 2 * (row - 1) + spacing * i, rowY[row - 1]));
    return pieces;
}

// Slanted tiles leaning on each other in the left corner, the ball high above them.
std::vector<TowerPiece> tower4()
{
    return {looseBall(44.275, 202.325), d(196.45, 505.45), d(154.45, 505.45), d(113.45, 506.45),
        d(32.45, 382.45), d(155.45, 464.45), d(114.45, 465.45), d(72.45, 505.45), d(31.45, 506.45),
        d(32.45, 425.45), d(73.45, 423.45), d(73.45, 465.45), d(31.45, 465.45), d(32.45, 340.45),
        d(114.45, 423.45), d(73.45, 381.45), d(239.45, 506.45), d(198.45, 465.45), d(75.45, 341.45),
        d(157.45, 424.45), d(116.45, 382.45), d(281.45, 506.45), d(240.45, 465.45), d(117.45, 341.45),
        d(199.45, 424.45), d(158.45, 382.45), l(45.3, 256.45), d(34.45, 300.45), d(75.45, 300.45)};
}

} // namespace

const std::array<std::vector<TowerPiece>, 5>& towers()
{
    static const std::array<std::vector<TowerPiece>, 5> all{tower0(), tower1(), tower2(), tower3(), tower4()};
    return all;
}

} // namespace board
