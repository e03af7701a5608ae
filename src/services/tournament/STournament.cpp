#include "services/tournament/STournament.h"

#include "core/global/SGlobal.h"
#include "core/records/SLobby.h"

#include <QPointer>

STournament::STournament(Hub&)
{
    // The answers end with the service, whichever goes first.
    const QPointer<STournament> self(this);
    auto entered = [self] { return self && self->entered(); };
    SGlobal::getInstance().setTournamentEntered(entered);
    SLobby::getInstance().setTournament([self] { return self ? self->id() : 0; }, entered);
}
