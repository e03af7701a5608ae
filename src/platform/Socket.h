#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

/// A byte stream to a server. Each connect starts a fresh attempt; events of an
/// attempt that was dropped or replaced never arrive.
class Socket : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void connectTo(const QString& host, int port) = 0;
    /// Drops the connection or attempt without raising closed().
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    /// Writes and flushes; a failed write is ignored.
    virtual void write(const QByteArray& bytes) = 0;

signals:
    void connected();
    void received(const QByteArray& chunk);
    /// The peer closed an open connection.
    void closed();
    void ioError(const QString& reason);
    void securityError(const QString& reason);
};
