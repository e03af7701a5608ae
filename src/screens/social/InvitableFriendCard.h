#pragma once

#include "core/records/UserInfoKobb.h"
#include "platform/Timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

/// What every card that offers an invitable friend shares: the friend on show, taken
/// from the turn that the social connector keeps for all of them, and a timer that
/// takes the next one at each period. When a card takes its first friends and what it
/// does on a tap are its own. Its view makes it and ends it with the card; the
/// friends belong to the connector.
class InvitableFriendCard : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(UserInfoKobb* shown READ shownObject NOTIFY shownChanged)
public:
    ~InvitableFriendCard() override;

    /// The friend on show; none while the connector knows none.
    const std::shared_ptr<UserInfoKobb>& shown() const { return shown_; }
    UserInfoKobb* shownObject() const { return shown_.get(); }

signals:
    void shownChanged();

protected:
    InvitableFriendCard(std::chrono::milliseconds period, QObject* parent);
    /// Takes the next friend of the connector's turn, which moves the turn on for
    /// every other card too.
    void showNext();

private:
    Timer timer_;
    std::shared_ptr<UserInfoKobb> shown_;
};
