#pragma once

#include "game/Dispatcher.h"
#include "game/World.h"

#include <QJsonObject>

namespace devserver {

/// The result of a good "auth": what the client learns of itself at login. Features
/// that the client resumes after a login (a running match, the hall it sat in) add
/// their fields here.
struct AuthReply {
    qint64 userId = 0;
    QString authToken;

    QJsonObject toJson() const;
};

/// "auth" with the credential list of a first login, or with the token of an earlier
/// one: finds or makes the player, binds the peer to it and answers with AuthReply;
/// "updateSocialInfo" with the name and picture of a socially logged-in player.
void addLoginMethods(Dispatcher& dispatcher, World& world);

} // namespace devserver
