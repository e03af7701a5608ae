#pragma once

#include "platform/Clock.h"
#include "platform/sdk/Push.h"

/// Push on the desktop, which receives no messages: the token is a random one, made at
/// the first registration and kept in the data folder, readable by its owner only, so
/// that the same machine stays the same guest.
class DesktopPush : public Push {
    Q_OBJECT
public:
    DesktopPush(Clock& clock, QString dataDir, QObject* parent = nullptr);
    void registerDevice(const QString& senderId) override;

    /// The kept token, made first when there is none.
    QString deviceToken();

private:
    Clock& clock_;
    QString dataDir_;
};
