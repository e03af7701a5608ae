#pragma once

#include "platform/Observable.h"

#include <QObject>
#include <QString>

/// How far the social connector has come, as one number that screens bind to. Callers
/// compare it by size: below INITIALIZING nothing has started, from INITIALIZED to
/// below LOGGED the network is ready but nobody is logged in, from LOGGED on the
/// access token is known. Which event moves it belongs to the connector.
class SocState : public QObject {
    Q_OBJECT
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
public:
    static constexpr int ERROR = -1;
    static constexpr int WAIT = 0;
    static constexpr int INITIALIZING = 1;
    static constexpr int INITIALIZED = 2;
    static constexpr int LOGGININ = 3;
    static constexpr int LOGGED = 4;
    static constexpr int UPDATING_USER_INFO = 5;
    static constexpr int UPDATED_USER_INFO = 6;

    using QObject::QObject;

    int state() const { return state_; }
    void setState(int state) { assign(state_, state, this, &SocState::stateChanged); }

    /// The constant's name; empty for a number that is none of them.
    static QString getName(int state);
    /// True while nothing has got past the network's start, whatever is asked.
    bool isAllow(int /*state*/) const { return state_ == WAIT || state_ == INITIALIZING; }

signals:
    void stateChanged();

private:
    int state_ = WAIT;
};
