/*
 * Logs and counts adverts instead of displaying them. Network A shows one on each request once
 * started; network B needs cache() first, whose answer comes through the clock, and each show()
 * uses up the loaded advert.
 */
#include "platform/sdk/DesktopAdvertSdk.h"

#include <QtGlobal>

// The ids and keys are the deployment's: they are taken and never written anywhere.

void DesktopAdvertNetworkA::init(const QString&, const QString&) { started_ = true; }

void DesktopAdvertNetworkA::showInterstitial()
{
    if (!started_)
        return;
    ++shown_;
    qInfo("advert network A: an interstitial advert shows");
}

DesktopAdvertNetworkB::DesktopAdvertNetworkB(Clock& clock, QObject* parent)
    : AdvertNetworkB(parent)
    , clock_(clock)
{ }

void DesktopAdvertNetworkB::start(const QString&) { started_ = true; }

void DesktopAdvertNetworkB::cache()
{
    // At most one advert is loaded or loading; further requests are ignored.
    if (!started_ || ready_ || clock_.pending(loading_))
        return;
    loading_ = clock_.after(0ms, this, [this] { ready_ = true; });
}

void DesktopAdvertNetworkB::show()
{
    if (!ready_)
        return;
    ready_ = false;
    ++shown_;
    qInfo("advert network B: an interstitial advert shows");
}
