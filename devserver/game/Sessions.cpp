/*
 * Carries messages to players by id, over their sockets and into their mailboxes. send() either
 * queues a message in held_ while a Hold lives or passes it to deliver(), which looks up the ways
 * to reach the player at that moment. A player is online while either map has an entry for it, so
 * emptied socket sets are erased and not kept. Whatever removes an entry then calls
 * tellIfOffline(), which must come after the removal, or isOnline() would still see it.
 */
#include "game/Sessions.h"

#include "game/Protocol.h"

#include <QDebug>

namespace devserver {

Sessions::Hold::Hold(Sessions& sessions)
    : sessions_(sessions)
{
    ++sessions_.holds_;
}

Sessions::Hold::~Hold()
{
    if (sessions_.holds_ > 1) {
        --sessions_.holds_;
        return;
    }
    // Still held while the queue empties: what a delivery causes waits behind the rest.
    while (!sessions_.held_.empty()) {
        // Copied and popped before delivery, since a delivery may send more and so append to
        // held_.
        const auto [playerId, message] = sessions_.held_.front();
        sessions_.held_.pop_front();
        sessions_.deliver(playerId, message);
    }
    --sessions_.holds_;
}

void Sessions::attach(Peer& peer, qint64 playerId)
{
    // Must run while the peer still carries its old id, by which detach() finds the set to leave.
    detach(peer);
    peer.setPlayerId(playerId);
    if (peer.kind() == Peer::Kind::Socket)
        sockets_[playerId].insert(&peer);
}

void Sessions::detach(Peer& peer)
{
    auto it = sockets_.find(peer.playerId());
    if (it == sockets_.end())
        return;
    it->second.erase(&peer);
    if (!it->second.empty())
        return;
    sockets_.erase(it);
    tellIfOffline(peer.playerId());
}

bool Sessions::isOnline(qint64 playerId) const
{
    return sockets_.contains(playerId) || mailboxes_.contains(playerId);
}

void Sessions::tellIfOffline(qint64 playerId)
{
    if (offline_ && !isOnline(playerId))
        offline_(playerId);
}

void Sessions::send(qint64 playerId, const QJsonObject& message)
{
    if (holds_ > 0) {
        held_.emplace_back(playerId, message);
        return;
    }
    deliver(playerId, message);
}

void Sessions::deliver(qint64 playerId, const QJsonObject& message)
{
    auto sockets = sockets_.find(playerId);
    if (sockets != sockets_.end()) {
        // A delivery may close a socket, which detaches it from the set being walked.
        const std::vector<Peer*> peers(sockets->second.begin(), sockets->second.end());
        for (Peer* peer : peers) {
            // An earlier delivery may have detached this peer, so its pointer is looked up again
            // before it is used.
            auto still = sockets_.find(playerId);
            if (still != sockets_.end() && still->second.contains(peer))
                peer->deliver(message);
        }
    }
    auto box = mailboxes_.find(playerId);
    if (box != mailboxes_.end())
        post(box->second, message);
}

void Sessions::post(Mailbox& box, const QJsonObject& message)
{
    if (box.messages.size() >= mailboxLimit) {
        const QJsonObject dropped = box.messages.front();
        box.messages.pop_front();
        // A dropped ping no longer waits, so keepMailboxesAlive() may post another.
        if (dropped.value("method").toString() == QLatin1String("ping"))
            box.pingWaiting = false;
        qWarning("mailbox full: the oldest message is dropped");
    }
    box.messages.push_back(message);
}

std::vector<qint64> Sessions::online() const
{
    std::set<qint64> ids;
    for (const auto& entry : sockets_)
        ids.insert(entry.first);
    for (const auto& entry : mailboxes_)
        ids.insert(entry.first);
    return {ids.begin(), ids.end()};
}

std::vector<QJsonObject> Sessions::takeMail(qint64 playerId)
{
    // The first take creates the mailbox, and from then on the player counts as online.
    Mailbox& box = mailboxes_[playerId];
    box.sinceTaken.start();
    box.pingWaiting = false;
    std::vector<QJsonObject> mail(box.messages.begin(), box.messages.end());
    box.messages.clear();
    return mail;
}

std::size_t Sessions::waiting(qint64 playerId) const
{
    const auto box = mailboxes_.find(playerId);
    return box == mailboxes_.end() ? 0 : box->second.messages.size();
}

void Sessions::keepMailboxesAlive()
{
    std::vector<qint64> closed;
    std::erase_if(mailboxes_, [&closed](const auto& entry) {
        const bool idle = entry.second.sinceTaken.elapsed() > std::chrono::milliseconds(mailboxIdle).count();
        if (idle)
            closed.push_back(entry.first);
        return idle;
    });
    // Told only once the erasing is over, so the handler meets a map that is not being changed.
    for (qint64 id : closed)
        tellIfOffline(id);
    for (auto& [id, box] : mailboxes_) {
        if (box.pingWaiting)
            continue;
        post(box, serverMessage(QStringLiteral("ping")));
        // Set after post(), which may clear it when making room.
        box.pingWaiting = true;
    }
}

} // namespace devserver
