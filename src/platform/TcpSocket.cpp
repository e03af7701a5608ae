/*
 * Runs one QTcpSocket at a time and turns its signals into those of Socket. Closing, errors, the
 * time-out and a new connectTo all go through drop(). The handlers for data, errors, disconnection
 * and the time-out compare their own socket with socket_, so a replaced one stays silent.
 */
#include "platform/TcpSocket.h"

namespace {
constexpr auto connectTimeout = 10s;
}

TcpSocket::TcpSocket(Clock& clock, QObject* parent)
    : Socket(parent)
    , clock_(clock)
{ }

TcpSocket::~TcpSocket() { drop(); }

void TcpSocket::connectTo(const QString& host, int port)
{
    drop();
    auto* socket = new QTcpSocket(this);
    socket_ = socket;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::connected, this, [this] {
        clock_.cancel(timeout_);
        emit connected();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        // A handler may drop this socket while a chunk is delivered.
        while (socket_ == socket && socket->bytesAvailable() > 0)
            emit received(socket->read(64 * 1024));
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
        if (socket_ != socket)
            return;
        const QString reason = socket->errorString();
        if (error == QAbstractSocket::RemoteHostClosedError) {
            // Dropped before the signal goes out, so a listener may call connectTo from its
            // handler without losing the new socket.
            drop();
            emit closed();
            return;
        }
        // A connection that broke, like one that never came, is an I/O error.
        drop();
        if (error == QAbstractSocket::SslHandshakeFailedError)
            emit securityError(reason);
        else
            emit ioError(reason);
    });
    // After an error this no longer runs for the socket, since drop() has cut its connections;
    // closed() is therefore raised once.
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        if (socket_ != socket)
            return;
        drop();
        emit closed();
    });
    timeout_ = clock_.after(connectTimeout, socket, [this, socket] {
        if (socket_ != socket || socket->state() == QAbstractSocket::ConnectedState)
            return;
        drop();
        emit ioError(QStringLiteral("connect timed out"));
    });
    socket->connectToHost(host, quint16(port));
}

void TcpSocket::close() { drop(); }

bool TcpSocket::isOpen() const { return socket_ && socket_->state() == QAbstractSocket::ConnectedState; }

void TcpSocket::write(const QByteArray& bytes)
{
    if (!isOpen())
        return;
    socket_->write(bytes);
    socket_->flush();
}

void TcpSocket::drop()
{
    clock_.cancel(timeout_);
    timeout_ = 0;
    if (!socket_)
        return;
    QTcpSocket* socket = socket_;
    socket_ = nullptr;
    // Listeners are cut off before abort(), which can itself emit disconnected(). Deletion is
    // deferred because drop() may be running inside one of this socket's own signals.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}
