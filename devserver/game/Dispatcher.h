#pragma once

#include "game/Peer.h"
#include "game/Players.h"
#include "game/Protocol.h"
#include "game/Sessions.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>

#include <functional>
#include <vector>

namespace devserver {

/// Who asks: the peer the request came through, and its player once logged in.
struct Context {
    Peer& peer;
    Player* player;
};

/// Turns request texts into calls of the handler registered for their method, and
/// sends each handler's answer back through the peer the request came from. It owns
/// the table of methods; what a method does belongs to the file of its subject.
class Dispatcher {
public:
    using Handler = std::function<Reply(Context&, const QJsonArray& params)>;
    /// Runs once the answer has gone out, with the player as it is by then.
    using Follower = std::function<void(Context&, const QJsonArray& params, const Reply& reply)>;
    /// Adds to an answer before it goes out, such as a running game to a login's.
    using Amender = std::function<void(Context&, const QJsonArray& params, Reply& reply)>;
    enum class Access { Anyone, Player };

    Dispatcher(Players& players, Sessions& sessions)
        : players_(players)
        , sessions_(sessions)
    { }

    /// Methods with Access::Player are refused to a peer on which nobody has logged in.
    void on(const QString& method, Access access, Handler handler);
    /// What a method sends after its answer, such as the news that follows a login.
    void after(const QString& method, Follower follower);
    void amend(const QString& method, Amender amender);
    /// The handler registered for a method, empty when there is none: a later subject
    /// that shares the method passes on what is not its own.
    Handler handler(const QString& method) const;

    /// Answers one request. False when the text is not a JSON object at all: the
    /// transport then drops the connection, which can no longer be trusted. Messages
    /// that the request causes go out after its answer and its followers.
    bool handle(Peer& peer, const QByteArray& text);

private:
    struct Entry {
        Access access;
        Handler handler;
    };

    Players& players_;
    Sessions& sessions_;
    QHash<QString, Entry> methods_;
    QHash<QString, std::vector<Follower>> followers_;
    QHash<QString, std::vector<Amender>> amenders_;
};

} // namespace devserver
