/*
 * Fills four texts from the player's own tournament record and closes the notice on a button or
 * Escape. Both buttons lead back to the tournament pop-up and differ only in their sound, while
 * Escape leads nowhere further.
 */
#include "screens/tournament/GroupNotLeader.h"

#include "core/records/SLobby.h"
#include "core/texts/SLocals.h"

namespace {

/// The own place and points with their word.
TournamentNotice::Values standing()
{
    // The record is read anew for each text, so a text asked for later shows the place and points
    // of that moment.
    const UserInfoKobb& own = SLobby::getInstance().userInfo();
    const qint32 money = own.tournamentMoney();
    return {{QStringLiteral("_place"), QString::number(own.tournamentPlace())},
        {QStringLiteral("_num"), QString::number(money)},
        {QStringLiteral("_points"), SLocals::getInstance().suffix(QStringLiteral("point"), money)}};
}

} // namespace

QString GroupNotLeader::title() const { return filled("popUpNotLeaderTitle", standing()); }

QString GroupNotLeader::text() const { return filled("popUpNotLeaderText", standing()); }

QString GroupNotLeader::text2() const { return filled("popUpNotLeaderTextPlace", standing()); }

QString GroupNotLeader::text3() const { return filled("popUpNotLeaderTextPoints", standing()); }

void GroupNotLeader::onClickOk()
{
    action("GroupNotLeader.onClickOk", [this] {
        play("click");
        close();
        reopenTournament();
    });
}

void GroupNotLeader::onClickClose()
{
    action("GroupNotLeader.onClickClose", [this] {
        play("clickCancel");
        close();
        reopenTournament();
    });
}

void GroupNotLeader::key(int code)
{
    // Escape only closes; Enter does nothing.
    if (code == escapeKey) {
        // Unlike onClickClose(), this does not call reopenTournament(), so the key cannot simply
        // be passed on to that method.
        action("GroupNotLeader.key", [this] {
            play("clickCancel");
            close();
        });
    }
}
