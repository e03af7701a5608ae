#pragma once

#include "core/Hub.h"

#include <QObject>

/// Registration for push messages. The device token that comes back is the player's
/// device id, which the login sends; every token announces itself with completed().
class GCMP : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString gcmDeviceID READ gcmDeviceID NOTIFY completed)
    TESSELO_SERVICE(GCMP)
public:
    explicit GCMP(Hub& hub);

    void registerDevice(const QString& senderId);
    const QString& gcmDeviceID() const { return gcmDeviceID_; }

    /// The first "<" and the first ">" of a token, escaped.
    static QString escape(QString token);

signals:
    void completed();

private:
    Hub& hub_;
    QString gcmDeviceID_;
};
