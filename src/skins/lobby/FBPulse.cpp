/*
 * Maps a time to an icon scale by folding it into one period and easing within its grow, settle or
 * rest part.
 */
#include "skins/lobby/FBPulse.h"

#include <QEasingCurve>

#include <cmath>

double FBPulse::scaleAt(double ms)
{
    if (!std::isfinite(ms) || ms < 0)
        return 1;
    const double t = std::fmod(ms, double(periodMs));
    if (t < growMs) {
        // The tweens' default ease: fast at first, slowing into the peak.
        static const QEasingCurve grow(QEasingCurve::OutQuad);
        // At 150 ms the ease gives 0.75, so the scale is 1.525.
        return 1 + (peak - 1) * grow.valueForProgress(t / growMs);
    }
    if (t < growMs + settleMs) {
        static const QEasingCurve settle(QEasingCurve::OutBounce);
        return peak + (1 - peak) * settle.valueForProgress((t - growMs) / settleMs);
    }
    return 1;
}
