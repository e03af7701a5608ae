/*
 * Wires up the lobby: it registers screen and pop-up classes in CC, subscribes to server replies
 * and state changes, and drives music, the low-chips blink and the top-level buttons.
 * preinitialize() fills the registry, and initialize() adds the subscriptions once and starts the
 * menu. Afterwards events arrive through the listeners and taps through the onClick methods.
 * shown() and hidden() both clear toast layer 2, and shown() also wakes the menu.
 */
#include "screens/lobby/GroupLobby.h"

#include "core/AppHost.h"
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/logs/SLogs.h"
#include "core/popups/GroupPopUpSmall.h"
#include "core/popups/MessageBox.h"
#include "core/popups/SPopUpsSmall.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/sounds/SSounds.h"
#include "screens/bonuses/GroupHaveVisitBonus.h"
#include "screens/bonuses/GroupVisitBonus.h"
#include "screens/duels/GroupDuelRefuse.h"
#include "screens/duels/GroupDuelRequest.h"
#include "screens/gifts/GroupGiftPurchased.h"
#include "screens/gifts/GroupGiftReceived.h"
#include "screens/lobby/LobbyHost.h"
#include "screens/lobby/SSoundsGame.h"
#include "screens/profile/GroupUserInfo.h"
#include "screens/quests/GQuests.h"
#include "screens/rooms/GroupRooms.h"
#include "screens/shop/GBannerVIP.h"
#include "screens/shop/GroupShop.h"
#include "screens/tournament/GroupBecomeLeader.h"
#include "screens/tournament/GroupNotLeader.h"
#include "screens/tournament/GroupTournament.h"
#include "screens/tournament/GroupTournamentFinished.h"
#include "screens/tournament/GroupTournamentWin.h"
#include "services/economy/SProducts.h"
#include "services/rooms/SHalls.h"

LobbyHost* lobbyHost()
{
    // Hub::running() is asked only once a hub is known to run. Callers must expect null: there may
    // be no hub, no lobby in it, or no host set on the lobby.
    GroupLobby* lobby = Hub::isRunning() ? Hub::running().find<GroupLobby>() : nullptr;
    return lobby ? lobby->host() : nullptr;
}

GroupLobby::GroupLobby(Hub& hub)
    : hub_(hub)
    , menu_(hub, this)
{ }

GroupLobby::~GroupLobby() = default;

// The registry is filled ahead of initialize(), so its classes can be looked up before the lobby
// has subscribed to anything.
void GroupLobby::preinitialize() { InitCC(); }

void GroupLobby::initialize()
{
    // Whoever starts the lobby twice must not double its subscriptions.
    if (std::exchange(initialized_, true))
        return;
    SLogs& logs = SLogs::getInstance();
    logs.add(QStringLiteral("GroupLobby.onInitialize()"));
    SSocketHTTP& server = link();
    // Every login reply, refused ones too, leaves toast layer 2 empty.
    server.addEventListener(
        QStringLiteral("auth"), this, [](const SocketEvent&) { SPopUpsSmall2::getInstance().removeAll(); });
    // Both calls can be refused for lack of chips, so they share one handler.
    for (const char* call : {"joinTable", "createTable"}) {
        server.addEventListener(
            QString::fromLatin1(call), this, [this](const SocketEvent& reply) { onTableReply(reply); });
    }
    server.addEventListener(
        QStringLiteral("updateMoney"), this, [this](const SocketEvent& message) { onUpdateMoney(message); });
    menu_.initialize();
    SGlobal& global = SGlobal::getInstance();
    // The outer guard names the handler, so a failure while switching music is reported as
    // GroupLobby.onState.
    connect(&global, &SGlobal::stateChanged, this,
        [this] { guarded(hub_.clock(), "GroupLobby.onState", [this] { onState(); }); });
    // The signal reports only later changes, so the current state is applied by hand; a lobby that
    // is already showing gets its music here.
    onState();
    // socialLook() is computed from the social id, so a change of that id has to be announced as a
    // change of the look.
    connect(&SLobby::getInstance().userInfo(), &UserInfo::socIdChanged, this, &GroupLobby::socialLookChanged);
    // This repeats what preinitialize() did: the same slots are assigned the same classes and
    // names again, and the smiles are reset again.
    InitCC();
    logs.add(QStringLiteral("GroupLobby.onInitialize() end"));
}

