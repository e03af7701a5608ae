/*
 * Turns taps and keys in the rooms pop-up into server calls, and keeps its tab and row choices in
 * step with the halls and tables services. Server messages and service signals come back through
 * the connections made in the constructor. Where a choice needs a dialog, the pop-up first closes
 * without giving up the table, and the static ask methods carry on alone, reopening the rooms
 * through SHalls::pushRooms. The closed flag ends everything: it is set first in close, and action
 * checks it before running a tap or key.
 */
#include "screens/rooms/GroupRooms.h"

#include "core/AppHost.h"
#include "core/Hub.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/MessageBox.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/sounds/SSounds.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"
#include "services/rooms/SHalls.h"
#include "services/rooms/STables.h"

namespace {

/// The messages the pop-up follows while it is open.
const char* const followed[] = {"enterHall", "leaveHall", "setTables", "startGame", "setHalls"};

void play(const char* clip) { SSounds::getInstance().play(QString::fromLatin1(clip)); }

void send(const char* method, const QJsonArray& params = {})
{
    link().call(QString::fromLatin1(method), params);
}

} // namespace

GroupRooms::GroupRooms(QObject* parent)
    : PopUp(parent)
{
    SHalls& halls = SHalls::getInstance();
    STables& tables = STables::getInstance();
    connect(&halls, &SHalls::selectedHallChanged, this, [this] { showSelectedHall(); });
    // A rebuilt hall list can put the entered hall at another position, so its index is looked up
    // again.
    connect(&halls.acHalls(), &QAbstractItemModel::modelReset, this, [this] { showSelectedHall(); });
    // A rebuilt list has nothing chosen.
    connect(
        &tables.acTables(), &QAbstractItemModel::modelReset, this, [this] { setTablesSelectedIndex(-1); });
    connect(&halls, &SHalls::stateChanged, this, &GroupRooms::statesChanged);
    connect(&tables, &STables::stateChanged, this, &GroupRooms::statesChanged);
    connect(&halls, &SHalls::selectedHallChanged, this, &GroupRooms::stakeChanged);
    connect(&SLobby::getInstance().userInfo(), &UserInfoKobb::moneyChanged, this, &GroupRooms::moneyChanged);
    // The connections report only later changes; a hall entered before the pop-up was made is
    // picked up here.
    showSelectedHall();

    SSocketHTTP& server = link();
    server.addEventListener("enterHall", this, [this](const SocketEvent&) { showSelectedHall(); });
    server.addEventListener("leaveHall", this, [this](const SocketEvent&) { close(); });
    server.addEventListener("setTables", this,
        [this](const SocketEvent&) { joinGuardEnd_ = Hub::running().clock().now() + joinGuard; });
    // The plain close would send leaveTable for an own table on which the game is just starting.
    server.addEventListener("startGame", this, [this](const SocketEvent&) { closeKeepingTable(); });
    server.addEventListener(
        "setHalls", this, [](const SocketEvent&) { SHalls::getInstance().enterDefaltHall(); });
}

GroupRooms::~GroupRooms() = default;

template <class F> void GroupRooms::action(const char* where, F&& body)
{
    // Checked once, before the body starts. A body that closes the pop-up still runs to its end,
    // which the dialog paths in selectHall and tapOtherTable need.
    if (!closed_)
        guarded(Hub::running().clock(), where, std::forward<F>(body));
}

ListModelBase* GroupRooms::halls() const { return SHalls::getInstance().acHallsModel(); }
ListModelBase* GroupRooms::tables() const { return STables::getInstance().acTablesModel(); }
int GroupRooms::hallState() const { return SHalls::getInstance().state(); }
int GroupRooms::tableState() const { return STables::getInstance().state(); }

QString GroupRooms::actionTextKey() const
{
    // JOINED also gets the create label, but actionEnabled is false in that state.
    return tableState() == STables::CREATED ? QStringLiteral("buttonCancelTable")
                                            : QStringLiteral("buttonCreateTable");
}

bool GroupRooms::actionEnabled() const
{
    return hallState() == SHalls::ENTERED && tableState() != STables::JOINED;
}

int GroupRooms::stake() const
{
    const auto& hall = SHalls::getInstance().selectedHall();
    return hall ? hall->bet() : 0;
}

int GroupRooms::money() const { return SLobby::getInstance().userInfo().money(); }

QString GroupRooms::tablesItemRendererFunction(QObject* entry) const
{
    // The list mixes players, who stand for their tables, with markers for the extra rows, so the
    // type of the entry decides first. An entry of neither type gets an empty name, for which
    // selectTable sends nothing.
    if (const auto* owner = qobject_cast<const UserInfoKobb*>(entry)) {
        return owner->uid() == SLobby::getInstance().userInfo().uid()
            ? QStringLiteral("ItemRendererLeaveTable")
            : QStringLiteral("ItemRendererJoinTable");
    }
    if (const auto* marker = qobject_cast<const TableMarker*>(entry)) {
        return marker->kind() == QLatin1String("inviteFriend")
            ? QStringLiteral("ItemRendererInviteFriendTable")
            : QStringLiteral("ItemRendererCreateTable");
    }
    return {};
}

