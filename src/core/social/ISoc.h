#pragma once

#include "core/social/SocEvent.h"
#include "core/social/SocState.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class UserInfoKobb;
template <class T> class ObservableList;

/// The social network as every caller sees it: the connection state, the access key,
/// the friend lists, the invitation dialog, wall posts and the events that report how
/// a request ended. Connectors derive from Soc, which answers each operation safely
/// until a connector does better; how a login proceeds belongs to the connector.
class ISoc : public QObject {
    Q_OBJECT
    Q_PROPERTY(SocState* state READ stateHolder CONSTANT)
    Q_PROPERTY(bool supported READ supported NOTIFY supportedChanged)
public:
    using Handler = std::function<void(const SocEvent&)>;
    using QObject::QObject;

    // Events by type. A subscription ends when its owner is destroyed; a handler that
    // subscribes during a delivery waits for the next event of that type.
    virtual void addEventListener(const QString& type, const QObject* owner, Handler handler) = 0;
    virtual void removeEventListener(const QString& type, const QObject* owner) = 0;
    virtual void dispatchEvent(const SocEvent& event) = 0;

    /// Prefix of the social ids exchanged with the game server ("FB").
    virtual QString name() const = 0;
    virtual SocState& state() = 0;
    virtual bool initialized() const = 0;
    virtual bool updatedUserInfo() const = 0;
    virtual QString locale() const = 0;
    /// Who referred the player; the first login sends it.
    virtual QString uidReferrer() const = 0;
    virtual int referrerType() const = 0;
    /// The network's access token; empty while not logged in.
    virtual QString key() const = 0;
    virtual QString sessionKey() const = 0;
    virtual QStringList arFriends() const = 0;
    virtual QStringList arAppUsersFriends() const = 0;
    virtual QStringList arNotAppUsersFriends() const = 0;
    /// The invitable friends as records: one collection for the whole run, refilled in
    /// place, so views may keep it.
    virtual ObservableList<UserInfoKobb>& arInvitableFriendsUserInfo() = 0;
    /// The next invitable friend, round and round; none while there are none.
    virtual std::shared_ptr<UserInfoKobb> getNextInvitableFriendUserInfo() = 0;
    /// Starts the network with the parameter bag (userInfo, CUserInfo, appid, reinit).
    /// Throws SocError for a bag it cannot work with; false when it cannot start.
    virtual bool init(const std::optional<QVariantMap>& parameters) = 0;
    virtual bool login() = 0;
    virtual void updateUserInfo() = 0;
    virtual bool updateFriends() = 0;
    /// recipients: network ids joined by ","; skipGameScreen goes straight to the
    /// network's own dialog.
    virtual bool showInviteFriend(const QString& message = {}, const QString& title = {},
        const QString& recipients = QStringLiteral(""), bool skipGameScreen = false)
        = 0;
    /// A player's page on the network.
    virtual QString getURL(const QString& networkId) = 0;
    /// Opens an address from outside in the browser.
    virtual bool toURL(const QString& address, const QString& window = QStringLiteral("_blank")) = 0;
    virtual bool wallPost(const QString& message, const QString& image = {},
        const QString& confirmText = QStringLiteral(""), const QString& link = {},
        const QString& name = QStringLiteral(""), const QString& description = QStringLiteral(""))
        = 0;

    /// Whether this device has the network at all; without it init answers false and
    /// the start goes on as a guest.
    virtual bool supported() const = 0;

signals:
    void supportedChanged();

private:
    SocState* stateHolder() { return &state(); }
};
