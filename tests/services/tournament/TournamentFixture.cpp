#include "services/tournament/TournamentFixture.h"

#include "services/player/SUser.h"

TournamentTest::TournamentTest()
{
    CC& cc = CC::getInstance();
    cc.GroupTournamentWin = PopUpClass::of<TournamentWinStandIn>();
    cc.GroupTournamentFinished = PopUpClass::of<TournamentFinishedStandIn>();
    // Made as the root screen makes them at start, before any news of a tournament;
    // the own-record updater files the chips accounts.
    SUser::getInstance();
    STournament::getInstance();
    login();
}
