/*
 * Keeps the table list and the player's own place at a table in step with the server. setTables
 * messages supply the owners, and rebuild puts the marker rows in front of them; replies to
 * create, join and leave calls move state_ and the table id in the player's record. A refusal for
 * lack of chips closes the rooms, and one for a lost hall goes through SHalls to the default hall.
 * The creation row depends on state_, so state_ has to be set before rebuild runs.
 */
#include "services/rooms/STables.h"

#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/social/ISoc.h"
#include "core/social/SSocials.h"
#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"
#include "services/rooms/SHalls.h"

STables::STables(Hub& hub)
    : hub_(hub)
{
    connect(&SLobby::getInstance(), &SLobby::hallsReset, this, [this] {
        acTables_.clear();
        setState(NO);
    });
    rebuild();

    SSocketHTTP& server = link();
    server.addEventListener("setTables", this, [this](const SocketEvent& e) { onSetTables(e); });
    // The owners listed belong to the hall the player was in before; they go at once, and those of
    // the new hall come with setTables.
    server.addEventListener("enterHall", this, [this](const SocketEvent& e) {
        if (!e.error)
            rebuild();
    });
    server.addEventListener("createTable", this, [this](const SocketEvent& e) { onCreateTable(e); });
    server.addEventListener("joinTable", this, [this](const SocketEvent& e) { onJoinTable(e); });
    server.addEventListener("leaveTable", this, [this](const SocketEvent& e) { onLeaveTable(e); });
    server.addEventListener("auth", this, [this](const SocketEvent& e) { onAuth(e); });
    server.addEventListener("notification", this, [this](const SocketEvent& e) {
        if (payload::toText(e.param(0)) == QLatin1String("tournament finished"))
            setState(NO);
    });
}

// Replaces the whole list in one step. With an invitable friend, state_ NO and 3 owners it gets 5
// rows; once JOINED or CREATED, the same owners give 4.
void STables::rebuild(const std::vector<std::shared_ptr<UserInfoKobb>>& owners)
{
    std::vector<std::shared_ptr<QObject>> rows;
    if (!SSocials::getInstance().arInvitableFriendsUserInfo().empty())
        rows.push_back(inviteFriend_);
    if (state_ == NO)
        rows.push_back(create_);
    rows.insert(rows.end(), owners.begin(), owners.end());
    acTables_.replaceAll(std::move(rows));
}

void STables::onSetTables(const SocketEvent& message)
{
    std::vector<std::shared_ptr<UserInfoKobb>> owners;
    for (int i = 0; i < payload::size(message.params); ++i) {
        const QJsonValue entry = message.param(i);
        if (entry.isNull() || entry.isUndefined())
            continue;
        auto owner = UserInfoKobb::getNew(entry);
        // A table is known by its owner.
        owner->setTableId(payload::toInt32(payload::field(entry, "id")));
        owner->setVip(payload::truthy(payload::field(entry, "vip")));
        if (!owner->name().isEmpty())
            owners.push_back(std::move(owner));
    }
    rebuild(owners);
}

void STables::onCreateTable(const SocketEvent& reply)
{
    if (reply.error) {
        if (reply.error->codeInt() == notEnoughChips)
            refuseForChips(true);
        else if (reply.error->codeInt() == notInHall)
            backToDefaultHall();
        return;
    }
    setState(CREATED);
    SLobby::getInstance().userInfo().setTableId(payload::toInt32(reply.result.value_or(QJsonValue())));
    link().pingHTTPLater(SHalls::followUpPoll);
    SSounds::getInstance().play(QStringLiteral("createTable"));
}

void STables::onJoinTable(const SocketEvent& reply)
{
    if (reply.error) {
        if (reply.error->codeInt() == notEnoughChips)
            refuseForChips(false);
        else if (reply.error->codeInt() == notInHall)
            backToDefaultHall();
        return;
    }
    SLobby::getInstance().userInfo().setTableId(payload::toInt32(reply.result.value_or(QJsonValue())));
    setState(JOINED);
}

void STables::onLeaveTable(const SocketEvent& reply)
{
    if (reply.error)
        return;
    // The order matters: rebuild adds the creation row only if state_ is already NO. As no owners
    // are passed in, the other tables are gone until the next setTables.
    setState(NO);
    SLobby::getInstance().userInfo().setTableId(noTable);
    rebuild();
    link().pingHTTPLater(SHalls::followUpPoll);
}

void STables::onAuth(const SocketEvent& reply)
{
    if (reply.error)
        return;
    // With a game still running, the table id and state_ are kept across the login. A result that
    // is missing, is no object or has a falsy game clears both.
    const bool runningGame
        = reply.result && reply.result->isObject() && payload::truthy(payload::field(*reply.result, "game"));
    if (runningGame)
        return;
    SLobby::getInstance().userInfo().setTableId(noTable);
    setState(NO);
}

void STables::backToDefaultHall()
{
    SHalls& halls = SHalls::getInstance();
    // The reset must come first: enterDefaltHall does nothing unless the hall state is NO, and
    // with hallId_ still set it would ask for the remembered hall instead of the first in the
    // list.
    halls.reset();
    halls.enterDefaltHall();
}

void STables::refuseForChips(bool reopenRooms)
{
    SPopUps& popUps = SPopUps::getInstance();
    const CC& cc = CC::getInstance();
    // Closing the rooms leaves a tournament the player was in, but its reply comes
    // later: the player still counts as inside it here.
    popUps.removeByClass(cc.GroupRooms);
    if (SLobby::getInstance().tournamentEntered()) {
        DialogOptions options;
        options.imageLeft = cc.MCIconMoney;
        popUps.dialog(
            cc.GroupPopUp, SLocals::getInstance().text("popUpNotEnoughtMoneyTournament"), std::move(options));
    } else if (reopenRooms) {
        // With the rooms removed above, pushRooms finds none queued and opens a new one, unless
        // another was queued meanwhile.
        popUps.alertAndShop([] { SHalls::pushRooms(true); });
    } else {
        popUps.alertAndShop();
    }
}
