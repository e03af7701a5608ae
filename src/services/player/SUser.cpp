/*
 * Keeps the player's own record current from the server's messages: balance, ranks, rating, gifts
 * and the end dates of benefits. A login first clears the session's values and then asks for the
 * full profile, whose reply is picked out by the player's id. Money and rank messages update the
 * lobby's lists and copy the tournament values into the own record. Old values are read before
 * they are overwritten, because the sounds and the leader pop-ups depend on comparing the two.
 */
#include "services/player/SUser.h"

#include "core/AppHost.h"
#include "core/global/SDate.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/social/ISoc.h"
#include "core/sounds/SSounds.h"
#include "services/tournament/STournament.h"

namespace {

/// An end date of "updateVIP" or "updateMultiplier": none when missing or empty.
QDateTime endDate(const SocketEvent& message)
{
    const QJsonValue first = message.param(0);
    // The resulting invalid date clears the stored one, so an empty message ends the benefit.
    if (first.isUndefined() || first.isNull() || (first.isString() && first.toString().isEmpty()))
        return {};
    return SDate::getDateTimezoneOffset(first);
}

// Call it before the new amount is stored, otherwise both values are equal and no sound plays.
void playMoneyChange(qint32 from, qint32 to)
{
    if (to > from)
        SSounds::getInstance().playPlusMoney();
    else if (to < from)
        SSounds::getInstance().playMinusMoney();
}

} // namespace

SUser::SUser(Hub& hub)
    : hub_(hub)
{
    SSocketHTTP& link = SSocketHTTP::getInstance();
    // The callbacks below keep this reference, so the lobby has to hold the same record object for
    // as long as they are registered.
    UserInfoKobb& own = SLobby::getInstance().userInfo();
    link.addEventListener("auth", this, [this](const SocketEvent& e) { onAuth(e); });
    link.addEventListener("updateMoney", this, [this](const SocketEvent& e) { onUpdateMoney(e); });
    link.addEventListener(
        "updateVIP", this, [&own](const SocketEvent& e) { own.setDateVIPOver(endDate(e)); });
    link.addEventListener(
        "updateMultiplier", this, [&own](const SocketEvent& e) { own.setMultiplierUntil(endDate(e)); });
    // Both messages are merged in the same way; the flag lets only an update raise the leader
    // pop-ups, so the first list at login stays quiet.
    link.addEventListener("setMyRanks", this, [this](const SocketEvent& e) { onRanks(e, false); });
    link.addEventListener("updateMyRanks", this, [this](const SocketEvent& e) { onRanks(e, true); });
    link.addEventListener("haveFreeGifts", this,
        [&own](const SocketEvent& e) { own.setFreeGifts(payload::toInt32(e.param(0))); });
}

void SUser::onAuth(const SocketEvent& reply)
{
    UserInfoKobb& own = SLobby::getInstance().userInfo();
    // What only this session's messages may tell comes anew after every login.
    own.setDateVIPOver({});
    own.setMultiplierUntil({});
    own.setFreeGifts(0);
    own.setTournamentGames(0);
    own.setTournamentMoney(0);
    own.setTournamentPlace(0);
    // The values above are cleared even after a failed login; the requests below need a valid own
    // id.
    if (reply.error || own.uid() <= 0)
        return;
    SSocketHTTP& link = SSocketHTTP::getInstance();
    ISoc& social = hub_.app().social();
    if (social.state().state() >= SocState::UPDATED_USER_INFO && !own.socId().isEmpty())
        link.call("updateSocialInfo", QJsonArray{own.name(), own.photo(), 1});
    // The member's address serves as a separate owner for this one listener, so it can be removed
    // without touching those registered under this. Removing it first keeps a second login from
    // adding another while a reply is outstanding.
    link.removeEventListener("getUserInfo", &userInfoWait_);
    link.addEventListener("getUserInfo", &userInfoWait_, [this](const SocketEvent& e) { onUserInfo(e); });
    link.call("getUserInfo", QJsonArray{own.uid()});
}

void SUser::onUserInfo(const SocketEvent& reply)
{
    UserInfoKobb& own = SLobby::getInstance().userInfo();
    // Profiles of other players come by the same name: only the own request counts.
    if (!reply.call || payload::toReal(payload::at(reply.call->params, 0)) != own.uid())
        return;
    // The first reply to the own request ends the waiting, even if it is an error; the next login
    // registers the listener again.
    SSocketHTTP::getInstance().removeEventListener("getUserInfo", &userInfoWait_);
    if (reply.error || !reply.result)
        return;
    own.setObj(*reply.result);
    own.setELO(payload::toInt32(payload::field(*reply.result, "elo")));
}

