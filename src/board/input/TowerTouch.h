#pragma once

#include <QPointF>

namespace board {

class Dom;

/// The finger on a tower piece, which runs on its own drag beside the hand's. Touch
/// input finds the piece under the finger; the mode that owns the tower decides what
/// taking, moving and letting go of it does.
class TowerTouch {
public:
    virtual ~TowerTouch() = default;
    /// False when the piece may not be taken now.
    virtual bool take(Dom& piece, QPointF finger) = 0;
    virtual void move(QPointF finger) = 0;
    /// The finger was lifted (reveal) or the system took the touch away.
    virtual void release(bool reveal) = 0;
};

} // namespace board
