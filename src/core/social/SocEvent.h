#pragma once

#include "core/social/SocError.h"

#include <QString>
#include <QStringList>

#include <optional>

/// One event of the social connector, delivered to the listeners of its type at once
/// and in the order they subscribed. The id lists carry network ids as text.
struct SocEvent {
    inline static const QString INIT = QStringLiteral("INIT");
    inline static const QString LOGIN = QStringLiteral("LOGIN");
    inline static const QString UPDATE_THIS_USER_INFO = QStringLiteral("UPDATE_THIS_USER_INFO");
    inline static const QString UPDATE_FRIENDS = QStringLiteral("UPDATE_FRIENDS");
    inline static const QString UPDATE_INVITABLE_FRIENDS_USER_INFO
        = QStringLiteral("UPDATE_INVITABLE_FRIENDS_USER_INFO");
    inline static const QString UPDATE_USERS_INFO = QStringLiteral("UPDATE_USERS_INFO");
    inline static const QString WALL_POST = QStringLiteral("WALL_POST");

    QString type;
    std::optional<SocError> error;
    QString uid;
    QString uidReferrer;
    /// Every friend, the friends who play the game and the invitable ones, as a friend
    /// refresh found them.
    QStringList arUid;
    QStringList arAppFriendUid;
    QStringList arNotAppFriendUid;
};
