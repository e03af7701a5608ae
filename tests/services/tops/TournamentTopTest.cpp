/*
 * Checks the tie between the tournament service and the leaderboard that has the tournament's id.
 * The board arrives first here, so its rows and name must be linked when the tournament is
 * announced.
 */
#include "TopsFixture.h"

#include "services/tournament/TournamentSlot.h"

namespace {

using TournamentTop = TopsTest;

TEST_F(TournamentTop, TheTournamentsBoardLendsItsRowsAndTakesItsName)
{
    send("setTop", 12, {row(1, 1, 0), row(2, 2, 500)});
    client.message(QStringLiteral("setTournaments"),
        {QJsonObject{{"id", 12}, {"name", "Spring Cup"}, {"beginTime", 0}, {"endTime", 0}}});
    const auto top = tops().getTop(12);
    EXPECT_EQ(top->name(), QStringLiteral("Spring Cup"));
    const auto& places = STournament::getInstance().acTop();
    ASSERT_EQ(places.count(), STops::tournamentRows);
    EXPECT_EQ(places.at(1)->row(), top->acItems().at(1)) << "the row itself, not a copy";
    EXPECT_NE(places.at(0)->row(), top->acItems().at(0)) << "an empty row lends nothing";

    // A later row of the board reaches the slot at once.
    send("updateTop", 12, {row(3, 1, 900)});
    EXPECT_EQ(places.at(0)->row(), top->acItems().at(0));
    client.message(QStringLiteral("setTournaments"),
        {QJsonObject{{"id", 12}, {"name", "Autumn Cup"}, {"beginTime", 0}, {"endTime", 0}}});
    EXPECT_EQ(top->name(), QStringLiteral("Autumn Cup"));
}

} // namespace
