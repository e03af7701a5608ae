#pragma once

#include <QByteArray>
#include <QThread>

#include <memory>
#include <mutex>

class RelayWorker;

/// A TCP relay on 127.0.0.1 between one client and the development server's game
/// socket, running on a thread of its own so that it keeps relaying while the test
/// waits on a driver. It can cut every open connection while it goes on listening,
/// which looks to both sides like a link lost on the way, and it keeps what the
/// clients sent so that a test can count their requests. It reads no frames.
class LinkRelay {
public:
    explicit LinkRelay(quint16 serverPort);
    ~LinkRelay();
    LinkRelay(const LinkRelay&) = delete;
    LinkRelay& operator=(const LinkRelay&) = delete;

    /// Where the client connects; 0 when the relay could not listen.
    quint16 port() const { return port_; }
    /// Aborts every open connection, both ways; later connections are relayed again.
    void cut();
    /// How often the clients sent this text so far.
    qsizetype sentCount(const QByteArray& text) const;

private:
    friend class RelayWorker;
    void record(const QByteArray& bytes);

    QThread thread_;
    RelayWorker* worker_ = nullptr;
    quint16 port_ = 0;
    mutable std::mutex mutex_;
    QByteArray sent_;
};
