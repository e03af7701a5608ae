/*
 * Moves and fades one ghost tile, doing work only on a change, since addGhost is called again as
 * the finger moves. Showing and hiding both go through fade, which records its goal in tweenEnd
 * beside the tween's handle. The next call reads the two together to tell whether the right fade
 * is already under way.
 */
#include "board/input/Preview.h"

#include "board/camera/Camera.h"
#include "board/sprites/DomGhost.h"

namespace board {

namespace {

constexpr auto fadeIn = 200ms;
constexpr auto fadeOut = 500ms;

} // namespace

Preview::Preview(DomGhost& ghost, TweenSet& tweens, Camera& camera)
    : ghost_(ghost)
    , tweens_(tweens)
    , camera_(camera)
{ }

void Preview::addGhost(QPointF at, int n1, int n2, double rotation)
{
    bool refit = false;
    if (ghost_.x() != at.x() || ghost_.y() != at.y() || ghost_.rotation() != rotation) {
        place(at, n1, n2, rotation);
        refit = true;
    } else if (n1 != n1_ || n2 != n2_) {
        // New values on the same spot redraw the ghost but need no refit.
        place(at, n1, n2, rotation);
    }
    const bool fadingIn = tweens_.running(ghost_.userData.tween) && ghost_.userData.tweenEnd == 1;
    if (ghost_.alpha() != 1 && !fadingIn) {
        fade(1, fadeIn);
        refit = true;
    }
    if (refit)
        camera_.startFloat();
}

void Preview::place(QPointF at, int n1, int n2, double rotation)
{
    ghost_.setX(at.x());
    ghost_.setY(at.y());
    ghost_.setRotation(rotation);
    // The stored values start at -1, which no tile has, so the first call always runs setup.
    if (n1 != n1_ || n2 != n2_) {
        ghost_.setup(n1, n2);
        n1_ = n1;
        n2_ = n2;
    }
}

void Preview::removeGhost()
{
    const bool fadingOut = tweens_.running(ghost_.userData.tween) && ghost_.userData.tweenEnd == 0;
    if (ghost_.alpha() != 0 && !fadingOut)
        fade(0, fadeOut);
}

void Preview::fade(double to, Clock::Ms duration)
{
    tweens_.stop(ghost_.userData.tween);
    ghost_.userData.tweenEnd = to;
    TweenStep step;
    step.properties.push_back(
        {[this] { return ghost_.alpha(); }, [this](double a) { ghost_.setAlpha(a); }, to});
    step.duration = duration;
    step.easing = QEasingCurve::InCubic;
    ghost_.userData.tween = tweens_.start(std::move(step));
}

QPointF Preview::position() const { return {ghost_.x(), ghost_.y()}; }

double Preview::rotation() const { return ghost_.rotation(); }

} // namespace board
