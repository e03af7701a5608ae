#pragma once

#include "platform/Observable.h"

#include <QJsonValue>
#include <QObject>
#include <QString>

/// One achievement of a player as the server describes it. description is a server
/// text in several languages whose chosen text holds the title, the wall-post message
/// and its confirmation, split by "?"; iconURI may carry the wall-post picture after a
/// "?". Whether and when one is earned is the server's.
class Achievement : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QString iconURI READ iconURI NOTIFY iconURIChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit Achievement(const QJsonValue& object = QJsonValue(QJsonValue::Undefined));

    /// Takes "id", "description", "iconURI" and "count"; a missing key gives no text
    /// or 0.
    void deserialize(const QJsonValue& object);

    qint32 id() const { return id_; }
    const QString& description() const { return description_; }
    const QString& iconURI() const { return iconURI_; }
    qint32 count() const { return count_; }

signals:
    void descriptionChanged();
    void iconURIChanged();
    void countChanged();

private:
    qint32 id_ = 0;
    QString description_;
    QString iconURI_;
    qint32 count_ = 0;
};