void GroupRooms::setHallsSelectedIndex(int index)
{
    assign(hallsSelectedIndex_, index, this, &GroupRooms::hallsSelectedIndexChanged);
}

void GroupRooms::setTablesSelectedIndex(int index)
{
    assign(tablesSelectedIndex_, index, this, &GroupRooms::tablesSelectedIndexChanged);
}

void GroupRooms::showSelectedHall()
{
    SHalls& halls = SHalls::getInstance();
    setHallsSelectedIndex(halls.acHalls().indexOf(halls.selectedHall()));
}

void GroupRooms::shown()
{
    if (!closed_)
        SHalls::getInstance().enterDefaltHall();
}

void GroupRooms::closeKeepingTable()
{
    if (closed_)
        return;
    // Must be set before close, which reads the flag to decide whether to send the leave calls.
    stayOnTable_ = true;
    close();
}

void GroupRooms::close()
{
    // The flag goes up before any call below, so whatever leads back here during those calls finds
    // the pop-up closed already.
    if (std::exchange(closed_, true))
        return;
    // Only a table in state CREATED is given up, so a player who joined another's table stays
    // seated. The tournament is left whatever the table state.
    if (!std::exchange(stayOnTable_, false)) {
        if (tableState() == STables::CREATED)
            send("leaveTable");
        if (SLobby::getInstance().tournamentEntered())
            send("leaveTournament");
    }
    SSocketHTTP& server = link();
    // The names must match those registered in the constructor: a listener missing from the list
    // would still react after closing.
    for (const char* name : followed)
        server.removeEventListener(QString::fromLatin1(name), this);
    SPopUps::getInstance().remove(this);
}

void GroupRooms::selectHall(int index)
{
    action("GroupRooms.selectHall", [this, index] {
        SHalls& halls = SHalls::getInstance();
        // The chosen tab does not answer a second tap, and an index outside the current list is
        // dropped before it is used.
        if (index == hallsSelectedIndex_ || index < 0 || index >= halls.acHalls().count())
            return;
        // The tab moves at once, ahead of any answer. The enterHall message or a change of the
        // selected hall later sets it to the hall really entered.
        setHallsSelectedIndex(index);
        play("click");
        // A shared pointer of its own, because the dialogs below need the hall after the pop-up
        // has closed.
        const std::shared_ptr<HallData> hall = halls.acHalls().at(index);
        // The tab can differ from the entered hall while a choice is pending; tapping back to the
        // entered hall moves the tab and sends nothing.
        if (hall == halls.selectedHall())
            return;
        const int tables = tableState();
        // Comes before the table states, so a player without VIP gets the shop alert even when
        // seated. The rooms return when that alert closes.
        if (hall->vip() && !SLobby::getInstance().userInfo().vip()) {
            closeKeepingTable();
            SPopUps::getInstance().alertVIPAndShop()->setOnClose([] { SHalls::pushRooms(); });
        } else if (tables == STables::NO) {
            // An all-in hall is entered only after a confirmation; for other halls the pop-up
            // stays open and waits for the enterHall message.
            if (hall->allIn()) {
                closeKeepingTable();
                askAllIn(hall);
            } else {
                send("enterHall", {hall->id()});
            }
        } else if (halls.state() == SHalls::ENTERED && tables == STables::CREATED) {
            // Keeps the table while the question is open: a plain close would send leaveTable
            // before the player has answered.
            closeKeepingTable();
            askLeaveForHall(hall);
        }
        // Seated at another player's table, the player stays where they are.
    });
}

void GroupRooms::selectTable(int index)
{
    action("GroupRooms.selectTable", [this, index] {
        STables& tables = STables::getInstance();
        // A second tap on the same row sends nothing until a rebuilt list sets the choice back to
        // -1.
        if (index == tablesSelectedIndex_ || index < 0 || index >= tables.acTables().count())
            return;
        setTablesSelectedIndex(index);
        QObject* entry = tables.acTables().at(index).get();
        const QString row = tablesItemRendererFunction(entry);
        if (row == QLatin1String("ItemRendererLeaveTable")) {
            if (tables.state() == STables::CREATED) {
                play("click");
                send("leaveTable");
            }
        } else if (row == QLatin1String("ItemRendererJoinTable")) {
            tapOtherTable(qobject_cast<UserInfoKobb*>(entry)->uid());
        } else if (row == QLatin1String("ItemRendererCreateTable")) {
            send("createTable");
        }
        // The invitation row answers its own taps.
    });
}

void GroupRooms::tapOtherTable(double uid)
{
    // Having a table already, own or joined, leads to the question instead of a join.
    if (tableState() != STables::NO) {
        closeKeepingTable();
        askLeaveForTable();
    } else if (!joinGuarded()) {
        send("joinTable", {uid});
    }
}

