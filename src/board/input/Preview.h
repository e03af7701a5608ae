#pragma once

#include "platform/Tween.h"

#include <QPointF>

namespace board {

class Camera;
class DomGhost;

/// The placement preview: where a tile would lie if dropped now. It shows the values
/// and the place it is given, fades in and out, and asks the camera to refit the chain
/// whenever it moves or appears. It drives the preview's fade, keeping its handle on the preview.
class Preview {
public:
    Preview(DomGhost& ghost, TweenSet& tweens, Camera& camera);

    /// Shows the preview at a field point with these values and rotation.
    void addGhost(QPointF at, int n1, int n2, double rotation);
    /// Sets the preview without showing it, for a tile laid without a drag.
    void place(QPointF at, int n1, int n2, double rotation);
    void removeGhost();

    QPointF position() const;
    double rotation() const;

private:
    void fade(double to, Clock::Ms duration);

    DomGhost& ghost_;
    TweenSet& tweens_;
    Camera& camera_;
    int n1_ = -1, n2_ = -1;
};

} // namespace board
