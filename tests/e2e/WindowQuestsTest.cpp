#include "DevServer.h"
#include "TablePlay.h"
#include "WindowClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QString seed = QStringLiteral("12");
constexpr int matchWaitMs = 60'000;
const QString guestChips = QStringLiteral("10,000");
/// The row of the quest to win one game in ten minutes: the quests without a page come
/// first, the larger prize first, and this one has the smallest.
const QByteArray winOneRow = "GQuests/list/2";

/// The chips of the lobby's label as a number; -1 while it shows none.
double chipsOf(const QString& texts)
{
    const QRegularExpression amount(QStringLiteral("\\d{1,3}(,\\d{3})+|\\d+"));
    const auto match = amount.match(texts);
    return match.hasMatch() ? match.captured().remove(u',').toDouble() : -1;
}

/// A quest in the real window against the development server as a process of its own,
/// whose house players give their games up: started from the list, done by a won match
/// and collected from the list. It needs a display.
class WindowQuests : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
    }
};

TEST_F(WindowQuests, StartsAQuestWinsAMatchAndCollectsTheChips)
{
    DevServer server({"--seed", seed, "--house-join-ms", "200", "--house-gives-up"});
    ASSERT_TRUE(server.started()) << server.log().toStdString();
    WindowClient client;
    QDir(dir.path()).mkpath("one");
    ASSERT_TRUE(client.start(server, dir.filePath("one")));
    const QString chips = client.textsContaining("GroupLobby/labelChips", guestChips, lobbyWaitMs);
    ASSERT_TRUE(chips.contains(guestChips)) << chips.toStdString();

    ASSERT_TRUE(client.ok("tap GroupLobby/buttonQuests"));
    ASSERT_TRUE(client.ok("wait GQuests"));
    const QString offered = client.textsContaining(winOneRow, QStringLiteral("10 minutes"));
    ASSERT_TRUE(offered.contains("Win a game in 10 minutes")) << offered.toStdString();
    ASSERT_TRUE(client.ok("tap " + winOneRow + "/buttonStart"));
    ASSERT_TRUE(client.ok("gone " + winOneRow + "/buttonStart"));
    const QDeadlineTimer startLogged(answerWaitMs);
    while (!startLogged.hasExpired() && !server.log().contains("started quest 3"))
        QThread::msleep(pollEveryMs);
    ASSERT_TRUE(server.log().contains("started quest 3")) << server.log().toStdString();
    ASSERT_TRUE(client.ok("tap GQuests/buttonClose"));
    ASSERT_TRUE(client.ok("gone GQuests"));

    ASSERT_TRUE(client.ok("tap GroupLobby/buttonPlay"));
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
    ASSERT_TRUE(server.log().contains("winner seat 0")) << "the table's owner, the player, won";
    ASSERT_TRUE(client.ok("tap GroupGameResult/buttonOk"));
    ASSERT_TRUE(client.ok("gone GroupGameResult"));
    // The first result of a session offers VIP in place of the rooms.
    if (client.send("wait GBannerVIP")["ok"].toBool()) {
        ASSERT_TRUE(client.ok("tap GBannerVIP/buttonClose"));
        ASSERT_TRUE(client.ok("gone GBannerVIP"));
    } else {
        ASSERT_TRUE(client.ok("tap GroupRooms/buttonClose"));
        ASSERT_TRUE(client.ok("gone GroupRooms"));
    }

    const double before = chipsOf(client.textsWhen(
        "GroupLobby/labelChips", [](const QString& t) { return chipsOf(t) > 10'000; }, answerWaitMs));
    ASSERT_GT(before, 10'000) << "the match was won";
    ASSERT_TRUE(client.ok("tap GroupLobby/buttonQuests"));
    const QString done = client.textsContaining(winOneRow, QStringLiteral("collect your prize"));
    ASSERT_TRUE(done.contains("1/1")) << done.toStdString();
    ASSERT_TRUE(client.ok("tap " + winOneRow));

    const QRegularExpression collected(QStringLiteral("collected quest 3: (\\d+) chips"));
    const QDeadlineTimer paid(answerWaitMs);
    while (!paid.hasExpired() && !collected.match(server.log()).hasMatch())
        QThread::msleep(pollEveryMs);
    const auto logged = collected.match(server.log());
    ASSERT_TRUE(logged.hasMatch()) << server.log().toStdString();
    const double prize = logged.captured(1).toDouble();
    EXPECT_EQ(prize, 1000);
    // The collected quest leaves the list. Its wall post a second later asks for the
    // social login first, which this client does not have.
    const QString next = client.textsContaining(winOneRow, QStringLiteral("Win 10 games"));
    EXPECT_TRUE(next.contains("Win 10 games")) << next.toStdString();
    if (client.send("wait GPopUpLoginToFB")["ok"].toBool()) {
        ASSERT_TRUE(client.ok("key Escape"));
        ASSERT_TRUE(client.ok("gone GPopUpLoginToFB"));
    }
    ASSERT_TRUE(client.ok("tap GQuests/buttonClose"));
    ASSERT_TRUE(client.ok("gone GQuests"));
    const QString after = client.textsWhen(
        "GroupLobby/labelChips", [&](const QString& t) { return chipsOf(t) == before + prize; },
        answerWaitMs);
    EXPECT_EQ(chipsOf(after), before + prize) << after.toStdString();
    EXPECT_FALSE(server.log().contains("unhandled")) << server.log().toStdString();
}

} // namespace
