#include "screens/shell/GroupMain.h"

#include "core/AppHost.h"
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/logs/SLogs.h"
#include "core/popups/SPopUps.h"
#include "core/push/GCMP.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/social/ISoc.h"
#include "core/social/SSocials.h"
#include "core/texts/SLocals.h"
#include "screens/game/GroupGame.h"
#include "screens/game/GroupGameResult.h"
#include "screens/lobby/GroupLobby.h"
#include "screens/shell/SRewards.h"
#include "services/duels/SDuels.h"
#include "services/economy/SAchievements.h"
#include "services/economy/SBanners.h"
#include "services/economy/SBonuses.h"
#include "services/economy/SGifts.h"
#include "services/economy/SProducts.h"
#include "services/economy/SPromos.h"
#include "services/economy/SQuests.h"
#include "services/match/SChat.h"
#include "services/match/SGame.h"
#include "services/match/SLottery.h"
#include "services/match/SSingleGame.h"
#include "services/player/SUser.h"
#include "services/rooms/SHalls.h"
#include "services/rooms/STables.h"
#include "services/tops/SFriends.h"
#include "services/tournament/STournament.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

void add(const QString& line) { SLogs::getInstance().add(line); }

/// A copy of a server value without the members that carry a token, at any depth.
QJsonValue withoutTokens(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : value.toArray())
            out.append(withoutTokens(item));
        return out;
    }
    if (!value.isObject())
        return value;
    QJsonObject out;
    const QJsonObject in = value.toObject();
    for (auto it = in.begin(); it != in.end(); ++it) {
        if (!it.key().contains(QLatin1String("token"), Qt::CaseInsensitive))
            out.insert(it.key(), withoutTokens(it.value()));
    }
    return out;
}

/// The login reply as the log shows it. The request's arguments are left out whole:
/// they are the login token, or the credentials with the access and device tokens.
QString authLogText(const SocketEvent& reply)
{
    QJsonObject event{{"type", reply.type}};
    if (reply.call)
        event.insert("call", QJsonObject{{"id", reply.call->id}, {"name", reply.call->name}});
    if (reply.result)
        event.insert("result", withoutTokens(*reply.result));
    if (reply.error)
        event.insert("error", QJsonObject{{"code", reply.error->code}, {"message", reply.error->message}});
    return QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact));
}

/// The stored flag counts only when it is true itself.
bool isTrue(const QVariant& value) { return value.typeId() == QMetaType::Bool && value.toBool(); }

} // namespace

GroupMain::GroupMain(Hub& hub)
    : hub_(hub)
    , groupConnection_(hub)
    , groupCrossPromo_(hub)
    , preloader_(hub)
{
    GroupLobby::getInstance().setHost(this);
    connect(
        &SGlobal::getInstance(), &SGlobal::clientVersionChanged, this, &GroupMain::labelClientVersionChanged);
}

GroupMain::~GroupMain()
{
    hub_.clock().cancel(deviceTokenWait_);
    hub_.clock().cancel(socialLoginWait_);
    if (auto* lobby = hub_.find<GroupLobby>(); lobby && lobby->host() == this)
        lobby->setHost(nullptr);
}

template <class F> void GroupMain::action(const char* where, F&& body)
{
    guarded(hub_.clock(), where, std::forward<F>(body));
}

void GroupMain::preinitialize()
{
    // The registry's slot of the match result pop-up is this screen's to fill. Then the
    // layers ready themselves, the lobby first: it fills the rest of the registry and
    // subscribes.
    CC::getInstance().GroupGameResult = PopUpClass::of<GroupGameResult>();
    GroupLobby& lobby = GroupLobby::getInstance();
    lobby.preinitialize();
    lobby.initialize();
}

void GroupMain::creationComplete() { groupConnection_.creationComplete(); }

