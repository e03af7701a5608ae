#pragma once

#include "screens/social/InvitableFriendCard.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The rules of an invitation cell of the rooms: the next invitable friend every thirty
/// seconds, the first one as soon as the connector knows one, and the social network's
/// own request dialog for the shown friend on a tap.
class InviteFriendCell : public InvitableFriendCard {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto period = 30s;

    explicit InviteFriendCell(QObject* parent = nullptr);

    /// Opens the social network's own request dialog for the shown friend.
    Q_INVOKABLE void invite();
};
