#include "DevServer.h"
#include "TablePlay.h"
#include "WindowClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

/// Long enough for a client under the sanitizers to start, join, enter and win a game,
/// short enough that the test sees the end.
constexpr int tournamentSeconds = 120;
const QString seed = QStringLiteral("11");
constexpr int matchWaitMs = 60'000;
constexpr int endWaitMs = (tournamentSeconds + 30) * 1000;
const QString guestChips = QStringLiteral("10,000");
/// The tournament's result notices are numbered from here on.
constexpr int firstTournamentNotice = 1'000'001;

/// The tournament in the real window, by real taps and drags, against the development
/// server as a process of its own, whose house players give their games up. It needs a
/// display.
class WindowTournament : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
    }

    /// How often the server logged the receipt of a notice.
    static int receipts(DevServer& server, int notice)
    {
        const QRegularExpression receipt(QStringLiteral("notice %1 received by player \\d+").arg(notice));
        int count = 0;
        for (auto match = receipt.globalMatch(server.log()); match.hasNext(); match.next())
            ++count;
        return count;
    }
};

TEST_F(WindowTournament, JoinsEntersWinsAGameAndClosesTheResultOnceItEnds)
{
    DevServer server({"--seed", seed, "--house-join-ms", "200", "--house-gives-up", "--tournament-seconds",
        QString::number(tournamentSeconds)});
    ASSERT_TRUE(server.started()) << server.log().toStdString();
    WindowClient client;
    QDir(dir.path()).mkpath("one");
    ASSERT_TRUE(client.start(server, dir.filePath("one")));
    const QString chips = client.textsContaining("GroupLobby/labelChips", guestChips, lobbyWaitMs);
    ASSERT_TRUE(chips.contains(guestChips)) << chips.toStdString();

    ASSERT_TRUE(client.ok("tap GroupLobby/buttonTournament"));
    ASSERT_TRUE(client.ok("tap GroupTournament/buttonJoin"));
    ASSERT_TRUE(client.ok("tap GroupTournament/buttonPlay"));
    ASSERT_TRUE(client.ok("gone GroupTournament"));
    ASSERT_TRUE(client.ok("tap GroupRooms/buttonAction"));
    ASSERT_TRUE(client.ok("wait GroupGame"));

    const QDeadlineTimer deadline(matchWaitMs);
    bool over = false;
    while (!deadline.hasExpired() && !(over = resultShows(client))) {
        const ShownBoard board = readBoard(client);
        if (board.ready()) {
            if (const auto gesture = chooseMove(board))
                makeMove(client, board, *gesture);
        }
        QThread::msleep(pollEveryMs);
    }
    ASSERT_TRUE(over) << textsOf(client.send("texts Main")).toStdString() << server.log().toStdString();
    EXPECT_TRUE(server.log().contains("winner seat 0")) << "the table's owner, the player, won";
    ASSERT_TRUE(client.ok("tap GroupGameResult/buttonOk"));
    ASSERT_TRUE(client.ok("gone GroupGameResult"));
    // The first result of a login offers VIP in the place of the tournament's rooms;
    // the lobby's play button leaves the tournament for the common rooms.
    ASSERT_TRUE(client.ok("tap GBannerVIP/buttonClose"));
    ASSERT_TRUE(client.ok("gone GBannerVIP"));
    ASSERT_TRUE(client.ok("tap GroupLobby/buttonPlay"));
    ASSERT_TRUE(client.ok("tap GroupRooms/buttonClose"));
    ASSERT_TRUE(client.ok("gone GroupRooms"));

    // The win comes with the end, which the server sets by its clock.
    const QDeadlineTimer end(endWaitMs);
    while (!end.hasExpired() && !client.send("wait GroupTournamentWin")["ok"].toBool())
        QThread::msleep(pollEveryMs);
    ASSERT_TRUE(client.ok("wait GroupTournamentWin")) << server.log().toStdString();
    // Closed without the wall post, which would first ask for the social login.
    ASSERT_TRUE(client.ok("tap GroupTournamentWin/buttonClose"));
    ASSERT_TRUE(client.ok("gone GroupTournamentWin"));
    ASSERT_TRUE(client.ok("tap GroupLobby/buttonTournament"));
    EXPECT_TRUE(client.ok("wait GroupTournament/buttonEnd"))
        << textsOf(client.send("texts Main")).toStdString();

    const QDeadlineTimer receipt(answerWaitMs);
    while (!receipt.hasExpired() && receipts(server, firstTournamentNotice) == 0)
        QThread::msleep(pollEveryMs);
    EXPECT_EQ(receipts(server, firstTournamentNotice), 1) << server.log().toStdString();
    EXPECT_FALSE(server.log().contains("unhandled")) << server.log().toStdString();
}

} // namespace
