/*
 * Arms one clock timer per push; a timer carries no entry of its own, and fire() runs whichever
 * entry is then at the front.
 */
#include "core/link/TweenQueue.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

TweenQueue::TweenQueue(Clock& clock, QObject* parent)
    : QObject(parent)
    , clock_(clock)
{ }

void TweenQueue::push(double delaySeconds, Callback callback, const QVariantList& arguments)
{
    if (delaySeconds < 0 || std::isnan(delaySeconds))
        throw std::invalid_argument("TweenQueue; push; delay < 0");
    if (arguments.size() > maxArguments)
        throw std::invalid_argument("TweenQueue; push; onCompleteParams.length > 8");
    // Pushing 2 s and then 3 s at once stores 2 and 5, giving timers at 2000 and 5000 ms.
    if (!entries_.empty())
        delaySeconds += entries_.back().delay;
    entries_.push_back(Entry{delaySeconds, std::move(callback), arguments});
    // The cap keeps a huge or infinite delay within the clock's range.
    const double ms = std::min(delaySeconds * 1000, double(Clock::maxDelay.count()));
    clock_.after(Clock::Ms(std::llround(ms)), this, [this] { fire(); });
}

void TweenQueue::removeAll()
{
    if (entries_.empty())
        return;
    entries_.clear();
    emit complete();
}

void TweenQueue::fire()
{
    if (entries_.empty())
        return;
    // Popped before the callback runs, so a push made inside it follows the remaining entries.
    Entry entry = std::move(entries_.front());
    entries_.pop_front();
    if (entry.callback)
        guarded(clock_, "TweenQueue; fire", [&] { entry.callback(entry.arguments); });
    if (entries_.empty())
        emit complete();
}
