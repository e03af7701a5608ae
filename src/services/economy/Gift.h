#pragma once

#include "platform/Observable.h"

#include <QDateTime>
#include <QJsonValue>
#include <QObject>
#include <QString>

/// One gift a player received, as the server lists it: its name (a server text in
/// several languages), its picture, and the giver's id, name and picture. A giver id
/// of 0 means the giver is not known. Sending gifts is the shop's.
class Gift : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QString iconURI READ iconURI NOTIFY iconURIChanged)
    Q_PROPERTY(double fromUserId READ fromUserId NOTIFY fromUserIdChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY avatarUrlChanged)
    Q_PROPERTY(bool disabled READ disabled NOTIFY disabledChanged)
    Q_PROPERTY(QDateTime time READ time NOTIFY timeChanged)
public:
    /// Throws std::invalid_argument for anything but an object.
    explicit Gift(const QJsonValue& object);

    void deserialize(const QJsonValue& object);

    const QString& description() const { return description_; }
    const QString& iconURI() const { return iconURI_; }
    double fromUserId() const { return fromUserId_; }
    const QString& name() const { return name_; }
    const QString& avatarUrl() const { return avatarUrl_; }
    bool disabled() const { return disabled_; }
    /// The server sends no time: it stays invalid.
    const QDateTime& time() const { return time_; }

signals:
    void descriptionChanged();
    void iconURIChanged();
    void fromUserIdChanged();
    void nameChanged();
    void avatarUrlChanged();
    void disabledChanged();
    void timeChanged();

private:
    QString description_;
    QString iconURI_;
    double fromUserId_ = 0;
    QString name_;
    QString avatarUrl_;
    bool disabled_ = false;
    QDateTime time_;
};
