#pragma once

#include "core/social/Soc.h"

#include <functional>
#include <memory>

class SocialSdk;
class UserInfo;
struct SocialPerson;

/// The connector of the "FB" social ids: the contract over the network's SDK. It starts
/// the SDK and logs in with read permissions, writes the own profile into the own
/// record of the parameter bag, refreshes the friends who play and the invitable ones,
/// opens the network's invitation dialog and posts to the player's feed. It owns the
/// SDK; it never talks to the game server, whose login follows its events elsewhere.
class SSocFBM : public Soc {
    Q_OBJECT
public:
    /// The network's public web and graph services. Only addresses are built from them:
    /// the connector itself fetches nothing there.
    static inline const QString webURL = QStringLiteral("https://www.facebook.com");
    static inline const QString graphURL = QStringLiteral("https://graph.facebook.com");
    static inline const QStringList readPermissions{
        QStringLiteral("public_profile"), QStringLiteral("user_friends")};
    /// The invitation dialog offers only friends who do not play yet.
    static inline const QString inviteFilter = QStringLiteral("app_non_users");
    static constexpr qsizetype inviteTextLimit = 40;
    static constexpr qsizetype inviteRecipientLimit = 50;

    /// The game's own invitation screen: (message, title, recipients) → its answer.
    using InviteScreen = std::function<bool(const QString&, const QString&, const QString&)>;

    SSocFBM(Clock& clock, Device& device, std::unique_ptr<SocialSdk> sdk, QObject* parent = nullptr);
    ~SSocFBM() override;

    /// Where invitations go unless the caller skips the game's screen; without one they
    /// go to the network's dialog.
    void setInviteScreen(InviteScreen screen) { inviteScreen_ = std::move(screen); }
    SocialSdk& sdk() { return *sdk_; }

    QString name() const override { return QStringLiteral("FB"); }
    QString getURL(const QString& networkId) override;
    /// The own picture on the network, for a network id.
    static QString pictureURL(const QString& networkId);

    bool init(const std::optional<QVariantMap>& parameters) override;
    bool login() override;
    void updateUserInfo() override;
    bool updateFriends() override;
    bool showInviteFriend(const QString& message, const QString& title, const QString& recipients,
        bool skipGameScreen) override;
    bool wallPost(const QString& message, const QString& image, const QString& confirmText,
        const QString& link, const QString& name, const QString& description) override;

private:
    void subscribe();
    void onLogged();
    /// A login or dialog that ended without a logged-in player leaves the network ready.
    void onNotLogged();
    void readInvitableFriends();
    UserInfo* ownRecord() const;

    std::unique_ptr<SocialSdk> sdk_;
    InviteScreen inviteScreen_;
    bool subscribed_ = false;
};
