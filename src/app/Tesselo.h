#pragma once

#include "app/Settings.h"
#include "core/AppHost.h"
#include "core/Hub.h"
#include "core/RootScreen.h"
#include "platform/Platform.h"
#include "platform/Timer.h"
#include "platform/sdk/AdvertSdk.h"
#include "platform/sdk/AttributionSdk.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class GLog;
class QJSEngine;
class QQmlEngine;
class SGlobal;
class SLobbyM;
class SLogs;
class SSounds;

/// The application object: the one thing that exists before every screen and service.
/// It owns the platform and the hub of services, holds the deployment settings,
/// answers the capability questions of shared code and receives the life-cycle events.
/// QML knows it as the singleton App, which also hands out the running services. It
/// owns no window: whoever shows one delivers the events.
class Tesselo : public QObject, public AppHost {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(QString gameName READ gameName CONSTANT)
    Q_PROPERTY(bool isMobile READ isMobile CONSTANT)
    Q_PROPERTY(QString currencyImage READ currencyImage CONSTANT)
    Q_PROPERTY(QString mcLogo READ mcLogo CONSTANT)
    Q_PROPERTY(SGlobal* global READ global CONSTANT)
    Q_PROPERTY(SLobbyM* lobbyM READ lobbyM CONSTANT)
    Q_PROPERTY(SLogs* logs READ logs CONSTANT)
    Q_PROPERTY(SSounds* sounds READ sounds CONSTANT)
    Q_MOC_INCLUDE("core/global/SGlobal.h")
    Q_MOC_INCLUDE("core/layout/SLobbyM.h")
    Q_MOC_INCLUDE("core/logs/SLogs.h")
    Q_MOC_INCLUDE("core/sounds/SSounds.h")
public:
    Tesselo(Settings settings, std::unique_ptr<Platform> platform, QObject* parent = nullptr);
    ~Tesselo() override;

    /// The running client's application object.
    static Tesselo& getInstance();
    /// The singleton App of QML: the running client's object, which stays the client's.
    static Tesselo* create(QQmlEngine* qml, QJSEngine* js);

    SGlobal* global() const;
    SLobbyM* lobbyM() const;
    SLogs* logs() const;
    SSounds* sounds() const;

    Hub& hub() { return *hub_; }
    Platform& platform() { return *platform_; }
    const Settings& settings() const { return settings_; }
    QVariantMap& parameters() override { return parameters_; }

    // Life cycle, in the order the window delivers it.
    void preinitialize();
    void initialize();
    void creationComplete();
    void addedToStage();
    void activate();
    void deactivate();
    void resize();

    // Settings.
    QString httpURL() const override { return settings_.httpURL; }
    QString host() const override { return settings_.host; }
    int port() const override { return settings_.port; }
    QString localsURL() const override { return settings_.localsURL(); }
    QString lobbyMusicURL() const override { return settings_.lobbyMusicURL(); }
    QString appURL() const override { return settings_.appURL(); }
    QString gcmSenderId() const override { return settings_.GCMSenderId; }
    QString helpURL() const { return settings_.fanPageURL(); }
    QString fanPageURL() const { return settings_.fanPageURL(); }
    QString postIconWinGame() const override { return settings_.postIcon(); }
    QString postIconWinTournament() const override { return settings_.postIcon(); }
    QString postIconTournamentFinished() const override { return settings_.postIcon(); }
    QString postIconBecomeLeader() const override { return settings_.postIcon(); }
    QString postIconWinSingleGame() const { return settings_.postIcon(); }
    QString postIconRegistrationBonus() const { return settings_.postIcon(); }
    QString currencyName() const override { return {}; }
    /// Art names: each reader makes a new picture from them.
    QString currencyImage() const override { return QStringLiteral("MCMoneyFB"); }
    QString mcLogo() const { return QStringLiteral("MCLogo"); }

    // Capabilities.
    bool isMobile() const override { return true; }
    bool isFacebook() const { return true; }
    bool isDev() const { return false; }
    bool isLocale() const { return false; }
    QString gameName() const override { return QStringLiteral("Tesselo"); }
    QString deviceId() const override;
    QString getPhotoUrl(double uid) const override;
    ISoc& social() override;
    /// Puts another social connector in the place of the desktop's, before anything
    /// has used one: a test's scripted network.
    void setSocial(std::unique_ptr<ISoc> social);
    double getProductPrice(double serverPrice) const override { return serverPrice / 1000; }
    double getScale() const;
    double getScaleFull() const;
    std::optional<bool> isEnabledTopId(int) const override { return true; }