void GroupMain::makeServices()
{
    // The order in which they subscribe is the order in which their login handlers
    // run. Each service that does not exist yet is made at its place in this list.
    SGlobal::getInstance();
    SBonuses::getInstance();
    SHalls::getInstance();
    SLobby::getInstance();
    STables::getInstance();
    SUser::getInstance();
    SProducts::getInstance();
    SGifts::getInstance();
    SAchievements::getInstance();
    SGame::getInstance();
    SSingleGame::getInstance();
    STournament::getInstance();
    SBanners::getInstance();
    connect(&SQuests::getInstance(), &SQuests::showRequested, this,
        [this](const QString& questType, QuestList* list) { showQuests(questType, list); });
    SDuels::getInstance();
    SLottery::getInstance();
    SChat::getInstance();
    SPromos::getInstance();
    SFriends::getInstance();
    GroupGame::getInstance().initialize();
}

void GroupMain::onAddedToStage()
{
    if (onStage_)
        return;
    onStage_ = true;
    emit onStageChanged();
    add("GroupMain.onAddedToStage");
    makeServices();

    // The social connector refuses to start without the record class and the own
    // record, so they are in the bag before any social call.
    QVariantMap& bag = hub_.app().parameters();
    bag.insert("CUserInfo", QStringLiteral("UserInfoKobb"));
    bag.insert("userInfo", QVariant::fromValue<QObject*>(SLobby::getInstance().userInfoObject()));
    bag.insert("stage", hub_.platform().device().screenSize());

    ISoc& social = SSocials::getInstance();
    social.addEventListener(SocEvent::LOGIN, this, [this](const SocEvent&) { onSocialLogin(); });
    social.addEventListener(
        SocEvent::UPDATE_THIS_USER_INFO, this, [this](const SocEvent&) { onUpdateThisUserInfo(); });
    social.addEventListener(SocEvent::UPDATE_FRIENDS, this, [this](const SocEvent&) {
        add("GroupMain.onUpdateFriends");
        uploadFriends();
    });
    // After the services: this handler runs after theirs.
    link().addEventListener("auth", this, [this](const SocketEvent& reply) { onAuthReply(reply); });
    connect(
        &SLocals::getInstance(), &SLocals::complete, this,
        [this] { action("GroupMain.onCompleteLoadLocalsBeforeInit", [this] { onLocalsLoaded(); }); },
        Qt::SingleShotConnection);

    const QString senderId = hub_.app().gcmSenderId();
    if (senderId.isEmpty()) {
        add("GroupMain.loadLocals");
        loadLocals();
    } else {
        add("GroupMain.gcm.register");
        add("GroupMain.gcm.register");
        GCMP& push = GCMP::getInstance();
        // Every token the push service hands out loads the languages again.
        connect(&push, &GCMP::completed, this, [this] {
            action("GroupMain.onGCMComplete", [this] {
                gotDeviceToken_ = true;
                hub_.clock().cancel(deviceTokenWait_);
                loadLocals();
            });
        });
        // Without a token the start-up goes on, and the login goes without a device id.
        deviceTokenWait_ = hub_.clock().after(deviceTokenWait, this, [this] {
            if (gotDeviceToken_)
                return;
            add("GroupMain.loadLocals");
            loadLocals();
        });
        push.registerDevice(senderId);
    }
    add("GroupMain.onAddedToStage end");
}

void GroupMain::loadLocals() { SLocals::getInstance().loadLocals(hub_.app().localsURL()); }

void GroupMain::onLocalsLoaded()
{
    add("GroupMain.onCompleteLoadLocalsBeforeInit");
    SLocals& locals = SLocals::getInstance();
    connect(
        &locals, &SLocals::change, this,
        [this] { action("GroupMain.onChangeLocaleBeforeInit", [this] { onFirstLocaleApplied(); }); },
        Qt::SingleShotConnection);
    locals.setSelectedId(locals.startUpLocaleId());
}

void GroupMain::onFirstLocaleApplied()
{
    add("GroupMain.onChangeLocaleBeforeInit");
    SGlobal& global = SGlobal::getInstance();
    global.setState(SGlobal::LOBBY);
    if (isTrue(global.soLocal().value("didLogin"))) {
        watchSocialResume();
        loginFB();
    } else {
        guestLogin();
    }
}

void GroupMain::guestLogin()
{
    // Without push there is no device to log in as a guest with.
    if (!hub_.app().gcmSenderId().isEmpty())
        auth();
}

