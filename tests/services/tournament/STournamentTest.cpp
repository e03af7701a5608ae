#include "services/tournament/STournament.h"
#include "core/global/SGlobal.h"
#include "core/popups/PopUpsFixture.h"
#include "core/records/SLobby.h"

namespace {

using Tournament = PopUpsTest;

TEST_F(Tournament, TheGlobalStateAndTheLobbyAskTheTournamentItself)
{
    STournament& tournament = STournament::getInstance();
    login();
    SLobby& lobby = SLobby::getInstance();
    EXPECT_EQ(lobby.tournamentId(), 0);
    lobby.showTournament();
    EXPECT_EQ(popUps().length(), 0);

    tournament.setId(9);
    tournament.setEntered(true);
    EXPECT_EQ(lobby.tournamentId(), 9);
    popUps().pushGroupRooms();
    EXPECT_EQ(client.count("leaveTournament"), 1);

    SGlobal::getInstance().setState(SGlobal::GAME);
    client.message(QStringLiteral("notification"), {QStringLiteral("tournament finished")});
    EXPECT_EQ(SGlobal::getInstance().state(), SGlobal::LOBBY);
}

} // namespace
