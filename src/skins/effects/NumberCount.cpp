/*
 * Turns a text into a number and runs a tween on this object that moves the number, its
 * whole-number text and the blur together. A new number replaces the running count and starts from
 * the value reached so far. The delayed kind stores texts while held and counts to the last one on
 * release.
 */
#include "skins/effects/NumberCount.h"

#include "platform/Observable.h"
#include "skins/effects/Tweens.h"

#include <cmath>

void NumberCount::setText(const QString& text)
{
    assign(text_, text, this, &NumberCount::textChanged);
    if (!holding())
        countTo(text);
}

void NumberCount::countTo(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return;
    // A first text of "0" equals the initial finalNum_, so it is shown here and then returns
    // without a count.
    if (shown_.isEmpty())
        show(num_);
    if (value == finalNum_)
        return;
    Tweens& tweens = Tweens::getInstance();
    // The killed tween's done does not run, so counting_ stays true from one count to the next.
    tweens.kill(this);
    setBlur(startBlur);
    setCounting(true);
    Tweens::Motion count;
    count.duration = value > finalNum_ ? upTime : downTime;
    count.start = [this, value]() -> Tweens::Apply {
        const double from = num_;
        return [this, from, value](double p) {
            show(from * (1 - p) + value * p);
            setBlur(startBlur * (1 - p));
        };
    };
    count.done = [this] { setCounting(false); };
    tweens.add(this, std::move(count));
    assign(finalNum_, value, this, &NumberCount::finalNumChanged);
}

void NumberCount::show(double value)
{
    assign(num_, value, this, &NumberCount::numChanged);
    // Halves round up: 2.5 shows "3" and -2.5 shows "-2".
    assign(shown_, QString::number(std::floor(num_ + 0.5), 'f', 0), this, &NumberCount::shownChanged);
}

void NumberCount::setBlur(double value) { assign(blur_, value, this, &NumberCount::blurChanged); }

void NumberCount::setCounting(bool value) { assign(counting_, value, this, &NumberCount::countingChanged); }

void DelayedNumberCount::setDelay(bool value)
{
    if (delay_ == value)
        return;
    delay_ = value;
    if (!delay_)
        countTo(text());
    emit delayChanged();
}
