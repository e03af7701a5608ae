/*
 * Declares a Socket that holds at most one QTcpSocket, replaced on each connect and limited by a
 * time-out on the clock.
 */
#pragma once

#include "platform/Clock.h"
#include "platform/Socket.h"

#include <QPointer>
#include <QTcpSocket>

/// A plain TCP socket with a connect time-out.
class TcpSocket : public Socket {
    Q_OBJECT
public:
    explicit TcpSocket(Clock& clock, QObject* parent = nullptr);
    ~TcpSocket() override;

    void connectTo(const QString& host, int port) override;
    void close() override;
    bool isOpen() const override;
    void write(const QByteArray& bytes) override;

private:
    void drop();

    Clock& clock_;
    // Null when there is neither a connection nor an attempt.
    QPointer<QTcpSocket> socket_;
    Clock::Handle timeout_ = 0;
};
