/*
 * Fills one leaderboard from server rows and gives it its title. A whole message goes through
 * set(), which empties the rows and refills them by position; a partial one goes through update(),
 * which looks up each row by the place it names. Both reuse the row objects made in the
 * constructor. The title comes from a fixed text key or, for a positive id, from the current
 * tournament's name.
 */
#include "services/tops/Top.h"

#include "core/link/Payload.h"
#include "core/records/SLobby.h"
#include "core/texts/SLocals.h"
#include "services/tops/STops.h"
#include "services/tournament/STournament.h"

namespace {

/// The text key of a server board's title; none for ids without a fixed title.
const char* nameKey(qint32 id)
{
    switch (id) {
    case 0:
        return "labelTopAll";
    case -1:
        return "labelTopInviters";
    case -2:
        return "labelTopLottery";
    case -3:
        return "labelTopLuckers";
    case STops::TOURNAMENT_LUCKERS_TOP_ID:
        return "labelTopTournamentLuckers";
    case -5:
        return "labelTopGivers";
    case -6:
        return "labelTopRecipients";
    case STops::ELO_TOP_ID:
        return "labelTopELO";
    case STops::FRIENDS_TOP_ID:
        // So spelled: labelTopFriends is another text.
        return "labelTopFrineds";
    default:
        return nullptr;
    }
}

} // namespace

Top::Top(qint32 id, int rows, bool withoutPlace)
    : id_(id)
{
    std::vector<ObservableList<TopItem>::Ptr> items;
    for (int i = 0; i < rows; ++i)
        items.push_back(std::make_shared<TopItem>(withoutPlace ? TopItem::NO_PLACE : i + 1));
    acItems_.replaceAll(std::move(items));
    updateName();
    // The title follows the language; the board ends the watch when it goes.
    connect(&SLocals::getInstance(), &SLocals::change, this, &Top::updateName);
}

void Top::updateName()
{
    // Starts from the present title, so a board whose id matches neither a key nor the current
    // tournament keeps it, for instance once another tournament has become current.
    QString name = name_;
    if (const char* key = nameKey(id_)) {
        name = SLocals::getInstance().text(key);
    } else if (id_ > 0) {
        const STournament* tournament = Hub::running().find<STournament>();
        const QString title = tournament ? STops::tournamentName(*tournament) : QString();
        if (tournament && tournament->id() == id_ && !title.isEmpty())
            name = SLocals::getInstance().getFromJSON(title).value_or(QString());
    }
    assign(name_, name, this, &Top::nameChanged);
}

std::shared_ptr<TopItem> Top::getItem(double uid) const
{
    return acItems_.find(
        [uid](const TopItem& row) { return row.userInfo() && row.userInfo()->uid() == uid; });
}

std::shared_ptr<TopItem> Top::getItemByPlace(double place) const
{
    return acItems_.find([place](const TopItem& row) { return row.place() == place; });
}

void Top::reset()
{
    for (int i = 0; i < acItems_.count(); ++i) {
        acItems_.at(i)->reset();
        // Must follow the row's own reset(), which sets NO_PLACE.
        acItems_.at(i)->setPlace(i + 1);
    }
}

void Top::set(const QJsonArray& rows)
{
    // Without this, a shorter message would leave old players below it: 12 rows on a board of 30
    // leave rows 13 to 30 empty with places 13 to 30.
    reset();
    const int filled = std::min(int(rows.size()), acItems_.count());
    for (int i = 0; i < filled; ++i)
        acItems_.at(i)->deserialize(rows.at(i));
    if (id_ != STops::ELO_TOP_ID)
        return;
    // The own rating comes with the whole board, whether or not its row fits.
    UserInfoKobb& own = SLobby::getInstance().userInfo();
    // Walks the whole message rather than the filled rows, so an own entry at index 40 still
    // counts on a board of 30.
    for (const QJsonValue& row : rows) {
        if (payload::toReal(payload::field(row, "id")) == own.uid())
            own.setELO(payload::toInt32(payload::field(row, "money")));
    }
}

void Top::update(const QJsonArray& rows)
{
    for (const QJsonValue& row : rows) {
        const double place = payload::toReal(payload::field(row, "place"));
        if (!payload::has(row, "place"))
            continue;
        // A place that no row holds is passed over; update() never adds rows.
        if (auto item = getItemByPlace(place))
            item->deserialize(row);
    }
}