void GroupLobby::InitCC()
{
    SLogs::getInstance().add(QStringLiteral("GroupLobby.InitCC()"));
    CC& cc = CC::getInstance();
    // The slots in the registry's own order. A screen or pop-up that does not exist
    // yet registers here when it comes; until then its slot stays empty.
    cc.GroupPopUpSmall = PopUpClass::of<GroupPopUpSmall>();
    cc.GroupRooms = PopUpClass::of<GroupRooms>();
    cc.GroupShop = PopUpClass::of<GroupShop>();
    cc.GroupTournament = PopUpClass::of<GroupTournament>();
    cc.GroupHaveVisitBonus = PopUpClass::of<GroupHaveVisitBonus>();
    cc.GroupVisitBonus = PopUpClass::of<GroupVisitBonus>();
    cc.GroupPopUp = PopUpClass::of<GroupPopUp>();
    cc.MCIconVIP = QStringLiteral("MCIconVIP");
    cc.McIconError = QStringLiteral("McIconError");
    cc.MCIconMoney = QStringLiteral("MCIconMoney");
    cc.GroupGiftPurchased = PopUpClass::of<GroupGiftPurchased>();
    cc.GroupGiftReceived = PopUpClass::of<GroupGiftReceived>();
    cc.resetSmiles();
    // Nobody makes a lobby from the registry: the slot only names the class.
    cc.GroupLobby = PopUpClass{&GroupLobby::staticMetaObject, {}};
    cc.GroupDuelRefuse = PopUpClass::of<GroupDuelRefuse>();
    cc.GroupDuelRequest = PopUpClass::of<GroupDuelRequest>();
    cc.GroupUserInfo = PopUpClass::of<GroupUserInfo>();
    // The slot and the class differ in name here: GroupQuests holds GQuests.
    cc.GroupQuests = PopUpClass::of<GQuests>();
    cc.MCChipIcon = QStringLiteral("MCChipIcon");
    cc.MCVipBigger = QStringLiteral("MCVipBigger");
    cc.MCQuestNew = QStringLiteral("MCQuestNew");
    cc.MCQuestEnd = QStringLiteral("MCQuestEnd");
    cc.check = QStringLiteral("check");
    cc.MCIconTournamentWin = QStringLiteral("MCIconTournamentWin");
    cc.GroupBecomeLeader = PopUpClass::of<GroupBecomeLeader>();
    cc.GroupNotLeader = PopUpClass::of<GroupNotLeader>();
    cc.GroupTournamentFinished = PopUpClass::of<GroupTournamentFinished>();
    cc.GroupTournamentWin = PopUpClass::of<GroupTournamentWin>();
    cc.GBannerVIP = PopUpClass::of<GBannerVIP>();
    SLogs::getInstance().add(QStringLiteral("GroupLobby.InitCC() end"));
}

void GroupLobby::playMusic()
{
    // An empty address means the application has no lobby music, and then nothing is played or
    // stopped.
    const QString address = hub_.app().lobbyMusicURL();
    if (!address.isEmpty())
        SSounds::getInstance().playURL(address);
}

void GroupLobby::stopMusic()
{
    const QString address = hub_.app().lobbyMusicURL();
    if (!address.isEmpty())
        SSounds::getInstance().stopURL(address);
}

// Any state other than LOBBY ends with the music stopped; LOBBY stops it and starts it afresh.
void GroupLobby::onState()
{
    // Back in the lobby the music starts again from its beginning.
    stopMusic();
    if (SGlobal::getInstance().state() == SGlobal::LOBBY)
        playMusic();
}

void GroupLobby::shown()
{
    action("GroupLobby.shown", [this] {
        // Toasts are cleared before the menu wakes, so those left from another screen do not
        // linger over the lobby.
        SPopUpsSmall2::getInstance().removeAll();
        // The menu shows with the lobby.
        menu_.shown();
    });
}

void GroupLobby::hidden()
{
    action("GroupLobby.hidden", [] { SPopUpsSmall2::getInstance().removeAll(); });
}

