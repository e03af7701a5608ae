#pragma once

#include "board/chain/Chain.h"

#include <QPointF>

#include <functional>

#include <optional>

namespace board {

class Badge;
class Camera;
class Dom;
class Hints;
class Laying;
class Preview;
class TowerTouch;
struct BoardContext;

/// My finger on the board and the few move checks the board makes itself: which tile
/// a touch may take in which turn, the draw from the boneyard, the drag with the
/// world's drag joint, the placement offered while the finger is over the table, and
/// the drop, which lays the tile or sends it home. Everything else is the server's to
/// judge. It owns the placement on offer and the finger's last place; the dragged tile
/// is shared, since the hints must not bounce it.
class TouchInput {
public:
    TouchInput(
        BoardContext& board, Laying& laying, Preview& preview, Camera& camera, Hints& hints, Badge& badge);

    /// Points in board units.
    void begin(QPointF point);
    void move(QPointF point);
    void end(QPointF point);
    /// The system took the touch away: the tile goes home.
    void cancel();
    /// The board was cleared under the finger.
    void forget();

    bool dragging() const;

    /// Called after each of my own placements, once the tile is on the chain.
    std::function<void(Dom&)> onPlaced;
    /// Takes the touches of tower pieces; none outside the lottery.
    TowerTouch* tower = nullptr;

private:
    void dragStart(Dom& tile, QPointF finger, bool hintCheck);
    void draw(Dom& tile, QPointF finger);
    void offer(Dom& tile, QPointF point);
    /// Where tile would go with the finger at this field point, or none.
    std::optional<ChainRecord> target(const Dom& tile, QPointF fingerInField) const;
    void release(bool mayPlace);

    BoardContext& board_;
    Laying& laying_;
    Preview& preview_;
    Camera& camera_;
    Hints& hints_;
    Badge& badge_;
    std::optional<ChainRecord> place_;
    QPointF mousePosition_;
    /// Where the finger was, in the field, when the placement was last offered.
    QPointF fingerInField_;
};

} // namespace board
