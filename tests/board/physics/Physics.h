#pragma once

#include "board/physics/World.h"

#include <QPointF>

#include <cmath>
#include <functional>

namespace physics_test {

using board::Body;
using board::TileBodyDef;
using board::TouchGroup;
using board::World;

// The sizes the board draws its tiles at: mine and the boneyard's, the opponent's.
constexpr double myScale = 0.55;
constexpr double opScale = 0.5;

inline TileBodyDef boneyardTile(QPointF position, double angle = 0)
{
    TileBodyDef def;
    def.position = position;
    def.angle = angle;
    def.scale = myScale;
    return def;
}

inline TileBodyDef handTile(QPointF position)
{
    TileBodyDef def;
    def.position = position;
    def.scale = myScale;
    def.group = 4;
    def.mask = 4;
    def.cancelWeight = true;
    def.touch = TouchGroup::MyHand;
    return def;
}

/// Steps the world for that long, calling each after every step.
inline void run(World& world, double seconds, const std::function<void()>& each = {})
{
    const int steps = static_cast<int>(std::lround(seconds / World::stepTime));
    for (int i = 0; i < steps; ++i) {
        world.step();
        if (each)
            each();
    }
}

/// Where a point of the body's own frame lies in the world.
inline QPointF worldPoint(const Body& body, QPointF local)
{
    const double c = std::cos(body.angle());
    const double s = std::sin(body.angle());
    return body.position() + QPointF(c * local.x() - s * local.y(), s * local.x() + c * local.y());
}

inline double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

inline bool onStage(QPointF point)
{
    return point.x() > 0 && point.x() < World::stageWidth && point.y() < World::stageHeight;
}

} // namespace physics_test
