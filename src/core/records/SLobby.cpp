/*
 * Answers three events of the link: a login reply may bring the rooms back, an online count is
 * stored, and a notice becomes a dialog. Money accounts sit in a map by id, so a newer report
 * replaces the older one. Tournament state is not stored here but asked through the two functions
 * given to setTournament; until they are set the id reads as 0 and showTournament opens nothing.
 */
#include "core/records/SLobby.h"

#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/registry/CC.h"
#include "core/texts/SLocals.h"

SLobby::SLobby(Hub&)
    : userInfo_(std::make_shared<UserInfoKobb>(0, SLocals::getInstance().text("guest")))
{
    SSocketHTTP& link = SSocketHTTP::getInstance();
    link.addEventListener("auth", this, [this](const SocketEvent& e) { onAuth(e); });
    link.addEventListener("setOnlineUsers", this, [this](const SocketEvent& e) {
        assign(playersOnline_, payload::toInt32(e.param(0)), this, &SLobby::playersOnlineChanged);
    });
    link.addEventListener("notification", this, [this](const SocketEvent& e) { onNotification(e); });
}

void SLobby::setMoneyData(std::shared_ptr<MoneyData> account)
{
    if (!account)
        return;
    // Read before the move on the next line, which leaves account empty.
    const qint32 id = account->id();
    dMoney_[id] = std::move(account);
    emit dMoneyChanged(id);
}

// The pointer does not own the account: setMoneyData drops the map's share when it stores another
// one under the same id.
MoneyData* SLobby::moneyData(int id) const
{
    auto it = dMoney_.find(id);
    return it == dMoney_.end() ? nullptr : it->second.get();
}

void SLobby::showTournament()
{
    const PopUpClass& tournament = CC::getInstance().GroupTournament;
    if (tournamentId() != 0 && tournament)
        SPopUps::getInstance().push(tournament.make());
}

void SLobby::setTournament(std::function<qint32()> id, std::function<bool()> entered)
{
    tournamentId_ = std::move(id);
    tournamentEntered_ = std::move(entered);
}

void SLobby::onAuth(const SocketEvent& reply)
{
    using namespace payload;
    if (reply.error || !reply.result || !reply.result->isObject())
        return;
    // A player who was sitting at a table comes back to the rooms, once.
    const PopUpClass& rooms = CC::getInstance().GroupRooms;
    // Both ids have to be positive: hallId 3 with tableId 0 opens nothing. The hasClass test keeps
    // a repeated login from stacking a second rooms pop-up.
    SPopUps& popUps = SPopUps::getInstance();
    if (toInt32(field(*reply.result, "hallId")) > 0 && toInt32(field(*reply.result, "tableId")) > 0 && rooms
        && !popUps.hasClass(rooms))
        popUps.push(rooms.make());
}

void SLobby::onNotification(const SocketEvent& message)
{
    const QString text = payload::toText(message.param(0));
    // The end of a tournament is news for the tournament, the halls and the tables.
    if (text == QLatin1String("tournament finished"))
        return;
    SPopUps& popUps = SPopUps::getInstance();
    // Taken before dialog() runs, because that call may itself change which item is selected.
    const bool busy = popUps.selectedItem() != nullptr;
    DialogOptions options;
    options.imageLeft = CC::getInstance().McIconError;
    auto box = popUps.dialog(CC::getInstance().GroupPopUp,
        SLocals::getInstance().getFromJSON(text).value_or(QString()), std::move(options));
    // A notice does not wait: it takes the place of whatever is on screen.
    if (busy)
        popUps.setSelectedItem(box);
}