    // Hooks.
    bool log(const QString& text) override;
    bool showLog() override;
    bool hideLog() override;
    // This client has these two and does nothing in them: the callers' own fall-backs
    // would do more than it wants.
    bool closePopUpsWhenClickOnSmallPopUp() override { return true; }
    bool restoreStoredPopUp() override { return true; }
    // The toast layers and the shop are the root screen's; before it exists the
    // callers take their own fall-backs.
    bool showPopUpSmall(const std::shared_ptr<PopUp>& t) override
    {
        return toRoot(&RootScreen::showPopUpSmall, t);
    }
    bool removePopUpSmall(const std::shared_ptr<PopUp>& t) override
    {
        return toRoot(&RootScreen::removePopUpSmall, t);
    }
    bool updatePopUpSmallPosition(const std::shared_ptr<PopUp>& t) override
    {
        return toRoot(&RootScreen::updatePopUpSmallPosition, t);
    }
    bool showPopUpSmall2(const std::shared_ptr<PopUp>& t) override
    {
        return toRoot(&RootScreen::showPopUpSmall2, t);
    }
    bool removePopUpSmall2(const std::shared_ptr<PopUp>& t) override
    {
        return toRoot(&RootScreen::removePopUpSmall2, t);
    }
    bool updatePopUpSmallPosition2(const std::shared_ptr<PopUp>& t) override
    {
        return toRoot(&RootScreen::updatePopUpSmallPosition2, t);
    }
    bool showShop(const std::shared_ptr<PopUp>& screen) override
    {
        return toRoot(&RootScreen::showShop, screen);
    }
    bool showUserInfo(const std::shared_ptr<UserInfo>& user) override
    {
        return rootScreen_ && rootScreen_->showUserInfo(user);
    }
    void uncaughtError(const QString& error) override;

    // Social entry points. Both offer the social login instead while the network has
    // not started, and then answer false.
    /// Opens the invite screen when there are friends to invite.
    std::optional<bool> showInviteFriend(
        const QString& message, const QString& title, const QString& friendId) override;
    std::optional<bool> wallPost(const QString& message, const QString& image, const QString& confirmText,
        const QString& link, const QString& name, const QString& description) override;

    // The mini-games, adverts, VIP offer, rewards and purchases with chips.
    bool showSingleGame() override;
    bool showLottery() override;
    bool showCrossPromo() override;
    /// The sibling game's promotion on the root screen. Nothing calls it: it is there
    /// for whoever wants to offer the sibling game.
    bool showGroupCrossPromo() { return rootScreen_ && rootScreen_->showGroupCrossPromo(); }
    bool showBannerVIP() override;
    bool showRewards() override;
    /// Buys a catalogue product priced in chips; any other id does nothing.
    bool buy(qint32 productId) override;
    bool showAdNetworkA();
    bool showAdNetworkB();
    void initRewards();
    void initAdNetworkA();
    void initAdNetworkB();
    void initAttribution();
    /// While it runs, no further advert shows.
    const Timer& crossPromoTimer() const { return crossPromoTimer_; }
    // The outside networks, made on first use.
    AdvertNetworkA& adNetworkA();
    AdvertNetworkB& adNetworkB();
    AttributionSdk& attribution();

    /// Where the debug panel's text goes once the root screen shows one.
    void setLogPanel(std::function<void(const QString&)> setText, std::function<void(bool)> setVisible);
    /// The root screen's debug panel; the hooks leave it alone once it is gone.
    void setLogPanel(GLog& panel);
    /// The root screen registers itself here once made, and null before it goes.
    void setRootScreen(RootScreen* root) { rootScreen_ = root; }
    RootScreen* rootScreen() const { return rootScreen_; }

private:
    using RootOperation = void (RootScreen::*)(const std::shared_ptr<PopUp>&);
    bool toRoot(RootOperation operation, const std::shared_ptr<PopUp>& popUp)
    {
        if (!rootScreen_)
            return false;
        (rootScreen_->*operation)(popUp);
        return true;
    }

    void onAuth();
    /// The social login prompt unless the network has started; true when it has.
    bool socialStarted();
    /// The bonus messages that a running mini-game keeps out of its way.
    void listenToBonuses();
    bool miniGameRunning() const;
    void putStage();
    void stopLobbyMusic();

    Settings settings_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Hub> hub_;
    bool tearingDown_ = false;
    std::unique_ptr<ISoc> social_;
    QVariantMap parameters_;
    std::function<void(const QString&)> logText_;
    std::function<void(bool)> logVisible_;
    RootScreen* rootScreen_ = nullptr;
    /// The least time from one interstitial advert to the next.
    static constexpr auto crossPromoPause = std::chrono::milliseconds(10000);
    Timer crossPromoTimer_{platform_->clock(), crossPromoPause, 1};
    std::unique_ptr<AdvertNetworkA> adNetworkA_;
    std::unique_ptr<AdvertNetworkB> adNetworkB_;
    std::unique_ptr<AttributionSdk> attribution_;
};
