#include "game/Sessions.h"

#include "game/Protocol.h"

#include <QDebug>

namespace devserver {

void Sessions::attach(Peer& peer, qint64 playerId)
{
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
    if (it->second.empty())
        sockets_.erase(it);
}

void Sessions::send(qint64 playerId, const QJsonObject& message)
{
    auto sockets = sockets_.find(playerId);
    if (sockets != sockets_.end()) {
        // A delivery may close a socket, which detaches it from the set being walked.
        const std::vector<Peer*> peers(sockets->second.begin(), sockets->second.end());
        for (Peer* peer : peers) {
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
    Mailbox& box = mailboxes_[playerId];
    box.sinceTaken.start();
    box.pingWaiting = false;
    std::vector<QJsonObject> mail(box.messages.begin(), box.messages.end());
    box.messages.clear();
    return mail;
}

void Sessions::keepMailboxesAlive()
{
    std::erase_if(mailboxes_, [](const auto& entry) {
        return entry.second.sinceTaken.elapsed() > std::chrono::milliseconds(mailboxIdle).count();
    });
    for (auto& [id, box] : mailboxes_) {
        if (box.pingWaiting)
            continue;
        post(box, serverMessage(QStringLiteral("ping")));
        box.pingWaiting = true;
    }
}

} // namespace devserver