// One message can carry several balances. An entry without an id is the main balance, and one with
// an id is a separate account that goes to the lobby's list.
void SUser::onUpdateMoney(const SocketEvent& message)
{
    using namespace payload;
    if (message.error || size(message.params) == 0)
        return;
    SLobby& lobby = SLobby::getInstance();
    UserInfoKobb& own = lobby.userInfo();
    // Until the tournament service is made there is no tournament to match.
    STournament* tournament = hub_.find<STournament>();
    for (const QJsonValue& entry : message.params.toArray()) {
        const qint32 money = toInt32(field(entry, "money"));
        const qint32 entries = toInt32(field(entry, "entry_count"));
        if (!has(entry, "id")) {
            // The main balance, whatever the player is doing.
            playMoneyChange(own.money(), money);
            own.setMoney(money);
            own.setGames(entries);
            continue;
        }
        auto account = std::make_shared<MoneyData>(entry);
        // The id is read before the account is moved into the lobby, as the pointer is empty
        // afterwards.
        const qint32 id = account->id();
        lobby.setMoneyData(std::move(account));
        // Other accounts are complete once the lobby has them; the rest concerns the account of
        // the current tournament.
        if (id <= 0 || !tournament || id != tournament->id())
            continue;
        // The sound is kept for a player who is inside the tournament, while the figures below are
        // stored either way.
        if (tournament->entered())
            playMoneyChange(own.tournamentMoney(), money);
        own.setTournamentMoney(money);
        own.setTournamentGames(entries);
        // Holding money in the tournament's account is what counts as having joined; a balance of
        // 0 means not joined.
        tournament->setJoined(money > 0);
    }
}

// Merges the ranks by id: a known rank is updated in place, so holders of the object see the new
// values, and an unknown one is appended. Ranks absent from the message stay.
void SUser::onRanks(const SocketEvent& message, bool update)
{
    using namespace payload;
    UserInfoKobb& own = SLobby::getInstance().userInfo();
    ObservableList<Rank>& ranks = own.acRanks();
    for (const QJsonValue& object : message.params.toArray()) {
        const qint32 id = toInt32(field(object, "id"));
        auto rank = ranks.find([id](const Rank& r) { return r.id() == id; });
        int oldPlace = 0;
        if (rank) {
            // Must be read before deserialize() overwrites the same object. A rank seen for the
            // first time keeps 0, meaning no earlier place.
            oldPlace = rank->place();
            rank->deserialize(object);
        } else {
            rank = std::make_shared<Rank>(object);
            ranks.append(rank);
        }
        if (rank->id() > 0) {
            own.setTournamentPlace(rank->place());
            own.setTournamentMoney(rank->money());
        } else if (rank->id() == ELO_TOP_ID) {
            // In this rank the money value carries the rating.
            own.setELO(rank->money());
        }
        if (update && id > 0)
            leaderRule(oldPlace, rank->place());
    }
}

// Reacts to crossing the border and not to moves on one side of it. If lastLeaderPlace were 3,
// going from 5 to 2 would pick GroupBecomeLeader and from 2 to 5 GroupNotLeader, while 2 to 1
// would pick nothing. An old place of 0 picks neither.
void SUser::leaderRule(int oldPlace, int newPlace)
{
    const CC& cc = CC::getInstance();
    const PopUpClass* shown = nullptr;
    if (oldPlace > lastLeaderPlace && newPlace <= lastLeaderPlace)
        shown = &cc.GroupBecomeLeader;
    else if (oldPlace >= 1 && oldPlace <= lastLeaderPlace && newPlace > lastLeaderPlace)
        shown = &cc.GroupNotLeader;
    if (!shown || !*shown)
        return;
    SPopUps& popUps = SPopUps::getInstance();
    // A pop-up of the same class that is already there is enough, so repeated crossings do not
    // pile up.
    if (popUps.hasClass(*shown))
        return;
    // Tournament pop-ups are taken away first, so that the leader pop-up does not have to share
    // the queue with them.
    popUps.removeByClass(cc.GroupTournament);
    popUps.push(shown->make());
}