void GroupLobby::setLabelShop(QObject* control)
{
    // Setting the same control again sends no signal. Both labels share controlsChanged, so a
    // change to either makes bindings on both read again.
    if (labelShop_ == control)
        return;
    labelShop_ = control;
    emit controlsChanged();
}

void GroupLobby::setLabelChips(QObject* control)
{
    if (labelChips_ == control)
        return;
    labelChips_ = control;
    emit controlsChanged();
}

bool GroupLobby::socialLook() const { return !SLobby::getInstance().userInfo().socId().isEmpty(); }

void GroupLobby::onTableReply(const SocketEvent& reply)
{
    // Successful replies and other errors pass without a blink; the error is tested for presence
    // before its code is read.
    if (reply.error && reply.error->codeInt() == notEnoughChips)
        blinkShortOfChips();
}

void GroupLobby::onUpdateMoney(const SocketEvent& message)
{
    SLobby& lobby = SLobby::getInstance();
    // During an entered tournament the comparison with the hall's bet is skipped altogether.
    if (lobby.tournamentEntered())
        return;
    const auto& halls = SHalls::getInstance().acHalls().items();
    // Without a first hall there is no bet to compare with, so the message is ignored here.
    if (halls.empty() || !halls.front())
        return;
    // The balance as the message leaves it: its entry without an id is the main one.
    double money = lobby.userInfo().money();
    for (int i = 0; i < payload::size(message.params); ++i) {
        const QJsonValue entry = message.param(i);
        if (entry.isObject() && !payload::has(entry, QStringLiteral("id")))
            money = payload::toInt32(payload::field(entry, QStringLiteral("money")));
    }
    // The first hall's bet is the threshold, and a balance equal to it is enough. With a bet of
    // 100, entries of 50 without an id and 900 with an id give 50, so the controls blink; 100
    // without an id would not.
    if (money < halls.front()->bet())
        blinkShortOfChips();
}

void GroupLobby::blinkShortOfChips()
{
    // A control that is blinking already is left to finish its series.
    filters_.flashAlpha(labelShop_, shortOfChipsBlinks);
    filters_.flashAlpha(labelChips_, shortOfChipsBlinks);
}

// Defined here and only declared in the header, so the template serves this source file alone.
// Unlike the gift pop-ups' action(), it has no closed check: taps always run.
template <class F> void GroupLobby::action(const char* where, F&& body)
{
    guarded(hub_.clock(), where, std::forward<F>(body));
}

void GroupLobby::onClickChips()
{
    action("GroupLobby.onClickChips", [] { SProducts::getInstance().showShop(SProducts::chipsTab); });
}

// Opens the same tab as onClickChips(), but under its own name, so a failure can be told apart.
void GroupLobby::onClickShop()
{
    action("GroupLobby.onClickShop", [] { SProducts::getInstance().showShop(SProducts::chipsTab); });
}

void GroupLobby::onClickVIP()
{
    action("GroupLobby.onClickVIP", [] { SProducts::getInstance().showShop(SProducts::vipTab); });
}

void GroupLobby::onClickRewards()
{
    action("GroupLobby.onClickRewards", [this] {
        // Where the application has no rewards of its own, the tap is at least heard.
        if (!hub_.app().showRewards())
            SSounds::getInstance().play(SSoundsGame::rewards);
    });
}

void GroupLobby::onClickUserInfo()
{
    action("GroupLobby.onClickUserInfo", [this] {
        SSounds::getInstance().play(QStringLiteral("click"));
        // The shared pointer is handed over rather than a reference, so the receiver can hold on
        // to the player's own record.
        hub_.app().showUserInfo(SLobby::getInstance().userInfoShared());
    });
}

void GroupLobby::onClickLoginFB()
{
    action("GroupLobby.onClickLoginFB", [this] {
        // The host is optional; until one is set the tap does nothing.
        if (host_)
            host_->loginFB();
    });
}

void GroupLobby::onClickSettings()
{
    action("GroupLobby.onClickSettings", [this] {
        // As with the login, no host means no settings screen and no error.
        if (host_)
            host_->showSettings();
    });
}
