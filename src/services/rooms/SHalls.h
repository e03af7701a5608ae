#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"
#include "platform/ObservableList.h"
#include "services/rooms/HallData.h"

#include <QObject>

#include <memory>

struct SocketEvent;

/// The halls of the lobby, sorted by stake, and the one the player is in or is to
/// enter next. It follows the server's hall messages and the replies that move the
/// player between halls, whoever sent them, and shows the alerts of a refused entry.
/// Tables belong to STables; the choices are the rooms pop-up's.
class SHalls : public QObject {
    Q_OBJECT
    Q_PROPERTY(ListModelBase* acHalls READ acHallsModel CONSTANT)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(HallData* selectedHall READ selectedHallObject NOTIFY selectedHallChanged)
    Q_PROPERTY(int hallId READ hallId NOTIFY hallIdChanged)
    TESSELO_SERVICE(SHalls)
public:
    static constexpr int NO = 0;
    static constexpr int ENTERED = 2;

    /// The server's refusals of an entry: too few chips, a hall for VIPs only.
    static constexpr int notEnoughChips = 201;
    static constexpr int onlyForVIP = 209;
    /// Over polling, what the server has to say after a move comes only when asked.
    static constexpr auto followUpPoll = 1s;

    explicit SHalls(Hub& hub);

    /// The first hall has the lowest stake: the default one.
    ObservableList<HallData>& acHalls() { return acHalls_; }
    ListModelBase* acHallsModel() { return &acHalls_; }
    int state() const { return state_; }
    void setState(int v) { assign(state_, v, this, &SHalls::stateChanged); }
    const std::shared_ptr<HallData>& selectedHall() const { return selectedHall_; }
    HallData* selectedHallObject() const { return selectedHall_.get(); }
    void setSelectedHall(std::shared_ptr<HallData> hall);
    qint32 hallId() const { return hallId_; }
    void setHallId(qint32 v) { assign(hallId_, v, this, &SHalls::hallIdChanged); }

    /// Enters the remembered hall, or the lowest-stake one, while the player is in none
    /// and halls are known.
    void enterDefaltHall();
    /// Out of every hall and at no table; the lists stay.
    void reset();

    /// Pushes a new rooms pop-up; with unlessQueued, only when none is queued already.
    static void pushRooms(bool unlessQueued = false);

signals:
    void stateChanged();
    void selectedHallChanged();
    void hallIdChanged();

private:
    void onSetHalls(const SocketEvent& message);
    void onEnterHall(const SocketEvent& reply);
    void onAuth(const SocketEvent& reply);
    void renameAllInHalls();

    Hub& hub_;
    ObservableList<HallData> acHalls_;
    int state_ = NO;
    std::shared_ptr<HallData> selectedHall_;
    qint32 hallId_ = 0;
};