void GroupMain::loginFB()
{
    add("GroupMain.loginFB");
    ISoc& social = SSocials::getInstance();
    const int state = social.state().state();
    if (state < SocState::INITIALIZING) {
        bool started = false;
        try {
            started = social.init(hub_.app().parameters());
        } catch (const SocError& error) {
            add("GroupMain.loginFB, " + error.message());
        }
        if (!started)
            socialResumeFailed();
    } else if (state >= SocState::INITIALIZED && state < SocState::LOGGED) {
        if (!social.login())
            socialResumeFailed();
    }
}

void GroupMain::watchSocialResume()
{
    resumingSocial_ = true;
    socialLoggingIn_ = false;
    SocState& state = SSocials::getInstance().state();
    connect(&state, &SocState::stateChanged, this,
        [this] { action("GroupMain.onSocialState", [this] { checkSocialResume(); }); });
    socialLoginWait_ = hub_.clock().after(socialLoginWait, this, [this] {
        if (!resumingSocial_)
            return;
        add("GroupMain.loginFB, no answer");
        stopSocialResume();
        guestLogin();
    });
}

void GroupMain::checkSocialResume()
{
    if (!resumingSocial_)
        return;
    const int state = SSocials::getInstance().state().state();
    if (state == SocState::LOGGININ)
        socialLoggingIn_ = true;
    if (state >= SocState::LOGGED) {
        // Logged in: the own profile's event brings the login.
        stopSocialResume();
        return;
    }
    // The network failed, or refused or the player cancelled its login.
    if (state == SocState::ERROR || (state == SocState::INITIALIZED && socialLoggingIn_))
        socialResumeFailed();
}

void GroupMain::socialResumeFailed()
{
    if (!resumingSocial_)
        return;
    add("GroupMain.loginFB, failed");
    stopSocialResume();
    guestLogin();
}

void GroupMain::stopSocialResume()
{
    if (!resumingSocial_)
        return;
    resumingSocial_ = false;
    hub_.clock().cancel(socialLoginWait_);
    socialLoginWait_ = 0;
    disconnect(&SSocials::getInstance().state(), &SocState::stateChanged, this, nullptr);
}

void GroupMain::onSocialLogin()
{
    add("GroupMain.onSocialLogin");
    if (SSocials::getInstance().state().state() < SocState::LOGGED)
        return;
    stopSocialResume();
    Store& store = SGlobal::getInstance().soLocal();
    store.setValue("didLogin", true);
    store.flush();
    // The next login carries the social credentials instead of the old token; it
    // follows once the own profile is read.
    link().close();
    link().resetToken();
    groupConnection_.attemptStarted();
}

void GroupMain::onUpdateThisUserInfo()
{
    add("GroupMain.onUpdateThisUserInfo");
    SLobby::getInstance().userInfo().setUid(0);
    auth();
}

void GroupMain::auth()
{
    add("GroupMain.auth");
    stopSocialResume();
    QVariantMap& bag = hub_.app().parameters();
    if (!bag.value("preloaderDone").toBool()) {
        bag.insert("localeDone", true);
        return;
    }
    ISoc& social = SSocials::getInstance();
    AppHost& app = hub_.app();
    groupConnection_.attemptStarted();
    link().connectAndAuth(QString(), app.host(), app.port(), social.key(), social.sessionKey());
}

void GroupMain::onAuthReply(const SocketEvent& reply)
{
    add("GroupMain.onAuth: " + authLogText(reply));
    if (reply.error)
        return;
    link().call("changeLanguage", QJsonArray{SLocals::getInstance().selectedId()});
    ISoc& social = SSocials::getInstance();
    if (social.state().state() < SocState::LOGGED)
        uploadFriends();
    else
        social.updateFriends();
}

void GroupMain::uploadFriends()
{
    const QStringList ids = SSocials::getInstance().arAppUsersFriends();
    add("GroupMain.updateSocialFriends, arUids.length: " + QString::number(ids.size()));
    QJsonArray params;
    if (!ids.isEmpty()) {
        for (const QString& id : ids.join(u',').split(u','))
            params.append(id);
    }
    link().call("updateSocialFriends", params);
}

SPopUps* Shell::popUps() const { return &SPopUps::getInstance(); }
SRewards* Shell::rewards() const { return &SRewards::gi(); }
