#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>

#include <functional>

/// How one request ended.
struct HttpReply {
    enum class Status { Ok, IoError, SecurityError, TooLarge };
    Status status = Status::IoError;
    QByteArray body;
    QString error;

    bool ok() const { return status == Status::Ok; }
};

/// Requests over HTTP and HTTPS. A response is cut off and reported as too large past
/// maxBody; a status of 400 or more is an I/O error; a certificate that cannot be
/// verified is a security error. Completion is dropped when its owner is gone.
class Http : public QObject {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    using Done = std::function<void(const HttpReply&)>;

    static constexpr qint64 maxBody = 16 * 1024 * 1024;

    using QObject::QObject;

    virtual void get(const QUrl& url, const QObject* owner, Done done) = 0;
    virtual void post(
        const QUrl& url, const QByteArray& body, const Headers& headers, const QObject* owner, Done done)
        = 0;
};
