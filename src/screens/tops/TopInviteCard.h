#pragma once

#include "screens/social/InvitableFriendCard.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The rules of a leaderboard's invite card: the next invitable friend every minute,
/// two taken at once when the card is made while the connector knows its friends, and
/// the game's own invitation screen opened for the shown friend on a tap.
class TopInviteCard : public InvitableFriendCard {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto period = 60s;

    explicit TopInviteCard(QObject* parent = nullptr);

    /// Opens the invitation screen with the shown friend chosen, or none.
    Q_INVOKABLE void invite();
};
