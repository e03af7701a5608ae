#pragma once

#include "board/Snapshot.h"

#include <QImage>
#include <QPointF>

namespace board {

class Node;

/// What the board's view needs of the board: the tree to draw, the atlas its images
/// are cut from, and where frames, touches and keys go. Positions are in the board's
/// own units, 730 x 538, x to the right and y downwards.
class Stage {
public:
    virtual ~Stage() = default;

    /// Builds the atlas and the fixed sprites once the renderer is known: factor 1 for
    /// a software renderer, 2 otherwise.
    virtual void setUp(int factor) = 0;
    virtual bool isSetUp() const = 0;
    virtual const Node& root() const = 0;
    virtual const QImage& atlas() const = 0;

    /// Runs once per displayed frame.
    virtual void frame() = 0;
    /// True while something moves, so that another frame is wanted.
    virtual bool animating() const = 0;

    /// One finger; a second one is not reported.
    virtual void touchBegin(QPointF point) = 0;
    virtual void touchMove(QPointF point) = 0;
    virtual void touchEnd(QPointF point) = 0;
    /// The system took the touch away.
    virtual void touchCancel() = 0;
    virtual void keyDown(int keyCode) = 0;

    /// What can be seen now; false when no board is under way.
    virtual bool snapshot(Snapshot& out) const = 0;
};

} // namespace board
