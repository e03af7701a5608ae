/*
 * Turns changes in the boneyard count into a new number and a scale pulse on one counter sprite.
 * Each pulse goes through the same tween handle, so a new one cuts the old one short.
 */
#include "board/match/Badge.h"

#include "board/sprites/FixedSprites.h"

namespace board {

namespace {

constexpr double landPulse = 1.1;
constexpr auto landSpring = 1900ms;
constexpr double drawPulse = 0.9;
constexpr auto drawSpring = 900ms;

} // namespace

Badge::Badge(FixedSprites& sprites, TweenSet& tweens)
    : sprites_(sprites)
    , tweens_(tweens)
{ }

void Badge::landed(int count)
{
    sprites_.showCount(count);
    pulse(landPulse, 1, landSpring, QEasingCurve::OutElastic);
}

void Badge::drawn(int count)
{
    // The number is left as it was, so the badge shrinks away with its last count rather than
    // flashing a zero.
    if (count <= 0) {
        pulse(drawPulse, 0, drawSpring, QEasingCurve::OutCubic);
        return;
    }
    sprites_.showCount(count);
    pulse(drawPulse, 1, drawSpring, QEasingCurve::OutElastic);
}

void Badge::tileLeft(int& count, bool landed, bool counting)
{
    if (counting && !landed)
        return;
    --count;
    drawn(count);
}

void Badge::hide()
{
    // Stopped first, or a running pulse would scale the hidden badge up again.
    tweens_.stop(tween_);
    sprites_.counter.setScale(0);
    sprites_.showCount(0);
}

void Badge::pulse(double from, double to, Clock::Ms duration, QEasingCurve easing)
{
    tweens_.stop(tween_);
    Node& counter = sprites_.counter;
    counter.setScale(from);
    TweenStep step;
    step.properties
        = {{[&counter] { return counter.scaleX(); }, [&counter](double s) { counter.setScale(s); }, to}};
    step.duration = duration;
    step.easing = easing;
    tween_ = tweens_.start(std::move(step));
}

} // namespace board
