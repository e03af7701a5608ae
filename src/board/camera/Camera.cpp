#include "board/camera/Camera.h"

#include "board/sprites/DomGhost.h"
#include "board/sprites/Node.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace board {

namespace {

// The glide accelerates by this share of the distance left, each frame.
constexpr double steering = 1.0 / 500;
// A drag with the preview showing pushes the field by this share of the finger's move.
constexpr double fingerDrift = 1.0 / 600;
// The zoom closes this share of the difference each frame, and ends this close.
constexpr double zoomRate = 1.0 / 40;
constexpr double zoomDone = 0.01;
// The field wobbles by up to this much velocity a frame while it steers.
constexpr double jitter = 0.1; // units a frame
constexpr double friction = 0.96; // of the velocity kept each frame
// Steering ends this close to the target (|dx| + |dy|), and the drift dies away below
// this product of the squared velocities.
constexpr double arrived = 5; // units
constexpr double stopped = 0.000001;
// Steering ends only this slow, so that the glide left dies away near the target.
constexpr double settled = 0.1; // units a frame

double wobble() { return (QRandomGenerator::global()->generateDouble() * 2 - 1) * jitter; }

} // namespace

Camera::Camera(Node& field, const DomGhost& ghost)
    : field_(field)
    , ghost_(ghost)
{ }

void Camera::setMode(QPointF origin, QSizeF box)
{
    floatX0 = origin.x();
    floatY0 = origin.y();
    floatX = floatX0;
    floatY = floatY0;
    floatWidth = box.width();
    floatHeight = box.height();
    field_.setPosition(origin);
}

void Camera::reset()
{
    field_.setScale(1);
    floatScale = 1;
    floatVX = floatVY = 0;
    floating_ = false;
}

void Camera::startFloat()
{
    floating_ = true;
    const QRectF b = field_.bounds(&field_);
    if (b.isEmpty())
        return;
    if (b.width() * floatScale > floatWidth || b.height() * floatScale > floatHeight)
        floatScale = std::min(floatWidth / b.width(), floatHeight / b.height());
    floatX = floatX0 - (b.left() + b.right()) / 2 * floatScale;
    floatY = floatY0 - (b.top() + b.bottom()) / 2 * floatScale;
}

void Camera::glide()
{
    if (floating_) {
        const double dx = floatX - field_.x();
        const double dy = floatY - field_.y();
        floatVX += dx * steering + wobble();
        floatVY += dy * steering + wobble();
        const double scale = field_.scaleX();
        if (scale != floatScale) {
            const double next = scale + (floatScale - scale) * zoomRate;
            field_.setScale(next);
            // The zoom only shrinks: a target above the scale ends it where it stands.
            if (next - floatScale < zoomDone)
                floatScale = next;
        } else if (ghost_.alpha() == 0 && std::abs(dx) + std::abs(dy) < arrived
            && std::abs(floatVX) + std::abs(floatVY) < settled) {
            // Near the target is not enough: a field still moving fast would glide on
            // well past it once it stops steering.
            floating_ = false;
        }
    }
    if (floatVX != 0 || floatVY != 0) {
        floatVX *= friction;
        floatVY *= friction;
        field_.setPosition({field_.x() + floatVX, field_.y() + floatVY});
        if (floatVX * floatVX * floatVY * floatVY < stopped && !floating_)
            floatVX = floatVY = 0;
    }
}

void Camera::drift(QPointF delta)
{
    if (!floating_ || ghost_.alpha() == 0)
        return;
    floatVX += delta.x() * fingerDrift;
    floatVY += delta.y() * fingerDrift;
}

void Camera::jumpX(double x) { field_.setX(x); }

bool Camera::moving() const { return floating_ || floatVX != 0 || floatVY != 0; }

} // namespace board
