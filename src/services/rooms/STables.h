#pragma once

#include "core/Hub.h"
#include "core/records/UserInfoKobb.h"
#include "platform/Observable.h"
#include "platform/ObservableList.h"

#include <QObject>
#include <QString>

#include <memory>

struct SocketEvent;

/// A row of the table list that is no table: the invitation of a friend, or the way to
/// create a table. It stays on the client and is never sent.
class TableMarker : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind CONSTANT)
public:
    explicit TableMarker(QString kind)
        : kind_(std::move(kind))
    { }
    const QString& kind() const { return kind_; }

private:
    const QString kind_;
};

/// The tables of the hall the player is in, each as its owner's record, behind the
/// invitation and creation rows, and the player's own place at a table. It follows
/// the server's table messages and the replies of the table calls, whoever sent them,
/// and shows the alerts of a refused table. Halls belong to SHalls; the choices are
/// the rooms pop-up's.
class STables : public QObject {
    Q_OBJECT
    Q_PROPERTY(ListModelBase* acTables READ acTablesModel CONSTANT)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    TESSELO_SERVICE(STables)
public:
    static constexpr int NO = 0;
    static constexpr int JOINED = 2;
    static constexpr int CREATED = 4;

    /// The server's refusals of a table: too few chips, and a hall the player is no
    /// longer in.
    static constexpr int notEnoughChips = 201;
    static constexpr int notInHall = 401;
    /// The own table id while the player has none.
    static constexpr int noTable = -1;

    explicit STables(Hub& hub);

    /// Markers first, then owners; an owner without a name is left out.
    ObservableList<QObject>& acTables() { return acTables_; }
    ListModelBase* acTablesModel() { return &acTables_; }
    int state() const { return state_; }
    void setState(int v) { assign(state_, v, this, &STables::stateChanged); }

    const std::shared_ptr<TableMarker>& inviteFriend() const { return inviteFriend_; }
    const std::shared_ptr<TableMarker>& create() const { return create_; }

signals:
    void stateChanged();

private:
    /// Empties the list and puts in the markers that apply now; owners follow after.
    void rebuild(const std::vector<std::shared_ptr<UserInfoKobb>>& owners = {});
    void onSetTables(const SocketEvent& message);
    void onCreateTable(const SocketEvent& reply);
    void onJoinTable(const SocketEvent& reply);
    void onLeaveTable(const SocketEvent& reply);
    void onAuth(const SocketEvent& reply);
    /// Too few chips for a table: the rooms go, and the player is told why.
    void refuseForChips(bool reopenRooms);
    /// The hall is lost: forgotten, and the lowest-stake one entered again.
    void backToDefaultHall();

    Hub& hub_;
    const std::shared_ptr<TableMarker> inviteFriend_
        = std::make_shared<TableMarker>(QStringLiteral("inviteFriend"));
    const std::shared_ptr<TableMarker> create_ = std::make_shared<TableMarker>(QStringLiteral("create"));
    ObservableList<QObject> acTables_;
    int state_ = NO;
};
