#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class ISoc;
class PopUp;
class UserInfo;

/// The application object as shared code sees it: its fixed settings, the answers to
/// capability questions, and the hooks that the application may or may not offer.
/// A hook returns false when the application has no such member, and the caller then
/// takes its own fall-back.
class AppHost {
public:
    virtual ~AppHost() = default;

    // Settings.
    virtual QString httpURL() const = 0;
    virtual QString host() const = 0;
    virtual int port() const = 0;
    virtual QString localsURL() const = 0;
    virtual QString lobbyMusicURL() const = 0;
    virtual QString appURL() const = 0;
    virtual QString gcmSenderId() const = 0;
    /// Pictures of the wall posts after a won match, a won tournament, a finished
    /// tournament and a new lead in one.
    virtual QString postIconWinGame() const = 0;
    virtual QString postIconWinTournament() const = 0;
    virtual QString postIconTournamentFinished() const = 0;
    virtual QString postIconBecomeLeader() const = 0;
    /// The currency of the social network's prices; empty where chips are the currency.
    virtual QString currencyName() const = 0;
    /// The art of the money picture; every view that shows it makes a picture of its own.
    virtual QString currencyImage() const = 0;

    // Capabilities.
    virtual bool isMobile() const = 0;
    virtual QString gameName() const = 0;
    /// The push device token; empty until registration has answered.
    virtual QString deviceId() const = 0;
    virtual QString getPhotoUrl(double uid) const = 0;
    /// A catalogue price as the server sends it, in thousandths, as shown.
    virtual double getProductPrice(double serverPrice) const = 0;
    /// The social connector, made on first use.
    virtual ISoc& social() = 0;
    /// The bag of named values that the application and the root screen fill during
    /// the start-up, and that the social connector is started with.
    virtual QVariantMap& parameters() = 0;

    // Optional hooks.
    virtual bool log(const QString& /*text*/) { return false; }
    virtual bool showLog() { return false; }
    virtual bool hideLog() { return false; }
    /// The root screen's profile screen.
    virtual bool showUserInfo(const std::shared_ptr<UserInfo>& /*user*/) { return false; }
    /// Whether a leaderboard is offered; nothing when the application leaves that to
    /// the leaderboards.
    virtual std::optional<bool> isEnabledTopId(int /*topId*/) const { return std::nullopt; }
    /// A tapped toast in the lobby.
    virtual bool closePopUpsWhenClickOnSmallPopUp() { return false; }
    /// The toast layers: show makes the toast the layer's only one, remove takes it off,
    /// update places it for the global state. Without them a queue shows its toast itself.
    virtual bool showPopUpSmall(const std::shared_ptr<PopUp>& /*toast*/) { return false; }
    virtual bool removePopUpSmall(const std::shared_ptr<PopUp>& /*toast*/) { return false; }
    virtual bool updatePopUpSmallPosition(const std::shared_ptr<PopUp>& /*toast*/) { return false; }
    virtual bool showPopUpSmall2(const std::shared_ptr<PopUp>& /*toast*/) { return false; }
    virtual bool removePopUpSmall2(const std::shared_ptr<PopUp>& /*toast*/) { return false; }
    virtual bool updatePopUpSmallPosition2(const std::shared_ptr<PopUp>& /*toast*/) { return false; }
    /// Buys a catalogue product: the application sells only products priced in chips.
    virtual bool buy(qint32 /*productId*/) { return false; }
    /// The shop screen on the root screen's full-size layer.
    virtual bool showShop(const std::shared_ptr<PopUp>& /*screen*/) { return false; }
    /// The lobby's entry points to the mini-games, the rewards and the invitations.
    virtual bool showLottery() { return false; }
    virtual bool showSingleGame() { return false; }
    virtual bool showRewards() { return false; }
    /// An interstitial advert after leaving a mini-game, the rooms or a match's result.
    virtual bool showCrossPromo() { return false; }
    /// The become-VIP offer after a match's result; false when it did not show.
    virtual bool showBannerVIP() { return false; }
    /// The game's own invitation screen; friendId preselects a friend when not empty.
    /// The two texts come in the order the social network's dialog takes them. The
    /// answer is false when the social login was offered instead; nothing at all when
    /// the application has no screen of its own, and the caller then uses its fall-back.
    virtual std::optional<bool> showInviteFriend(
        const QString& /*message*/, const QString& /*title*/, const QString& /*friendId*/)
    {
        return std::nullopt;
    }
    /// A post to the player's social wall: false when the social login was offered
    /// instead; nothing at all when the application leaves posting to the caller.
    virtual std::optional<bool> wallPost(const QString& /*message*/, const QString& /*image*/ = {},
        const QString& /*confirmText*/ = QStringLiteral(""), const QString& /*link*/ = {},
        const QString& /*name*/ = QStringLiteral(""), const QString& /*description*/ = QStringLiteral(""))
    {
        return std::nullopt;
    }
    /// A stored pop-up other than the rooms pop-up is to come back.
    virtual bool restoreStoredPopUp() { return false; }
    /// An error that nothing else caught.
    virtual void uncaughtError(const QString& error) = 0;
};