// With a list received at 5000 ms the guard ends at 5010: a tap at 5009 is held back, one at 5010
// goes through.
bool GroupRooms::joinGuarded() const { return Hub::running().clock().now() < joinGuardEnd_; }

void GroupRooms::onClickAction()
{
    action("GroupRooms.onClickAction", [this] {
        // The state is tested again here rather than trusting the button to be disabled. JOINED
        // matches neither branch below and sends nothing.
        if (hallState() != SHalls::ENTERED)
            return;
        if (tableState() == STables::NO) {
            send("createTable");
        } else if (tableState() == STables::CREATED) {
            play("click");
            send("leaveTable");
        }
    });
}

void GroupRooms::onClickClose()
{
    action("GroupRooms.onClickClose", [this] {
        play("clickCancel");
        // The keep flag is not set on this path, so an own waiting table and an entered tournament
        // are given up.
        close();
        Hub::running().app().showCrossPromo();
    });
}

void GroupRooms::key(int charCode)
{
    action("GroupRooms.key", [this, charCode] {
        // Escape gives up the same things as the close button, but without its sound and cross
        // promotion. Enter can only create a table, while the action button can also cancel one.
        if (charCode == escapeKey)
            close();
        else if (charCode == enterKey && hallState() == SHalls::ENTERED && tableState() == STables::NO)
            send("createTable");
    });
}

std::shared_ptr<MessageBox> GroupRooms::question(const QString& text, const QString& icon, bool withCancel)
{
    DialogOptions options;
    options.imageLeft = icon;
    if (withCancel)
        options.labelCancel = SLocals::getInstance().text("buttonCancel");
    // Returns the box so that the caller can attach its answers to it.
    return SPopUps::getInstance().dialog(CC::getInstance().GroupPopUp, text, std::move(options));
}

void GroupRooms::askLeaveForHall(const std::shared_ptr<HallData>& hall)
{
    auto box = question(SLocals::getInstance().text("popUpLeaveTable"), iconQuestion, true);
    // The handler shares ownership of the hall, which keeps it alive until the answer even if the
    // hall list is rebuilt meanwhile.
    box->setOnOk([hall] {
        // Asked again at the moment of the answer, since the table may have gone while the dialog
        // was open.
        if (STables::getInstance().state() == STables::CREATED)
            send("leaveTable");
        // An all-in hall needs its own confirmation next, and that dialog brings the rooms back
        // itself.
        if (hall->allIn()) {
            askAllIn(hall);
        } else {
            SHalls::pushRooms();
            send("enterHall", {hall->id()});
        }
    });
    box->setOnCancel([] { SHalls::pushRooms(); });
}

void GroupRooms::askLeaveForTable()
{
    auto box = question(SLocals::getInstance().text("popUpLeaveTable"), iconQuestion, true);
    box->setOnOk([] {
        // Left meanwhile, the player has nothing to leave and the rooms stay closed.
        const int state = STables::getInstance().state();
        if (state == STables::NO)
            return;
        if (state == STables::CREATED)
            send("leaveTable");
        SHalls::pushRooms();
    });
    box->setOnCancel([] { SHalls::pushRooms(); });
}

void GroupRooms::askAllIn(const std::shared_ptr<HallData>& hall)
{
    SLocals& texts = SLocals::getInstance();
    const int money = SLobby::getInstance().userInfo().money();
    const int bet = hall->bet();
    // A stake equal to the player's money is still allowed: with 500 chips a bet of 500 can be
    // confirmed, while with 499 it is denied.
    const bool denied = bet > money;
    QString text = texts.text(denied ? "popUpAllInDenied" : "popUpAllInText");
    text = fillPlaceholders(text,
        {{QStringLiteral("_money_"), QString::number(money)},
            {QStringLiteral("_chips_"), texts.suffix(QStringLiteral("chip"), money)},
            {QStringLiteral("_bet_"), QString::number(bet)},
            {QStringLiteral("_betChips_"), texts.suffix(QStringLiteral("chip"), bet)}});

    DialogOptions options;
    options.title = texts.text("popUpAllInTitle");
    options.imageLeft = CC::getInstance().MCIconMoney;
    if (denied) {
        // The refusal gets no cancel label, and its OK only reopens the rooms without entering the
        // hall.
        options.onOk = [] { SHalls::pushRooms(); };
    } else {
        options.labelCancel = texts.text("buttonCancel");
        // The id is all the answer needs, so the handler holds neither the hall nor the pop-up.
        const qint32 id = hall->id();
        options.onOk = [id] {
            send("enterHall", {id});
            SHalls::pushRooms();
        };
        options.onCancel = [] { SHalls::pushRooms(); };
    }
    SPopUps::getInstance().dialog(CC::getInstance().GroupPopUp, text, std::move(options));
}
