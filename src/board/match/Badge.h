#pragma once

#include "platform/Tween.h"

namespace board {

struct FixedSprites;

/// The boneyard counter's number and its pulses: a spring on each tile that lands, a
/// smaller one on each draw, and a shrink away at zero. It owns its one tween; the
/// count itself is the match's.
class Badge {
public:
    Badge(FixedSprites& sprites, TweenSet& tweens);

    /// A boneyard tile landed: the badge shows count and springs back from a pulse.
    void landed(int count);
    /// A tile was drawn: the badge shows count, or shrinks away at zero.
    void drawn(int count);
    /// A tile left the boneyard while count was shown: one less, unless the tile had
    /// not landed yet while the boneyard was still being counted, and so was never
    /// on the badge.
    void tileLeft(int& count, bool landed, bool counting);
    void hide();

private:
    void pulse(double from, double to, Clock::Ms duration, QEasingCurve easing);

    FixedSprites& sprites_;
    TweenSet& tweens_;
    TweenSet::Handle tween_ = 0;
};

} // namespace board
