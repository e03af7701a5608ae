#pragma once

#include "core/Hub.h"

#include <QObject>

struct SocketEvent;

/// Turns the server's gift notices into the modal pop-ups of the lobby: who sent the
/// player what, and what the player sent to whom. It decides first on both messages;
/// during a match it leaves them to the game screen's notes. It keeps no state: which
/// notices were shown is SNotifications'.
class SGifts : public QObject {
    Q_OBJECT
    TESSELO_SERVICE(SGifts)
public:
    explicit SGifts(Hub& hub);

private:
    void onGift(const SocketEvent& message, bool received);
};
