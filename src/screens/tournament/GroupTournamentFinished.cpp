/*
 * Fills the title, text and wall post of the notice from one placeholder list and answers OK,
 * Enter and Escape. The texts differ in their key and in the count handed to values(). OK and
 * Enter both post and close, Escape only closes, and each goes through close(), which confirms the
 * notification before the base class takes the notice off the queue.
 */
#include "screens/tournament/GroupTournamentFinished.h"

#include "core/AppHost.h"
#include "core/popups/SNotifications.h"
#include "core/texts/SLocals.h"

TournamentNotice::Values GroupTournamentFinished::values(qint32 beaten) const
{
    SLocals& texts = SLocals::getInstance();
    return {{QStringLiteral("_place"), QString::number(place)},
        {QStringLiteral("_name"), localName(tournamentName)},
        {QStringLiteral("_numParticipants"), QString::number(beaten)},
        {QStringLiteral("_participants"), texts.suffix(QStringLiteral("participant"), beaten)},
        {QStringLiteral("_gameName"), Hub::running().app().gameName()}};
}

QString GroupTournamentFinished::title() const
{
    // With 10 participants and place 3 this counts 7 players beaten; the last place gives 0.
    return filled("popUpTournamentFinishedTitle", values(participantCount - place));
}

QString GroupTournamentFinished::text() const
{
    return filled("popUpTournamentFinishedText", values(participantCount - place));
}

// As the win's post: twice the participants less the place.
QString GroupTournamentFinished::postMessage() const
{
    return filled("socialPostWinTournamentFinished", values(2 * participantCount - place));
}

void GroupTournamentFinished::onClickOk()
{
    action("GroupTournamentFinished.onClickOk", [this] {
        play("click");
        close();
        wallPost(postMessage(), Hub::running().app().postIconTournamentFinished());
    });
}

void GroupTournamentFinished::key(int code)
{
    // onClickClose() enters action() itself, so it is called outside one here.
    if (code == escapeKey) {
        onClickClose();
        return;
    }
    if (code != enterKey)
        return;
    action("GroupTournamentFinished.key", [this] {
        play("click");
        wallPost(postMessage(), Hub::running().app().postIconTournamentFinished());
        close();
    });
}

void GroupTournamentFinished::close()
{
    // The base class sets the closed flag, so this test must come before the base call; it keeps a
    // second close from confirming again.
    if (closed())
        return;
    if (notificationId != 0)
        SNotifications::getInstance().confirm(notificationId);
    TournamentNotice::close();
}
