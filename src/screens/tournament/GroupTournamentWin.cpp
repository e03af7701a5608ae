/*
 * Builds the texts of the prize notice, plays its sound and answers its buttons and keys. One list
 * from values() serves four texts, each picking its own placeholders by key. Enter and Escape are
 * passed on to the button handlers, so a key and its button do the same, and closing confirms the
 * notification once.
 */
#include "screens/tournament/GroupTournamentWin.h"

#include "core/AppHost.h"
#include "core/popups/SNotifications.h"
#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"

TournamentNotice::Values GroupTournamentWin::values(qint32 beaten) const
{
    SLocals& texts = SLocals::getInstance();
    // The same count feeds the number and its word, as money does for the chips, so that each pair
    // agrees.
    return {{QStringLiteral("_numParticipants"), QString::number(beaten)},
        {QStringLiteral("_participants"), texts.suffix(QStringLiteral("participant"), beaten)},
        {QStringLiteral("_place"), QString::number(place)},
        {QStringLiteral("_name"), localName(tournamentName)},
        {QStringLiteral("_num"), QString::number(money)},
        {QStringLiteral("_chips"), texts.suffix(QStringLiteral("chip"), money)},
        {QStringLiteral("_gameName"), Hub::running().app().gameName()}};
}

// The pop-up's own lines say how many players were behind the player.
QString GroupTournamentWin::title() const
{
    return filled("popUpTournamentWinTitle", values(participantCount - place));
}

QString GroupTournamentWin::text() const
{
    return filled("popUpTournamentWinText", values(participantCount - place));
}

QString GroupTournamentWin::text2() const
{
    return filled("popUpTournamentWinPrize", values(participantCount - place));
}

// The post counts the field as the server's other posts do: twice the participants
// less the place.
QString GroupTournamentWin::postMessage() const
{
    // For 10 participants and place 3 the post says 2 * 10 - 3 = 17, while the pop-up says 7.
    return filled("socialPostWinTournament", values(2 * participantCount - place));
}

void GroupTournamentWin::shown()
{
    SSounds& sounds = SSounds::getInstance();
    // A notice already closed when it would appear stays silent.
    if (!closed() && !sounds.disabled())
        sounds.playDirectly(QStringLiteral("win"));
}

void GroupTournamentWin::onClickOk()
{
    action("GroupTournamentWin.onClickOk", [this] {
        play("click");
        close();
        wallPost(postMessage(), Hub::running().app().postIconWinTournament());
    });
}

void GroupTournamentWin::key(int code)
{
    // No action() is needed here, because both handlers enter it themselves.
    if (code == enterKey)
        onClickOk();
    else if (code == escapeKey)
        onClickClose();
}

void GroupTournamentWin::close()
{
    if (closed())
        return;
    // An id of 0 means there is no notification to confirm; the notice still closes.
    if (notificationId != 0)
        SNotifications::getInstance().confirm(notificationId);
    TournamentNotice::close();
}
