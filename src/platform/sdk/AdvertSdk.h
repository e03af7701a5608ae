#pragma once

#include <QObject>
#include <QString>

/// The first network of interstitial adverts: started with the application's id and
/// signature, it puts an advert over the client whenever asked. What it shows, and
/// whether it has anything to show, is its own.
class AdvertNetworkA : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void init(const QString& appId, const QString& appSignature) = 0;
    virtual void showInterstitial() = 0;
};

/// The second network of interstitial adverts: started with a publisher key, it loads
/// adverts ahead when asked to cache, tells whether one is loaded, and shows it.
class AdvertNetworkB : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start(const QString& publisherKey) = 0;
    virtual void cache() = 0;
    virtual bool hasAdvert() const = 0;
    virtual void show() = 0;
};
