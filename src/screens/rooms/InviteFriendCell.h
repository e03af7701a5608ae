#pragma once

#include "core/records/UserInfoKobb.h"
#include "platform/Timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// The rules of an invitation cell: which invitable friend it shows, the next one every
/// thirty seconds (in the turn that the social connector keeps for every cell), and
/// the invitation sent to the shown friend when the cell is tapped. Its view makes it
/// and ends it with the cell; the friends belong to the connector.
class InviteFriendCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserInfoKobb* shown READ shownObject NOTIFY shownChanged)
public:
    static constexpr auto period = 30s;

    explicit InviteFriendCell(QObject* parent = nullptr);
    ~InviteFriendCell() override;

    /// The friend on show; none until the connector knows one.
    const std::shared_ptr<UserInfoKobb>& shown() const { return shown_; }
    UserInfoKobb* shownObject() const { return shown_.get(); }

    /// Opens the social network's own request dialog for the shown friend.
    Q_INVOKABLE void invite();

signals:
    void shownChanged();

private:
    void showNext();

    Timer timer_;
    std::shared_ptr<UserInfoKobb> shown_;
};
