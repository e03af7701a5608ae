#pragma once

#include <QPointF>
#include <QSizeF>

namespace board {

class DomGhost;
class Node;

/// The camera over the laid tiles: it keeps the chain's bounding box centred on the
/// camera origin and shrinks the field until the chain fits the camera box, never
/// growing it within a deal. The field glides towards its target with a little wobble
/// and settles. It owns the target and the glide, not the field or what lies in it.
class Camera {
public:
    Camera(Node& field, const DomGhost& ghost);

    /// A mode's start: the field goes to origin, which becomes the camera origin, and
    /// the chain may take at most box on screen.
    void setMode(QPointF origin, QSizeF box);
    /// The board is cleared: the field and its target come back to scale 1, and the
    /// glide stops.
    void reset();

    /// Computes the target from what the field holds now, the preview included even
    /// while it is transparent, and steers towards it.
    void startFloat();
    /// One frame of the glide.
    void glide();
    /// The finger moved by delta during a drag with the preview showing.
    void drift(QPointF delta);

    /// The field jumps; the glide brings it back to its target.
    void jumpX(double x);

    bool floating() const { return floating_; }
    /// True while the field still moves.
    bool moving() const;
    QPointF origin() const { return {floatX0, floatY0}; }
    QSizeF box() const { return {floatWidth, floatHeight}; }
    double targetScale() const { return floatScale; }
    QPointF target() const { return {floatX, floatY}; }

private:
    Node& field_;
    const DomGhost& ghost_;
    double floatX0 = 0, floatY0 = 0;
    double floatWidth = 0, floatHeight = 0;
    double floatScale = 1;
    double floatX = 0, floatY = 0;
    double floatVX = 0, floatVY = 0; // units a frame
    bool floating_ = false;
};

} // namespace board
