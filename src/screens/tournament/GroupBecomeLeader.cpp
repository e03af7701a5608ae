/*
 * Fills the notice's texts from the player's current tournament record and handles its buttons and
 * keys. Except for the wall post, which also draws on the tournament and its board, the texts need
 * only the points. Each way out closes the notice and then reopens the tournament pop-up, with the
 * post or a leader's profile added where the player chose it.
 */
#include "screens/tournament/GroupBecomeLeader.h"

#include "core/AppHost.h"
#include "core/records/SLobby.h"
#include "core/texts/SLocals.h"
#include "services/tops/STops.h"
#include "services/tournament/STournament.h"

namespace {

/// The own tournament points with their word.
TournamentNotice::Values points()
{
    // One reading serves both the number and its word, so the two agree.
    const qint32 money = SLobby::getInstance().userInfo().tournamentMoney();
    return {{QStringLiteral("_num"), QString::number(money)},
        {QStringLiteral("_points"), SLocals::getInstance().suffix(QStringLiteral("point"), money)}};
}

/// The scoring players of the tournament's board placed after the own place: as many
/// as the player is known to have beaten.
qint32 beatenOnBoard(qint32 ownPlace)
{
    // With an own place of 2 and scoring players at 1, 2, 3 and 4 the result is 2; if the one at 4
    // has no points, it is 1. A board that is not there counts as 0.
    const STournament& tournament = STournament::getInstance();
    const std::shared_ptr<Top> top = STops::getInstance().getTop(tournament.id());
    qint32 beaten = 0;
    if (!top)
        return beaten;
    for (const auto& row : top->acItems()) {
        // NO_PLACE has to be excluded by itself, since a row without a place would otherwise pass
        // as one placed behind the player.
        if (row->userInfo() && row->money() > 0 && row->place() > ownPlace
            && row->place() < TopItem::NO_PLACE)
            ++beaten;
    }
    return beaten;
}

} // namespace

QString GroupBecomeLeader::title() const { return filled("popUpBecomeLeaderTitle", points()); }

QString GroupBecomeLeader::text() const { return filled("popUpBecomeLeaderText", points()); }

QString GroupBecomeLeader::text2() const { return filled("popUpBecomeLeaderTextPoints", points()); }

QString GroupBecomeLeader::postMessage() const
{
    const STournament& tournament = STournament::getInstance();
    // An id of 0 means there is no tournament, hence no name or board to write about.
    if (tournament.id() == 0)
        return {};
    const qint32 place = SLobby::getInstance().userInfo().tournamentPlace();
    // The message names a number of players beaten; the pop-up knows those of the
    // board behind the player, and no more.
    const qint32 beaten = beatenOnBoard(place);
    return filled("socialPostBecomeLeader",
        {{QStringLiteral("_name"), localName(STops::tournamentName(tournament))},
            {QStringLiteral("_numParticipants"), QString::number(beaten)},
            {QStringLiteral("_participants"),
                SLocals::getInstance().suffix(QStringLiteral("participant"), beaten)},
            {QStringLiteral("_place"), QString::number(place)},
            {QStringLiteral("_gameName"), Hub::running().app().gameName()}});
}

void GroupBecomeLeader::post() const
{
    // The same test as in postMessage() keeps an empty message from going to the wall.
    if (STournament::getInstance().id() == 0)
        return;
    wallPost(postMessage(), Hub::running().app().postIconBecomeLeader());
}

// The steps after close() still run on this object, so close() must not destroy it on the spot.
void GroupBecomeLeader::onClickOk()
{
    action("GroupBecomeLeader.onClickOk", [this] {
        play("click");
        close();
        post();
        reopenTournament();
    });
}

void GroupBecomeLeader::onClickClose()
{
    action("GroupBecomeLeader.onClickClose", [this] {
        play("clickCancel");
        close();
        reopenTournament();
    });
}

// Escape is handed to onClickClose(), which brings its own guard and sound. Enter posts like the
// OK button, but does so before closing; other keys are ignored.
void GroupBecomeLeader::key(int code)
{
    if (code == escapeKey) {
        onClickClose();
        return;
    }
    if (code != enterKey)
        return;
    action("GroupBecomeLeader.key", [this] {
        play("click");
        post();
        close();
        reopenTournament();
    });
}

// The notice goes first, then the leader's profile is asked for, and the tournament pop-up is
// reopened last.
void GroupBecomeLeader::onClickAvatar(int place)
{
    action("GroupBecomeLeader.onClickAvatar", [this, place] {
        play("click");
        close();
        showLeader(place);
        reopenTournament();
    });
}
