#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"
#include "platform/ObservableList.h"
#include "services/rooms/HallData.h"

#include <QObject>

#include <memory>

/// The halls of the lobby, sorted by stake, and the one the player is in. Tables
/// belong to STables.
class SHalls : public QObject {
    Q_OBJECT
    Q_PROPERTY(ListModelBase* acHalls READ acHallsModel CONSTANT)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(HallData* selectedHall READ selectedHallObject NOTIFY selectedHallChanged)
    Q_PROPERTY(int hallId READ hallId NOTIFY hallIdChanged)
    TESSELO_SERVICE(SHalls)
public:
    static constexpr int NO = 0;
    static constexpr int ENTERING = 1;
    static constexpr int ENTERED = 2;

    explicit SHalls(Hub& hub);

    /// The first hall has the lowest stake.
    ObservableList<HallData>& acHalls() { return acHalls_; }
    ListModelBase* acHallsModel() { return &acHalls_; }
    int state() const { return state_; }
    void setState(int v) { assign(state_, v, this, &SHalls::stateChanged); }
    const std::shared_ptr<HallData>& selectedHall() const { return selectedHall_; }
    HallData* selectedHallObject() const { return selectedHall_.get(); }
    void setSelectedHall(std::shared_ptr<HallData> hall);
    qint32 hallId() const { return hallId_; }
    void setHallId(qint32 v) { assign(hallId_, v, this, &SHalls::hallIdChanged); }

signals:
    void stateChanged();
    void selectedHallChanged();
    void hallIdChanged();

private:
    ObservableList<HallData> acHalls_;
    int state_ = NO;
    std::shared_ptr<HallData> selectedHall_;
    qint32 hallId_ = 0;
};
