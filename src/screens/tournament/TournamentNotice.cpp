/*
 * Carries the parts the tournament notices share: filled texts, leaders, sounds, wall posts and
 * closing. Changes of language or of the leaderboard become signals that make the view read its
 * properties again. Input handlers run through action(), which ignores them once the notice is
 * closed.
 */
#include "screens/tournament/TournamentNotice.h"

#include "core/AppHost.h"
#include "core/global/SGlobal.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"
#include "services/tops/STops.h"
#include "services/tournament/STournament.h"

#include <algorithm>

TournamentNotice::TournamentNotice(QObject* parent)
    : PopUp(parent)
{
    connect(&SLocals::getInstance(), &SLocals::change, this, &TournamentNotice::textsChanged);
    connect(&STops::getInstance(), &STops::topItemTournamentChanged, this, &TournamentNotice::leadersChanged);
}

UserInfoKobb* TournamentNotice::leader(int place)
{
    // The board may have no row for the place, which gives a null leader.
    const std::shared_ptr<TopItem>& row = STops::getInstance().topItemTournament(place);
    return row ? row->userInfoObject() : nullptr;
}

void TournamentNotice::onClickAvatar(int place)
{
    action("TournamentNotice.onClickAvatar", [this, place] {
        play("click");
        // The notice leaves the queue before the profile opens; showLeader() is static and needs
        // only the place.
        close();
        showLeader(place);
    });
}

void TournamentNotice::showLeader(int place)
{
    // The row is looked up afresh, so the profile is that of whoever holds the place now, not when
    // the picture was drawn.
    if (const std::shared_ptr<TopItem>& row = STops::getInstance().topItemTournament(place);
        row && row->userInfo())
        SGlobal::getInstance().showUserInfo(row->userInfo());
}

void TournamentNotice::reopenTournament()
{
    const PopUpClass& tournamentPopUp = CC::getInstance().GroupTournament;
    if (SPopUps::getInstance().hasClass(tournamentPopUp))
        return;
    // An id of 0 stands for no current tournament.
    if (STournament::getInstance().id() == 0 || SGlobal::getInstance().state() != SGlobal::LOBBY)
        return;
    SLobby::getInstance().showTournament();
}

void TournamentNotice::onClickClose()
{
    action("TournamentNotice.onClickClose", [this] {
        play("clickCancel");
        close();
    });
}

void TournamentNotice::close()
{
    // The flag is set before the removal, so a further call, even one made during remove(),
    // returns here.
    if (std::exchange(closed_, true))
        return;
    SPopUps::getInstance().remove(this);
}

QString TournamentNotice::filled(const char* key, const Values& values)
{
    return fillPlaceholders(SLocals::getInstance().text(key), values);
}

void TournamentNotice::play(const char* clip) { SSounds::getInstance().play(QString::fromLatin1(clip)); }

void TournamentNotice::wallPost(const QString& message, const QString& picture)
{
    AppHost& app = Hub::running().app();
    const QString description
        = filled("wallPostDescription", {{QStringLiteral("_gameName"), app.gameName()}});
    app.wallPost(message, picture, SLocals::getInstance().text("socialPostConfirm"), app.appURL(),
        app.gameName(), description);
}

QString TournamentNotice::localName(const QString& name)
{
    // A name without a text for the language becomes an empty string, not an error.
    return SLocals::getInstance().getFromJSON(name).value_or(QString());
}
