/*
 * Turns the server's hall messages into the hall list, the remembered hall id, the selected hall
 * and the entered state. A setHalls message rebuilds the list and forgets the player's hall;
 * enterDefaltHall may then send an enterHall call, and its reply, handled in onEnterHall, makes
 * the move count. Login replies restore or clear the player's hall. Leaving a hall or a
 * tournament, or going to a duel, runs reset, which also puts the tables' state back.
 */
#include "services/rooms/SHalls.h"

#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/texts/SLocals.h"
#include "services/rooms/STables.h"

#include <algorithm>

namespace {

bool isTournamentFinished(const SocketEvent& message)
{
    return payload::toText(message.param(0)) == QLatin1String("tournament finished");
}

} // namespace

SHalls::SHalls(Hub& hub)
    : hub_(hub)
{
    // List, state, selection and id go back together, so that no old hall stays selected against
    // an emptied list. STables listens to the same signal for its own part.
    connect(&SLobby::getInstance(), &SLobby::hallsReset, this, [this] {
        acHalls_.clear();
        setState(NO);
        setSelectedHall(nullptr);
        setHallId(0);
    });
    connect(&SLocals::getInstance(), &SLocals::change, this, [this] { renameAllInHalls(); });

    SSocketHTTP& server = link();
    server.addEventListener("setHalls", this, [this](const SocketEvent& e) { onSetHalls(e); });
    server.addEventListener("enterHall", this, [this](const SocketEvent& e) { onEnterHall(e); });
    server.addEventListener("leaveHall", this, [this](const SocketEvent&) { reset(); });
    server.addEventListener("leaveTournament", this, [this](const SocketEvent& e) {
        if (!e.error)
            reset();
    });
    // A duel takes the player out of the halls, whether it came about or not.
    for (const char* duel : {"requestGame", "acceptGameRequest"})
        server.addEventListener(QString::fromLatin1(duel), this, [this](const SocketEvent&) { reset(); });
    server.addEventListener("auth", this, [this](const SocketEvent& e) { onAuth(e); });
    server.addEventListener("notification", this, [this](const SocketEvent& e) {
        // The hall is remembered, so that the next way in asks for it again.
        if (isTournamentFinished(e))
            setState(NO);
    });
}

void SHalls::setSelectedHall(std::shared_ptr<HallData> hall)
{
    if (hall == selectedHall_)
        return;
    selectedHall_ = std::move(hall);
    emit selectedHallChanged();
}

void SHalls::reset()
{
    // The lookup can yield null, and with no STables there is no table state to clear.
    if (STables* tables = hub_.find<STables>())
        tables->setState(STables::NO);
    setState(NO);
    setSelectedHall(nullptr);
    setHallId(0);
}

void SHalls::enterDefaltHall()
{
    // Nothing is marked as entered here: state_ stays NO until onEnterHall gets a good reply.
    if (state_ != NO || acHalls_.empty())
        return;
    // A remembered id wins over the default. With halls of ids 12 and 5 at bets 100 and 500,
    // hallId_ 0 asks for hall 12, while hallId_ 5 asks for hall 5.
    if (hallId_ <= 0)
        setHallId(acHalls_.at(0)->id());
    if (hallId_ != 0)
        link().call(QStringLiteral("enterHall"), {hallId_});
}

void SHalls::pushRooms(bool unlessQueued)
{
    const PopUpClass& rooms = CC::getInstance().GroupRooms;
    SPopUps& popUps = SPopUps::getInstance();
    if (rooms && !(unlessQueued && popUps.hasClass(rooms)))
        popUps.push(rooms.make());
}

void SHalls::onSetHalls(const SocketEvent& message)
{
    using namespace payload;
    acHalls_.clear();
    reset();
    std::vector<QJsonValue> entries;
    for (int i = 0; i < size(message.params); ++i) {
        if (message.param(i).isObject())
            entries.push_back(message.param(i));
    }
    // Halls of equal stake keep the server's order; bets 500, 100, 100 end as 100, 100, 500. The
    // lowest must come first because enterDefaltHall takes the element at 0.
    std::stable_sort(entries.begin(), entries.end(), [](const QJsonValue& a, const QJsonValue& b) {
        return toReal(field(a, "bet")) < toReal(field(b, "bet"));
    });
    const QString allInTitle = SLocals::getInstance().text("popUpAllInTitle");
    std::vector<std::shared_ptr<HallData>> halls;
    for (const QJsonValue& entry : entries) {
        const qint32 bet = toInt32(field(entry, "bet"));
        const bool allIn = truthy(field(entry, "allIn"));
        halls.push_back(
            std::make_shared<HallData>(toInt32(field(entry, "id")), allIn ? allInTitle : QString::number(bet),
                bet, truthy(field(entry, "forVipOnly")), toInt32(field(entry, "timer")), allIn));
    }
    acHalls_.replaceAll(std::move(halls));
}

void SHalls::onEnterHall(const SocketEvent& reply)
{
    // A refusal leaves state_, hallId_ and the selected hall as they were; a code other than the
    // two below shows nothing.
    if (reply.error) {
        const int code = reply.error->codeInt();
        // Declined, the player may come back to the rooms, once.
        auto backToRooms = [] { pushRooms(true); };
        if (code == notEnoughChips)
            SPopUps::getInstance().alertAndShop(backToRooms);
        else if (code == onlyForVIP)
            SPopUps::getInstance().alertVIPAndShop(backToRooms);
        return;
    }
    if (!reply.result || !payload::truthy(*reply.result) || !reply.call)
        return;
    // The hall's id is read from the call's own first parameter, where enterDefaltHall puts it,
    // and not from the result, which only has to be truthy.
    setHallId(payload::toInt32(payload::at(reply.call->params, 0)));
    if (hallId_ <= 0)
        return;
    setState(ENTERED);
    const qint32 id = hallId_;
    if (auto hall = acHalls_.find([id](const HallData& h) { return h.id() == id; }))
        setSelectedHall(hall);
    link().pingHTTPLater(followUpPoll);
}

void SHalls::onAuth(const SocketEvent& reply)
{
    if (reply.error || !reply.result)
        return;
    // A hall id of none is no hall: taking it for one would leave the player in a hall
    // that no call can show, and the rooms would never enter another.
    const qint32 id = payload::toInt32(payload::field(*reply.result, "hallId"));
    if (payload::has(*reply.result, "hallId") && id > 0) {
        setHallId(id);
        setState(ENTERED);
    } else {
        reset();
    }
}

void SHalls::renameAllInHalls()
{
    // An ordinary hall is named by its bet, which needs no translation; an all-in title was read
    // once in onSetHalls and would otherwise stay in the former language.
    const QString title = SLocals::getInstance().text("popUpAllInTitle");
    for (const auto& hall : acHalls_) {
        if (hall->allIn())
            hall->setName(title);
    }
}
