#pragma once

#include <QString>

#include <memory>

class ISoc;
class UserInfo;

/// The application object as shared code sees it: its fixed settings, the answers to
/// capability questions, and the hooks that the application may or may not offer.
/// A hook returns false when the application has no such member, and the caller then
/// takes its own fall-back.
class AppHost {
public:
    virtual ~AppHost() = default;

    // Settings.
    virtual QString httpURL() const = 0;
    virtual QString host() const = 0;
    virtual int port() const = 0;
    virtual QString localsURL() const = 0;
    virtual QString lobbyMusicURL() const = 0;
    virtual QString appURL() const = 0;
    virtual QString gcmSenderId() const = 0;

    // Capabilities.
    virtual bool isMobile() const = 0;
    virtual QString gameName() const = 0;
    /// The push device token; empty until registration has answered.
    virtual QString deviceId() const = 0;
    virtual QString getPhotoUrl(double uid) const = 0;
    /// The social connector, made on first use.
    virtual ISoc& social() = 0;

    // Optional hooks.
    virtual bool log(const QString& /*text*/) { return false; }
    virtual bool showLog() { return false; }
    virtual bool hideLog() { return false; }
    /// The root screen's profile screen.
    virtual bool showUserInfo(const std::shared_ptr<UserInfo>& /*user*/) { return false; }
    /// An error that nothing else caught.
    virtual void uncaughtError(const QString& error) = 0;
};
