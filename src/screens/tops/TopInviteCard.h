#pragma once

#include "core/records/UserInfoKobb.h"
#include "platform/Timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// The rules of a leaderboard's invite card: which invitable friend it shows, the next
/// one every minute in the turn that the social connector keeps for every card, and
/// the game's own invitation screen opened for that friend on a tap. Its view makes it
/// and ends it with the card; the friends belong to the connector.
class TopInviteCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserInfoKobb* shown READ shownObject NOTIFY shownChanged)
public:
    static constexpr auto period = 60s;

    explicit TopInviteCard(QObject* parent = nullptr);
    ~TopInviteCard() override;

    const std::shared_ptr<UserInfoKobb>& shown() const { return shown_; }
    UserInfoKobb* shownObject() const { return shown_.get(); }

    /// Opens the invitation screen with the shown friend chosen, or none.
    Q_INVOKABLE void invite();

signals:
    void shownChanged();

private:
    void showNext();

    Timer timer_;
    std::shared_ptr<UserInfoKobb> shown_;
};
