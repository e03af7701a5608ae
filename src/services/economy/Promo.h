#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>

/// One promoted link as the server sends it: a caption, a picture and the address it
/// opens. Opening it is a screen's.
class Promo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString iconUri READ iconUri CONSTANT)
    Q_PROPERTY(QString url READ url CONSTANT)
public:
    /// Reads "caption", "iconUri" and "url" of a link object.
    explicit Promo(const QJsonValue& object);

    const QString& caption() const { return caption_; }
    const QString& iconUri() const { return iconUri_; }
    const QString& url() const { return url_; }

private:
    QString caption_;
    QString iconUri_;
    QString url_;
};
