#pragma once

#include "core/records/UserInfoKobb.h"
#include "core/social/ISoc.h"
#include "platform/ObservableList.h"

#include <QMetaObject>

#include <vector>

class Clock;
class Device;

/// The base of every social connector: it holds the connection state, the parameter
/// bag, the access token, the friend lists and the invitable friends with their
/// rotation, delivers the events, and gives each operation a default that is safe
/// while no network is there. It talks to no network itself; a connector does, and
/// says so by setting the state, the token and the lists.
class Soc : public ISoc {
    Q_OBJECT
public:
    // Referrer types.
    static constexpr int REF_TYPE_INVITE = 1;
    static constexpr int REF_TYPE_WALL = 2;
    static constexpr int REF_TYPE_AD = 3;

    /// clock reports the failures of event handlers; device opens addresses.
    Soc(Clock& clock, Device& device, QObject* parent = nullptr);
    ~Soc() override;

    void addEventListener(const QString& type, const QObject* owner, Handler handler) override;
    void removeEventListener(const QString& type, const QObject* owner) override;
    void dispatchEvent(const SocEvent& event) override;

    QString name() const override;
    SocState& state() override { return state_; }
    bool initialized() const override { return initialized_; }
    bool updatedUserInfo() const override { return updatedUserInfo_; }
    QString locale() const override { return locale_; }
    QString uidReferrer() const override { return QStringLiteral(""); }
    int referrerType() const override { return 0; }
    QString key() const override { return key_; }
    QString sessionKey() const override { return sessionKey_; }
    QStringList arFriends() const override { return arFriends_; }
    QStringList arAppUsersFriends() const override { return arAppUsersFriends_; }
    QStringList arNotAppUsersFriends() const override { return arNotAppUsersFriends_; }
    ObservableList<UserInfoKobb>& arInvitableFriendsUserInfo() override
    {
        return arInvitableFriendsUserInfo_;
    }
    std::shared_ptr<UserInfoKobb> getNextInvitableFriendUserInfo() override;
    /// Checks the bag and keeps it; being initialised is the connector's to declare.
    bool init(const std::optional<QVariantMap>& parameters) override;
    bool login() override { return true; }
    void updateUserInfo() override { }
    bool updateFriends() override;
    bool showInviteFriend(const QString& message, const QString& title, const QString& recipients,
        bool skipGameScreen) override;
    QString getURL(const QString& networkId) override;
    /// Only http(s) and market addresses reach the browser.
    bool toURL(const QString& address, const QString& window) override;
    /// The check that comes before any post: a started network and a message.
    bool wallPost(const QString& message, const QString& image, const QString& confirmText,
        const QString& link, const QString& name, const QString& description) override;
    bool supported() const override { return supported_; }

signals:
    void dispatched(const SocEvent& event);

protected:
    const std::optional<QVariantMap>& parameters() const { return parameters_; }
    void setInitialized(bool value) { initialized_ = value; }
    void setKey(const QString& key) { key_ = key; }
    void setSupported(bool value);
    QStringList& friends() { return arFriends_; }
    QStringList& appUsersFriends() { return arAppUsersFriends_; }
    QStringList& notAppUsersFriends() { return arNotAppUsersFriends_; }

private:
    struct Subscription {
        QString type;
        const QObject* owner;
        QMetaObject::Connection connection;
    };

    Clock& clock_;
    Device& device_;
    std::vector<Subscription> subscriptions_;

    SocState state_;
    bool initialized_ = false;
    bool updatedUserInfo_ = false;
    bool supported_ = true;
    std::optional<QVariantMap> parameters_;
    QString key_;
    QString sessionKey_;
    QString locale_;
    QStringList arFriends_;
    QStringList arAppUsersFriends_;
    QStringList arNotAppUsersFriends_;
    ObservableList<UserInfoKobb> arInvitableFriendsUserInfo_;
    int nextInvitableFriendUserInfo_ = 0;
};
