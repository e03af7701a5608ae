#include "LinkRelay.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

/// Lives on the relay's thread: the listener and the pairs of sockets.
class RelayWorker : public QObject {
public:
    RelayWorker(LinkRelay& relay, quint16 serverPort)
        : relay_(relay)
        , serverPort_(serverPort)
        , listener_(this)
    { }

    quint16 listen()
    {
        connect(&listener_, &QTcpServer::newConnection, this, &RelayWorker::accept);
        return listener_.listen(QHostAddress::LocalHost, 0) ? listener_.serverPort() : 0;
    }

    void cut()
    {
        // Aborting one side closes its partner through the handlers below.
        for (QTcpSocket* socket : findChildren<QTcpSocket*>())
            socket->abort();
    }

    void stop()
    {
        listener_.close();
        cut();
    }

private:
    void accept()
    {
        while (QTcpSocket* client = listener_.nextPendingConnection()) {
            client->setParent(this);
            auto* server = new QTcpSocket(this);
            pair(client, server, true);
            pair(server, client, false);
            server->connectToHost(QHostAddress::LocalHost, serverPort_);
        }
    }

    /// Relays from one side to the other; what a client says before the server is
    /// reached waits in the client's socket.
    void pair(QTcpSocket* from, QTcpSocket* to, bool fromClient)
    {
        const QPointer<QTcpSocket> target(to);
        const auto relay = [this, from, target, fromClient] {
            if (!target || target->state() != QAbstractSocket::ConnectedState)
                return;
            const QByteArray bytes = from->readAll();
            if (fromClient)
                relay_.record(bytes);
            target->write(bytes);
        };
        connect(from, &QTcpSocket::readyRead, this, relay);
        // Once the server is reached, what the client said meanwhile goes through.
        if (!fromClient)
            connect(from, &QTcpSocket::connected, this, [target] {
                if (target)
                    emit target->readyRead();
            });
        connect(from, &QTcpSocket::disconnected, this, [from, target] {
            if (target)
                target->abort();
            from->deleteLater();
        });
        connect(from, &QTcpSocket::errorOccurred, this, [from, target] {
            if (target)
                target->abort();
            from->deleteLater();
        });
    }

    LinkRelay& relay_;
    quint16 serverPort_;
    // A child, so that it moves to the relay's thread with the worker.
    QTcpServer listener_;
};

LinkRelay::LinkRelay(quint16 serverPort)
{
    thread_.start();
    worker_ = new RelayWorker(*this, serverPort);
    worker_->moveToThread(&thread_);
    QMetaObject::invokeMethod(
        worker_, [this] { port_ = worker_->listen(); }, Qt::BlockingQueuedConnection);
}

LinkRelay::~LinkRelay()
{
    QMetaObject::invokeMethod(
        worker_,
        [this] {
            worker_->stop();
            delete worker_;
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void LinkRelay::cut()
{
    QMetaObject::invokeMethod(
        worker_, [this] { worker_->cut(); }, Qt::BlockingQueuedConnection);
}

qsizetype LinkRelay::sentCount(const QByteArray& text) const
{
    const std::lock_guard lock(mutex_);
    return sent_.count(text);
}

void LinkRelay::record(const QByteArray& bytes)
{
    const std::lock_guard lock(mutex_);
    sent_ += bytes;
}
