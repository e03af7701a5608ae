#pragma once

#include <QJsonObject>

namespace devserver {

/// One way to reach a client for the length of a connection or of a request: it takes
/// replies and messages, and learns which player it speaks for once that player has
/// logged in. It owns no player and no connection; the transports own the peers.
class Peer {
public:
    /// A socket peer takes messages for its player as they happen; a polling peer
    /// lives for one request, and its player's messages wait in a mailbox meanwhile.
    enum class Kind { Socket, Poll };

    virtual ~Peer() = default;
    virtual Kind kind() const = 0;
    virtual void deliver(const QJsonObject& message) = 0;

    /// 0 until a player has logged in through this peer.
    qint64 playerId() const { return playerId_; }
    void setPlayerId(qint64 id) { playerId_ = id; }

private:
    qint64 playerId_ = 0;
};

} // namespace devserver
