#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/NetHttp.h"
#include "platform/Platform.h"
#include "platform/TcpSocket.h"
#include "platform/sdk/DesktopPush.h"

#include <QSize>

#include <memory>

/// The real world of a desktop client: the system clock, a TCP socket, HTTPS that
/// trusts the system's authorities and the configured extra certificate, the
/// session's browser, and the desktop stand-ins of the outside services.
class DesktopPlatform : public Platform {
public:
    DesktopPlatform(QString dataDir, QSize screen, const QList<QSslCertificate>& extraTrusted,
        std::unique_ptr<Audio> audio);
    ~DesktopPlatform() override;

    Clock& clock() override { return clock_; }
    Socket& socket() override { return socket_; }
    Http& http() override { return http_; }
    Device& device() override { return device_; }
    Audio& audio() override { return *audio_; }
    Push& push() override { return push_; }
    QString dataDir() const override { return dataDir_; }

private:
    QString dataDir_;
    Clock clock_{Clock::Mode::Real};
    TcpSocket socket_{clock_};
    NetHttp http_;
    DesktopDevice device_;
    std::unique_ptr<Audio> audio_;
    DesktopPush push_;
};
