/*
 * Holds the one running client together: it owns the platform, the service hub and the social
 * connector, and answers the life-cycle events. Construction registers the object for
 * getInstance() and create(), and destruction withdraws it after the services have gone.
 * preinitialize() and initialize() prepare sizes, versions and listeners, creationComplete()
 * starts the outside networks, and activate() and deactivate() follow the client in and out of the
 * foreground. The log and error hooks and the invite and wall-post entry points build on the same
 * services.
 */
#include "app/Tesselo.h"

#include "core/global/SGlobal.h"
#include "core/layout/SLobbyM.h"
#include "core/link/SSocketHTTP.h"
#include "core/logs/GLog.h"
#include "core/logs/SLogs.h"
#include "core/push/GCMP.h"
#include "core/records/SLobby.h"
#include "core/social/SSocFBM.h"
#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"
#include "platform/sdk/DesktopSocialSdk.h"
#include "screens/shell/GroupMain.h"
#include "screens/shell/SRewards.h"
#include "screens/social/GInviteFriends.h"
#include "screens/social/GPopUpLoginToFB.h"
#include "screens/social/SFriendsToInvite.h"

#include <QJSEngine>
#include <QPointer>

#include <cmath>
#include <stdexcept>

namespace {

Tesselo* running = nullptr;

} // namespace

// platform must not be null: even before this body runs, crossPromoTimer_ is built from
// platform_->clock(), which also requires platform_ to be declared above it.
Tesselo::Tesselo(Settings settings, std::unique_ptr<Platform> platform, QObject* parent)
    : QObject(parent)
    , settings_(std::move(settings))
    , platform_(std::move(platform))
{
    // Throwing here skips the destructor, so the first client's registration stays as it was.
    if (running)
        throw std::logic_error("Tesselo; Tesselo; another client is running");
    running = this;
    platform_->clock().setErrorSink([this](const QString& error) { uncaughtError(error); });
    hub_ = std::make_unique<Hub>(*platform_, *this);
}

Tesselo::~Tesselo()
{
    tearingDown_ = true;
    // Left to themselves the members would go in reverse order, social_ before hub_. Resetting the
    // hub first lets its services end while the social connector, the platform and getInstance()
    // are still there.
    hub_.reset();
    social_.reset();
    // The sink captures this, so it must go before the object does.
    platform_->clock().setErrorSink({});
    running = nullptr;
}

Tesselo& Tesselo::getInstance()
{
    if (!running)
        throw std::logic_error("Tesselo; getInstance; no client is running");
    return *running;
}

Tesselo* Tesselo::create(QQmlEngine*, QJSEngine*)
{
    Tesselo* app = &getInstance();
    // Without this the QML engine would own the returned singleton and delete an object that
    // belongs to the client.
    QJSEngine::setObjectOwnership(app, QJSEngine::CppOwnership);
    return app;
}

SGlobal* Tesselo::global() const { return &SGlobal::getInstance(); }
SLobbyM* Tesselo::lobbyM() const { return &SLobbyM::getInstance(); }
SLogs* Tesselo::logs() const { return &SLogs::getInstance(); }
SSounds* Tesselo::sounds() const { return &SSounds::getInstance(); }

void Tesselo::preinitialize()
{
    SLobbyM::getInstance().setStageHeight(platform_->device().screenSize().height());
    parameters_.insert("appid", settings_.appid);
    putStage();
}

void Tesselo::initialize()
{
    SLogs::getInstance().add("tesselo.onInitialize()");
    SGlobal& global = SGlobal::getInstance();
    global.setClientTag("AND");
    global.setClientVersion("0.0.71");
    global.setServerVersion("2016.02.16");
    SLobby::getInstance();
    putStage();
    SSocketHTTP::getInstance().addEventListener("auth", this, [this](const SocketEvent&) { onAuth(); });
    listenToBonuses();
}

void Tesselo::creationComplete()
{
    SLobbyM::getInstance().setStageHeight(platform_->device().screenSize().height());
    initRewards();
    initAdNetworkA();
    // Network B also caches its first advert here, since showCrossPromo() tries B first and turns
    // to A only when B has none.
    initAdNetworkB();
    initAttribution();
}

void Tesselo::addedToStage()
{
    SLogs::getInstance().add("tesselo.onAddedToStage()");
    putStage();
}

// Several life-cycle steps call this; insert() replaces the earlier values, so a repeat only
// refreshes them.
void Tesselo::putStage()
{
    // The stage is laid out at the device size and only scaled to the window.
    const QSize screen = platform_->device().screenSize();
    parameters_.insert("screen", screen);
    parameters_.insert("stage", screen);
}

void Tesselo::activate()
{
    SLogs::getInstance().add("tesselo.onActivate()");
    initRewards();
    if (SGlobal::getInstance().state() != SGlobal::LOBBY)
        return;
    // Back in the lobby the music starts again from its beginning.
    stopLobbyMusic();
    if (!lobbyMusicURL().isEmpty())
        SSounds::getInstance().playURL(lobbyMusicURL());
}

void Tesselo::deactivate()
{
    SLogs::getInstance().add("tesselo.onDeactivate()");
    SRewards::gi().sdk().deactivate();
    stopLobbyMusic();
    // A client in the background may be ended without notice: keep the player's choices.
    SGlobal::getInstance().soLocal().flush();
}

void Tesselo::stopLobbyMusic() { SSounds::getInstance().stopURL(lobbyMusicURL()); }

void Tesselo::resize() { SLobbyM::getInstance().setStageHeight(platform_->device().screenSize().height()); }

