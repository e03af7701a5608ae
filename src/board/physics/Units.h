#pragma once

#include <box2d/box2d.h>

#include <QPointF>

namespace board::units {

// The board measures in stage units; the solver is tuned for bodies of about a metre,
// so a tile (116 units long at full size) becomes about a metre inside.
constexpr double perMetre = 100.0;

inline b2Vec2 toMetres(QPointF point)
{
    return {static_cast<float>(point.x() / perMetre), static_cast<float>(point.y() / perMetre)};
}

inline QPointF toUnits(b2Vec2 vector) { return {vector.x * perMetre, vector.y * perMetre}; }

} // namespace board::units
