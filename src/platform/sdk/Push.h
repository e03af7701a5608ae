#pragma once

#include <QObject>
#include <QString>

/// Push messaging: registers the device under a sender id and hands out its token,
/// once or again later whenever the service renews it.
class Push : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void registerDevice(const QString& senderId) = 0;

signals:
    void token(const QString& token);
};
