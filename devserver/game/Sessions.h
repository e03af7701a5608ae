#pragma once

#include "game/Peer.h"

#include <QElapsedTimer>
#include <QJsonObject>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace devserver {

using namespace std::chrono_literals;

/// Who is online and how to reach them: the socket peers of each player, and a
/// mailbox for each player who polls, where messages wait for the next request. Owns
/// the mailboxes; the transports own the peers and detach them when they close.
class Sessions {
public:
    /// A mailbox past this drops its oldest messages: a client that stopped reading
    /// must not grow the server without end.
    static constexpr std::size_t mailboxLimit = 1000;
    /// A mailbox that no request has emptied for this long belongs to a client that left.
    static constexpr auto mailboxIdle = 60s;

    /// While one lives, messages wait and go out in their order when the last one ends:
    /// so what a request causes reaches its own player after the request's answer.
    class Hold {
    public:
        explicit Hold(Sessions& sessions);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Sessions& sessions_;
    };

    void attach(Peer& peer, qint64 playerId);
    void detach(Peer& peer);

    /// To every socket of the player and to its mailbox, if it polls.
    void send(qint64 playerId, const QJsonObject& message);
    bool isOnline(qint64 playerId) const;
    /// Called with a player's id when its last socket closes or its mailbox is closed
    /// and no other way to reach it is left.
    void onOffline(std::function<void(qint64 playerId)> handler) { offline_ = std::move(handler); }

    /// Every player with an open socket or mailbox, each once.
    std::vector<qint64> online() const;

    /// Hands over the messages waiting for a polling player, and keeps its mailbox open.
    std::vector<QJsonObject> takeMail(qint64 playerId);
    /// How many messages wait in the player's mailbox.
    std::size_t waiting(qint64 playerId) const;

    /// One "ping" into every mailbox that has none waiting, so that a quiet poll still
    /// carries a sign of life; mailboxes idle for too long are closed.
    void keepMailboxesAlive();

private:
    struct Mailbox {
        std::deque<QJsonObject> messages;
        QElapsedTimer sinceTaken;
        bool pingWaiting = false;
    };

    void post(Mailbox& box, const QJsonObject& message);
    void deliver(qint64 playerId, const QJsonObject& message);
    void tellIfOffline(qint64 playerId);

    std::map<qint64, std::set<Peer*>> sockets_;
    std::map<qint64, Mailbox> mailboxes_;
    int holds_ = 0;
    std::deque<std::pair<qint64, QJsonObject>> held_;
    std::function<void(qint64)> offline_;
};

} // namespace devserver
