/*
 * Holds the leaderboards by id, the selected one, and the leading rows of the tournament's board.
 * setTop and updateTop messages go through onTop to setOrUpdate, which makes a board when its id
 * is new, or to remove when no rows follow the id. A change to the boards or to the tournament's
 * id leads to updateTournamentRows, which signals only when the leading rows differ. The friends
 * board is made first and selected again at each return to the lobby.
 */
#include "services/tops/STops.h"

#include "core/AppHost.h"
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "services/tournament/STournament.h"
#include "services/tournament/TournamentSlot.h"

#include <stdexcept>

STops::STops(Hub& hub)
    : hub_(hub)
{
    setSelectedTop(push(FRIENDS_TOP_ID, LENGTH, true));
    SSocketHTTP& link = SSocketHTTP::getInstance();
    link.addEventListener("setTop", this, [this](const SocketEvent& message) { onTop(message, true); });
    link.addEventListener("updateTop", this, [this](const SocketEvent& message) { onTop(message, false); });
    // Each return to the lobby shows the friends first again.
    SGlobal& global = SGlobal::getInstance();
    connect(&global, &SGlobal::stateChanged, this, [this, &global] {
        if (global.state() == SGlobal::LOBBY)
            setSelectedTop(getTop(FRIENDS_TOP_ID));
    });
    // The tournament comes first in the start-up; a client without one makes it here.
    watchTournament(STournament::getInstance());
}

void STops::watchTournament(STournament& tournament)
{
    connect(&tournament, &STournament::idChanged, this, &STops::updateTournamentRows);
    // The tournament's board takes the tournament's new name.
    connect(&tournament, &STournament::detailsChanged, this, [this, &tournament] {
        if (const std::shared_ptr<Top> top = getTop(tournament.id()); top && tournament.id() > 0)
            top->updateName();
    });
    // The tournament's own slots hold the rows of its board themselves, not copies.
    tournament.setTopRows([this](qint32 topId, int place) -> TournamentSlot::Held {
        const std::shared_ptr<Top> top = getTop(topId);
        const std::shared_ptr<TopItem> row = top ? top->getItemByPlace(place) : nullptr;
        if (!row)
            return {};
        return {row, row->userInfo()};
    });
}

QString STops::tournamentName(const STournament& tournament) { return tournament.name(); }

std::shared_ptr<Top> STops::getTop(qint32 id) const
{
    return acTops_.find([id](const Top& top) { return top.id() == id; });
}

std::shared_ptr<Top> STops::push(qint32 id, int rows, bool withoutPlace)
{
    // An existing board is returned as it is; rows and withoutPlace count only for a new one.
    if (auto top = getTop(id))
        return top;
    auto top = std::make_shared<Top>(id, rows, withoutPlace);
    acTops_.append(top);
    updateTournamentRows();
    return top;
}

void STops::remove(qint32 id)
{
    if (acTops_.remove(getTop(id)))
        updateTournamentRows();
}

void STops::set(qint32 id, const QJsonArray& rows) { setOrUpdate(id, rows, true); }

void STops::update(qint32 id, const QJsonArray& rows) { setOrUpdate(id, rows, false); }

void STops::setOrUpdate(qint32 id, const QJsonArray& rows, bool whole)
{
    // An id the app gives no answer for counts as enabled. The test stands before push, so that a
    // message for a disabled id makes no board.
    if (!hub_.app().isEnabledTopId(id).value_or(true))
        return;
    const std::shared_ptr<Top> top = push(id);
    if (whole)
        top->set(rows);
    else
        top->update(rows);
    updateTournamentRows();
}

void STops::onTop(const SocketEvent& message, bool whole)
{
    if (message.error)
        throw std::runtime_error(message.error->message.toStdString());
    QJsonArray params = message.params.toArray();
    if (params.isEmpty())
        throw std::invalid_argument(
            whole ? "SServer1.onSetTop; ar.length < 1" : "SServer1.onUpdateTop; ar.length < 1");
    // The first parameter is the board's id and the others are its rows: [5] removes board 5,
    // while [5, a, b] passes two rows on to it.
    const qint32 id = payload::toInt32(params.first());
    if (params.size() == 1) {
        remove(id);
        return;
    }
    params.removeFirst();
    setOrUpdate(id, params, whole);
}

void STops::setSelectedTop(std::shared_ptr<Top> top)
{
    if (top == selectedTop_)
        return;
    // The former board is held until the signal has been emitted, so that a directly connected
    // listener with a raw pointer to it does not touch a destroyed object.
    std::shared_ptr<Top> former = std::exchange(selectedTop_, std::move(top));
    emit selectedTopChanged();
}

void STops::setSelectedTopObject(Top* top)
{
    // The raw pointer is only compared, to find the shared one that owns the board; null or a
    // board not in the list leaves the selection alone.
    auto chosen = acTops_.find([top](const Top& candidate) { return &candidate == top; });
    if (chosen)
        setSelectedTop(std::move(chosen));
}

const std::shared_ptr<TopItem>& STops::topItemTournament(int place) const
{
    // The result is a reference, so the null for a place out of range has to be static. Places
    // count from 1 and the array from 0, so place 1 reads element 0.
    static const std::shared_ptr<TopItem> none;
    if (place < 1 || place > tournamentRows)
        return none;
    return tournamentRows_[std::size_t(place - 1)];
}

void STops::updateTournamentRows()
{
    // The lookup can yield null: push already runs this in the constructor, before the tournament
    // is asked for. With id 0 the rows held so far stay.
    STournament* tournament = hub_.find<STournament>();
    if (!tournament || tournament->id() == 0)
        return;
    std::array<std::shared_ptr<TopItem>, tournamentRows> rows;
    if (const std::shared_ptr<Top> top = getTop(tournament->id())) {
        tournament->updateTop();
        top->updateName();
        for (int place = 1; place <= tournamentRows; ++place) {
            auto row = top->getItemByPlace(place);
            // A leading row needs a player and money above 0; otherwise its place stays null, and
            // the rows after it do not move up.
            if (row && row->userInfo() && row->money() > 0)
                rows[std::size_t(place - 1)] = std::move(row);
        }
    }
    // The arrays are compared by pointer: a row that kept its place but changed its own values
    // gives no signal here.
    if (rows == tournamentRows_)
        return;
    tournamentRows_ = std::move(rows);
    emit topItemTournamentChanged();
}
