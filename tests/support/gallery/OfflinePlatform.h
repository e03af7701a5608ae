#pragma once

#include "platform/Audio.h"
#include "platform/Platform.h"

#include <QSize>

/// A socket that reaches nobody: every connect is refused on a later turn.
class OfflineSocket : public Socket {
    Q_OBJECT
public:
    explicit OfflineSocket(Clock& clock)
        : clock_(clock)
    { }
    void connectTo(const QString& host, int port) override;
    void close() override { }
    bool isOpen() const override { return false; }
    void write(const QByteArray&) override { }

private:
    Clock& clock_;
};

/// HTTP that reaches nobody: every request fails on a later turn, except a GET of the
/// default file host's address for a file that the repository's development file host
/// holds (the guest pictures that sample records show), which is answered from there.
class OfflineHttp : public Http {
    Q_OBJECT
public:
    explicit OfflineHttp(Clock& clock)
        : clock_(clock)
    { }
    void get(const QUrl& url, const QObject* owner, Done done) override;
    void post(const QUrl& url, const QByteArray& body, const Headers& headers, const QObject* owner,
        Done done) override;

private:
    Clock& clock_;
    void fail(const QUrl& url, const QObject* owner, Done done);
};

/// A device of a fixed screen and language that opens nothing.
class OfflineDevice : public Device {
public:
    explicit OfflineDevice(QSize screen)
        : screen_(screen)
    { }
    QString languageCode() const override { return QStringLiteral("en"); }
    QSize screenSize() const override { return screen_; }
    void openUrl(const QUrl&) override { }
    void copyToClipboard(const QString&) override { }

private:
    QSize screen_;
};

class OfflinePush : public Push {
    Q_OBJECT
public:
    void registerDevice(const QString&) override { }
};

/// The world of the gallery: the real clock, so that the client's own motion runs as it
/// would, and silence and a network that reaches nobody, so that every picture shows
/// only the sample data that its sheet sets.
class OfflinePlatform : public Platform {
public:
    OfflinePlatform(QString dataDir, QSize screen)
        : dataDir_(std::move(dataDir))
        , device_(screen)
    { }

    Clock& clock() override { return clock_; }
    Socket& socket() override { return socket_; }
    Http& http() override { return http_; }
    Device& device() override { return device_; }
    Audio& audio() override { return audio_; }
    Push& push() override { return push_; }
    QString dataDir() const override { return dataDir_; }

private:
    QString dataDir_;
    Clock clock_{Clock::Mode::Real};
    OfflineSocket socket_{clock_};
    OfflineHttp http_{clock_};
    OfflineDevice device_;
    NullAudio audio_;
    OfflinePush push_;
};
