#pragma once

#include "platform/Clock.h"
#include "platform/sdk/AdvertSdk.h"

/// The first advert network on the desktop, which has none: it contacts nobody, and an
/// advert "shows" as a line of the client's output once the network was started. It
/// counts the adverts it showed.
class DesktopAdvertNetworkA : public AdvertNetworkA {
    Q_OBJECT
public:
    using AdvertNetworkA::AdvertNetworkA;

    void init(const QString& appId, const QString& appSignature) override;
    void showInterstitial() override;

    bool started() const { return started_; }
    int shown() const { return shown_; }

private:
    bool started_ = false;
    int shown_ = 0;
};

/// The second advert network on the desktop: it contacts nobody; after a cache request
/// an advert is ready on a later turn, as a real network answers, and showing it is a
/// line of the client's output that uses it up.
class DesktopAdvertNetworkB : public AdvertNetworkB {
    Q_OBJECT
public:
    explicit DesktopAdvertNetworkB(Clock& clock, QObject* parent = nullptr);

    void start(const QString& publisherKey) override;
    void cache() override;
    bool hasAdvert() const override { return ready_; }
    void show() override;

    bool started() const { return started_; }
    int shown() const { return shown_; }

private:
    Clock& clock_;
    bool started_ = false;
    bool ready_ = false;
    Clock::Handle loading_ = 0;
    int shown_ = 0;
};
