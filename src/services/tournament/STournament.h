#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"

#include <QObject>

/// The one current tournament: its id (0 for none), whether the entry is paid and
/// whether the player is inside it, whether it is offered and how far it has come. The
/// global state and the lobby ask it through what it hands them when it is made.
class STournament : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(bool joined READ joined WRITE setJoined NOTIFY joinedChanged)
    Q_PROPERTY(bool entered READ entered WRITE setEntered NOTIFY enteredChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int status READ status WRITE setStatus NOTIFY statusChanged)
    TESSELO_SERVICE(STournament)
public:
    explicit STournament(Hub& hub);

    qint32 id() const { return id_; }
    void setId(qint32 v) { assign(id_, v, this, &STournament::idChanged); }
    bool joined() const { return joined_; }
    void setJoined(bool v) { assign(joined_, v, this, &STournament::joinedChanged); }
    bool entered() const { return entered_; }
    void setEntered(bool v) { assign(entered_, v, this, &STournament::enteredChanged); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { assign(enabled_, v, this, &STournament::enabledChanged); }
    int status() const { return status_; }
    void setStatus(int v) { assign(status_, v, this, &STournament::statusChanged); }

signals:
    void idChanged();
    void joinedChanged();
    void enteredChanged();
    void enabledChanged();
    void statusChanged();

private:
    qint32 id_ = 0;
    bool joined_ = false;
    bool entered_ = false;
    bool enabled_ = false;
    int status_ = 0;
};
