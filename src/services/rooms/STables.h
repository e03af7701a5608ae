#pragma once

#include "core/Hub.h"
#include "core/records/UserInfoKobb.h"
#include "platform/Observable.h"
#include "platform/ObservableList.h"

#include <QObject>

/// The tables of the hall the player is in, as their owners, and how far the player
/// has come in sitting at one. Halls belong to SHalls.
class STables : public QObject {
    Q_OBJECT
    Q_PROPERTY(ListModelBase* acTables READ acTablesModel CONSTANT)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    TESSELO_SERVICE(STables)
public:
    static constexpr int NO = 0;
    static constexpr int JOINING = 1;
    static constexpr int JOINED = 2;
    static constexpr int CREATING = 3;
    static constexpr int CREATED = 4;

    explicit STables(Hub& hub);

    ObservableList<UserInfoKobb>& acTables() { return acTables_; }
    ListModelBase* acTablesModel() { return &acTables_; }
    int state() const { return state_; }
    void setState(int v) { assign(state_, v, this, &STables::stateChanged); }

signals:
    void stateChanged();

private:
    ObservableList<UserInfoKobb> acTables_;
    int state_ = NO;
};
