/*
 * Passes the leaderboards service's boards and choice on to the view and turns taps into calls on
 * that service, the sounds and the pop-ups. A tab tap only changes the service's choice; the
 * service's signal then comes back, renews the tab and forgets the tapped row. Each tap runs
 * through action(), which drops it once closed_ is set.
 */
#include "screens/tops/GroupTops.h"

#include "core/Hub.h"
#include "core/global/SGlobal.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/social/ISoc.h"
#include "core/social/SSocials.h"
#include "core/sounds/SSounds.h"
#include "screens/lobby/LobbyHost.h"
#include "screens/social/GPopUpLoginToFB.h"
#include "services/tops/STops.h"

GroupTops::GroupTops(QObject* parent)
    : PopUp(parent)
{
    STops& tops = STops::getInstance();
    // With this screen as context, Qt ends the connection when the screen is destroyed, though the
    // service lives on.
    connect(&tops, &STops::selectedTopChanged, this, [this] {
        // Another board's rows: the former choice of row means nothing there.
        emit selectedTopChanged();
        if (std::exchange(selectedRow_, -1) != -1)
            emit selectedRowChanged();
    });
    // The tab of the chosen board moves when boards come and go.
    connect(tops.acTopsModel(), &ListModelBase::countChanged, this, &GroupTops::selectedTopChanged);
    // A reset can reorder the boards without changing their number, so the count signal alone
    // would leave a stale tab index.
    connect(tops.acTopsModel(), &ListModelBase::modelReset, this, &GroupTops::selectedTopChanged);
    connect(&SLobby::getInstance().userInfo(), &UserInfo::uidChanged, this, &GroupTops::ownUidChanged);
}

template <class F> void GroupTops::action(const char* where, F&& body)
{
    if (!closed_)
        guarded(Hub::running().clock(), where, std::forward<F>(body));
}

ListModelBase* GroupTops::acTops() const { return STops::getInstance().acTopsModel(); }

Top* GroupTops::selectedTop() const { return STops::getInstance().selectedTopObject(); }

// Without a chosen board the id reads 0.
int GroupTops::selectedTopId() const
{
    const Top* top = selectedTop();
    return top ? top->id() : 0;
}

int GroupTops::selectedTab() const
{
    STops& tops = STops::getInstance();
    return tops.acTops().indexOf(tops.selectedTop());
}

double GroupTops::ownUid() const { return SLobby::getInstance().userInfo().uid(); }

// A missing player is tested first and gives the invite look on any board. The boards named in the
// cases ignore money; on the others a player with 0 money still gets the invite look, and one with
// 5 the plain row.
QString GroupTops::lookOf(int topId, bool hasPlayer, int money)
{
    const QString invite = QStringLiteral("ItemRendererTopInvite");
    if (!hasPlayer)
        return invite;
    switch (topId) {
    case -3:
    case STops::TOURNAMENT_LUCKERS_TOP_ID:
        return QStringLiteral("ItemRendererTopLucker");
    case -5:
    case -6:
        return QStringLiteral("ItemRendererTopGiver");
    case STops::ELO_TOP_ID:
        return QStringLiteral("ItemRendererTopELO");
    default:
        return money > 0 ? QStringLiteral("ItemRendererTop") : invite;
    }
}

void GroupTops::selectTab(int index)
{
    action("GroupTops.selectTab", [index] {
        STops& tops = STops::getInstance();
        if (index < 0 || index >= tops.acTops().count())
            return;
        SSounds::getInstance().play(QStringLiteral("click"));
        tops.setSelectedTop(tops.acTops().at(index));
    });
}

// Tapping the chosen row again does nothing. A negative index clears the choice without a click,
// but still goes on to the login check below.
void GroupTops::selectRow(int index)
{
    action("GroupTops.selectRow", [this, index] {
        if (index == selectedRow_)
            return;
        selectedRow_ = index;
        emit selectedRowChanged();
        if (index >= 0)
            SSounds::getInstance().play(QStringLiteral("click"));
        const Top* top = selectedTop();
        if (!top || top->id() != STops::FRIENDS_TOP_ID)
            return;
        // The states are compared by their order, so moving or inserting one around INITIALIZING
        // changes who is offered the login.
        if (SSocials::getInstance().state().state() >= SocState::INITIALIZING)
            return;
        SPopUps& popUps = SPopUps::getInstance();
        const PopUpClass prompt = PopUpClass::of<GPopUpLoginToFB>();
        // A prompt already queued is not doubled when the player taps row after row.
        if (!popUps.hasClass(prompt))
            popUps.push(prompt.make());
    });
}

void GroupTops::showPlayer(TopItem* row)
{
    action("GroupTops.showPlayer", [row] {
        if (row && row->userInfo())
            SGlobal::getInstance().showUserInfo(row->userInfo());
    });
}

void GroupTops::onClickClose()
{
    action("GroupTops.onClickClose", [this] {
        SSounds::getInstance().play(QStringLiteral("clickCancel"));
        close();
    });
}

void GroupTops::close()
{
    // Emptying the layer closes this screen once more.
    if (std::exchange(closed_, true))
        return;
    if (LobbyHost* host = lobbyHost())
        host->hideTops();
}