void Tesselo::onAuth()
{
    SLogs::getInstance().add("tesselo.onAuth()");
    // showBannerVIP() needs this flag and clears it after pushing the offer, so one auth event
    // leads to at most one VIP offer.
    SGlobal::getInstance().soLocal().setValue("newSession", true);
}

QString Tesselo::deviceId() const
{
    // find() may give null, and the id is then empty.
    GCMP* push = hub_->find<GCMP>();
    return push ? push->gcmDeviceID() : QString();
}

QString Tesselo::getPhotoUrl(double uid) const
{
    // fabs() matters for negative ids, as fmod(-7, 2) is -1. So 7 and -7 both give guest_1.png,
    // and 8 gives guest_2.png.
    const bool odd = std::fmod(std::fabs(uid), 2.0) == 1.0;
    return settings_.picturesURL() + (odd ? QStringLiteral("guest_1.png") : QStringLiteral("guest_2.png"));
}

// The desktop connector is built only when none is set, so a test's connector from setSocial()
// keeps it from being made.
ISoc& Tesselo::social()
{
    if (!social_) {
        auto social = std::make_unique<SSocFBM>(platform_->clock(), platform_->device(),
            std::make_unique<DesktopSocialSdk>(platform_->clock(), settings_.socialFile));
        // This object owns the connector, so the captured this stays valid for as long as the
        // connector can call back.
        social->setInviteScreen([this](const QString& message, const QString& title, const QString& to) {
            return showInviteFriend(message, title, to).value_or(false);
        });
        social_ = std::move(social);
    }
    return *social_;
}

// The old connector is destroyed here, and references that social() gave out earlier die with it.
void Tesselo::setSocial(std::unique_ptr<ISoc> social) { social_ = std::move(social); }

double Tesselo::getScale() const
{
    const int h = platform_->device().screenSize().height();
    // A 720-high screen gives 720 / 537 * 0.94, about 1.26; getScaleFull() leaves out the 0.94 and
    // gives about 1.34. A height of 0 gives 1 instead of shrinking everything to nothing.
    return h > 0 ? h / 537.0 * 0.94 : 1;
}

double Tesselo::getScaleFull() const
{
    const int h = platform_->device().screenSize().height();
    return h > 0 ? h / 537.0 : 1;
}

// Answers true even with no panel set; the text is then dropped.
bool Tesselo::log(const QString& text)
{
    if (logText_)
        logText_(text);
    return true;
}

bool Tesselo::showLog()
{
    if (logVisible_)
        logVisible_(true);
    return true;
}

bool Tesselo::hideLog()
{
    if (logVisible_)
        logVisible_(false);
    return true;
}

void Tesselo::setLogPanel(std::function<void(const QString&)> setText, std::function<void(bool)> setVisible)
{
    logText_ = std::move(setText);
    logVisible_ = std::move(setVisible);
}

void Tesselo::setLogPanel(GLog& panel)
{
    // QPointer turns null when the panel is destroyed, so the two callbacks may outlive it.
    QPointer<GLog> kept(&panel);
    setLogPanel(
        [kept](const QString& text) {
            if (kept)
                kept->setText(text);
        },
        [kept](bool shown) {
            if (kept)
                kept->setVisible(shown);
        });
}

void Tesselo::uncaughtError(const QString& error)
{
    qWarning("onUncaughtError: %s", qPrintable(error));
    // While the services are being torn down, the logs may already be gone: never
    // make them again for a late error.
    if (!hub_ || tearingDown_) {
        // hub_ is null while the constructor is still making the hub, and again once reset() has
        // begun, since reset() clears the pointer before it deletes. The error then goes to
        // qWarning() alone.
        if (SLogs* logs = hub_ ? hub_->find<SLogs>() : nullptr)
            logs->add(QStringLiteral("onUncaughtError: ") + error);
        return;
    }
    SLogs::getInstance().add(QStringLiteral("onUncaughtError: ") + error);
}

bool Tesselo::socialStarted()
{
    // Relies on the order of the SocState values: INITIALIZING and whatever follows it count as
    // started.
    if (social().state().state() >= SocState::INITIALIZING)
        return true;
    SLocals& texts = SLocals::getInstance();
    GPopUpLoginToFB::pushUnlessQueued(texts.text("popUpConnectToFacebookToWallPostTitle"),
        texts.text("popUpConnectToFacebookToWallPostText"));
    return false;
}

std::optional<bool> Tesselo::showInviteFriend(const QString&, const QString&, const QString& friendId)
{
    // The invite screen uses its own texts.
    GroupMain* root = hub_->find<GroupMain>();
    // Done before socialStarted(), which may push the login prompt; the other way round the prompt
    // could be hidden at once.
    if (root)
        root->hidePopUps();
    if (!socialStarted())
        return false;
    SFriendsToInvite& friends = SFriendsToInvite::gi();
    friends.update();
    friends.setText(QStringLiteral(""));
    if (!friends.ac().empty() && root)
        root->showInviteFriends(std::make_shared<GInviteFriends>(friendId));
    // True tells that the network has started, not that a screen opened: with no friends to invite
    // or no root screen nothing is shown.
    return true;
}

std::optional<bool> Tesselo::wallPost(const QString& message, const QString& image,
    const QString& confirmText, const QString& link, const QString& name, const QString& description)
{
    if (!socialStarted())
        return false;
    // The post is only handed over here, so the true below does not say that it was published.
    social().wallPost(message, image, confirmText, link, name, description);
    return true;
}
