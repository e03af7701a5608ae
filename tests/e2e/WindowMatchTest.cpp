#include "DevServer.h"
#include "LinkRelay.h"
#include "TablePlay.h"
#include "WindowClient.h"
#include "game/Bonuses.h"
#include "game/Quests.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

namespace {

/// House players pause this long before each move, so that a match is over quickly.
const QString houseMoveMs = QStringLiteral("50");
/// Long enough that no house player takes the table meant for the second client.
const QString noHouseJoinMs = QStringLiteral("600000");
constexpr int matchWaitMs = 90'000;
/// How many of its own moves the player makes before the link is cut: few enough that
/// the house cannot have gone out first.
constexpr int movesBeforeCut = 1;
/// A fixed deal, so that a failure can be played again.
const QString seed = QStringLiteral("7");
/// What the client sends to acknowledge a notice, such as a match's result.
const QByteArray acknowledgement = "notificationReceived";

const QString guestChips = QStringLiteral("10,000");
const QString lostLink = QStringLiteral("The connection was lost");

/// One client at the table: how it stands before the match and what it saw in it.
struct Seat {
    WindowClient& client;
    long long chipsBefore = 0;
    /// The chain each time the board was at rest, by its length.
    std::map<qsizetype, QList<ChainTile>> chains;
    int ownMoves = 0;
    bool over = false;
};

/// Whole matches in the real window, by real drags, against the development server as
/// a process of its own. They need a display.
class WindowMatch : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
    }

    QString folder(const QString& name)
    {
        QDir(dir.path()).mkpath(name);
        return dir.filePath(name);
    }

    static long long amountAt(WindowClient& client, const QByteArray& path)
    {
        const QString texts = client.textsWhen(
            path, [](const QString& t) { return amountIn(t).has_value(); }, answerWaitMs);
        return amountIn(texts).value_or(-1);
    }

    /// Reaches the lobby, tapping the overlay each time it reports the link lost: a
    /// client whose game socket fails tries it again and then falls back to polling.
    static void reachLobby(Seat& seat)
    {
        const QDeadlineTimer deadline(lobbyWaitMs);
        while (!deadline.hasExpired() && seat.client.process().state() == QProcess::Running) {
            const QString texts = textsOf(seat.client.send("texts Main"));
            if (texts.contains(lostLink))
                ASSERT_TRUE(seat.client.ok("tap GroupConnection/button"));
            else if (texts.contains(guestChips))
                break;
            QThread::msleep(pollEveryMs);
        }
        const QString chips = seat.client.textsContaining("GroupLobby/labelChips", guestChips, lobbyWaitMs);
        ASSERT_TRUE(chips.contains(guestChips)) << chips.toStdString();
        seat.chipsBefore = amountIn(chips).value_or(-1);
    }

    /// One look at the board, and a move when it is this player's to make; false once
    /// the result shows.
    static bool step(Seat& seat)
    {
        if (!seat.over)
            seat.over = resultShows(seat.client);
        if (seat.over)
            return false;
        const ShownBoard board = readBoard(seat.client);
        if (board.shown && board.still)
            seat.chains[board.chain.size()] = board.chain;
        if (!board.ready())
            return true;
        if (const auto gesture = chooseMove(board)) {
            if (makeMove(seat.client, board, *gesture))
                ++seat.ownMoves;
        }
        return true;
    }

    /// The chips the result gives this player, then closes it; its change is read off
    /// the result and off the balance in the bar.
    static long long closeResult(Seat& seat)
    {
        const long long delta = amountAt(seat.client, "GroupGameResult/groupSelf/labelMoney");
        const QString expected
            = QLocale(QLocale::English, QLocale::UnitedStates).toString(seat.chipsBefore + delta);
        const QString bar = seat.client.textsContaining("GroupGame/labelChipsNumber", expected);
        EXPECT_EQ(bar, expected) << "the balance is the old one with the result's change";
        EXPECT_TRUE(seat.client.ok("tap GroupGameResult/buttonOk"));
        EXPECT_TRUE(seat.client.ok("gone GroupGameResult"));
        // The first result of a login offers VIP in the place of the rooms, which the
        // lobby's play button then opens.
        EXPECT_TRUE(seat.client.ok("tap GBannerVIP/buttonClose"));
        EXPECT_TRUE(seat.client.ok("gone GBannerVIP"));
        EXPECT_TRUE(seat.client.ok("tap GroupLobby/buttonPlay"));
        EXPECT_TRUE(seat.client.ok("wait GroupRooms"));
        return delta;
    }

    static long long stakeOf(WindowClient& client) { return amountAt(client, "GroupGame/groupStake"); }

    /// How many receipts the server logged, by the player who sent them. A receipt
    /// over polling goes out with the next poll, so this waits until `expected` are in.
    /// The acknowledgements of the bonuses' notices (the registration, the first
    /// games), whose ids lie in a range of their own.
    static qsizetype bonusAcknowledgements(const LinkRelay& relay)
    {
        return relay.sentCount("[" + QByteArray::number(devserver::Bonuses::firstNotificationId / 1000));
    }
    static std::map<QString, int> receiptsBySender(DevServer& server, int expected)
    {
        // Only the games' own notices: a first win also brings an achievement's, and
        // the first games the bonuses' notices, whose ids have seven digits.
        static const QRegularExpression receipt(QStringLiteral("notice \\d{1,6} received by player (\\d+)"));
        std::map<QString, int> senders;
        const QDeadlineTimer deadline(answerWaitMs);
        do {
            senders.clear();
            int total = 0;
            for (auto match = receipt.globalMatch(server.log()); match.hasNext(); ++total)
                ++senders[match.next().captured(1)];
            if (total >= expected)
                break;
            QThread::msleep(pollEveryMs);
        } while (!deadline.hasExpired());
        return senders;
    }
};

TEST_F(WindowMatch, PlaysAHouseMatchThroughALostLinkToOneAcknowledgedResult)
{
    DevServer server({"--seed", seed, "--house-join-ms", "200", "--house-move-ms", houseMoveMs});
    ASSERT_TRUE(server.started()) << server.log().toStdString();
    LinkRelay relay(server.port());
    ASSERT_NE(relay.port(), 0);
    WindowClient client;
    ASSERT_TRUE(client.start(server, folder("one"), relay.port()));
    Seat seat{client};
    ASSERT_NO_FATAL_FAILURE(reachLobby(seat));

    ASSERT_TRUE(client.ok("tap GroupLobby/buttonPlay"));
    ASSERT_TRUE(client.ok("tap GroupRooms/buttonAction"));
    ASSERT_TRUE(client.ok("wait GroupGame"));
    const long long stake = stakeOf(client);
    EXPECT_GT(stake, 0);

    bool resumed = false;
    const QDeadlineTimer deadline(matchWaitMs);
    while (!deadline.hasExpired() && !seat.over) {
        const ShownBoard board = resumed ? ShownBoard() : readBoard(client);
        // Cut on the player's own turn, when the house cannot move behind its back.
        if (resumed || seat.ownMoves < movesBeforeCut || !board.ready() || board.pulling) {
            step(seat);
            continue;
        }
        relay.cut();
        ASSERT_TRUE(client.textsContaining("GroupConnection", lostLink).contains(lostLink))
            << textsOf(client.send("texts Main")).toStdString() << server.log().toStdString();
        ASSERT_TRUE(client.ok("tap GroupConnection/button"));
        ASSERT_TRUE(client.ok("gone GroupConnection"));
        ShownBoard back;
        const QDeadlineTimer settle(answerWaitMs);
        while (!settle.hasExpired() && !(back = readBoard(client)).ready())
            QThread::msleep(pollEveryMs);
        EXPECT_EQ(back.chain, board.chain) << "the same chain after the resume";
        EXPECT_EQ(back.handValues(), board.handValues()) << "the same hand after the resume";
        resumed = true;
    }
    ASSERT_TRUE(seat.over) << "no result within the time; moves made: " << seat.ownMoves << "\n"
                           << QJsonDocument(client.send("board")).toJson().toStdString()
                           << textsOf(client.send("texts Main")).toStdString();
    EXPECT_TRUE(resumed) << "the match ended before the cut";

    const long long delta = closeResult(seat);
    EXPECT_TRUE(delta == stake || delta == -stake || delta == 0) << delta << " for a stake of " << stake;
    const qsizetype achievements
        = relay.sentCount("[" + QByteArray::number(devserver::Quests::firstNotice + 1) + "]");
    EXPECT_EQ(relay.sentCount(acknowledgement) - achievements - bonusAcknowledgements(relay), 1);
    EXPECT_FALSE(server.log().contains("unhandled")) << server.log().toStdString();
}

TEST_F(WindowMatch, TwoClientsOneOverPollingAgreeOnTheChainAndTheChips)
{
    DevServer server({"--seed", seed, "--house-join-ms", noHouseJoinMs});
    ASSERT_TRUE(server.started()) << server.log().toStdString();
    LinkRelay relay(server.port());
    ASSERT_NE(relay.port(), 0);
    WindowClient first;
    WindowClient second;
    ASSERT_TRUE(first.start(server, folder("first"), relay.port()));
    // Nothing listens where its game socket should be, so it falls back to polling.
    ASSERT_TRUE(second.start(server, folder("second"), closedPort()));
    Seat owner{first};
    Seat guest{second};
    ASSERT_NO_FATAL_FAILURE(reachLobby(owner));
    ASSERT_NO_FATAL_FAILURE(reachLobby(guest));

    ASSERT_TRUE(first.ok("tap GroupLobby/buttonPlay"));
    ASSERT_TRUE(first.ok("tap GroupRooms/buttonAction"));
    // The owner's own row, the one that offers to cancel, carries its name.
    const QString cancel = QStringLiteral("Cancel");
    QString ownerName;
    for (int row = 0; ownerName.isEmpty() && row < 8; ++row) {
        const QStringList texts = first
                                      .textsWhen(
                                          "GroupRooms/listTables/" + QByteArray::number(row),
                                          [&](const QString& t) { return t.contains(cancel); }, 2'000)
                                      .split(u'\n');
        if (texts.contains(cancel))
            ownerName = texts.first() == cancel ? texts.last() : texts.first();
    }
    ASSERT_FALSE(ownerName.isEmpty()) << "the owner's table is not in its list";

    ASSERT_TRUE(second.ok("tap GroupLobby/buttonPlay"));
    ASSERT_TRUE(second.ok("wait GroupRooms"));
    QByteArray ownersRow;
    for (int row = 0; ownersRow.isEmpty() && row < 8; ++row) {
        const QByteArray path = "GroupRooms/listTables/" + QByteArray::number(row);
        if (second.textsContaining(path, ownerName, 2'000).split(u'\n').contains(ownerName))
            ownersRow = path;
    }
    ASSERT_FALSE(ownersRow.isEmpty()) << ownerName.toStdString() << "'s table is not in the guest's list";
    ASSERT_TRUE(second.ok("tap " + ownersRow));
    ASSERT_TRUE(first.ok("wait GroupGame"));
    ASSERT_TRUE(second.ok("wait GroupGame"));
    const long long stake = stakeOf(first);
    EXPECT_EQ(stakeOf(second), stake);

    const QDeadlineTimer deadline(matchWaitMs);
    for (bool playing = true; playing && !deadline.hasExpired();) {
        const bool ownerPlays = step(owner);
        const bool guestPlays = step(guest);
        playing = ownerPlays || guestPlays;
    }
    ASSERT_TRUE(owner.over && guest.over) << "no result within the time";

    // Every chain both of them saw at rest with as many tiles is the same chain.
    int compared = 0;
    for (const auto& [length, chain] : owner.chains) {
        const auto seen = guest.chains.find(length);
        if (length == 0 || seen == guest.chains.end())
            continue;
        EXPECT_EQ(seen->second, chain) << "the chains part at " << length << " tiles";
        ++compared;
    }
    EXPECT_GE(compared, 2) << "too few chains seen by both";
    // The last tile may land after the result shows; the boards stay under it.
    ShownBoard ownerEnd;
    ShownBoard guestEnd;
    const QDeadlineTimer settle(answerWaitMs);
    do {
        ownerEnd = readBoard(first);
        guestEnd = readBoard(second);
    } while (!settle.hasExpired()
        && !(ownerEnd.still && guestEnd.still && ownerEnd.chain.size() == guestEnd.chain.size()));
    EXPECT_EQ(ownerEnd.chain, guestEnd.chain) << "the last chains differ";

    const long long ownerDelta = closeResult(owner);
    const long long guestDelta = closeResult(guest);
    EXPECT_EQ(ownerDelta, -guestDelta);
    EXPECT_TRUE(ownerDelta == stake || ownerDelta == -stake || ownerDelta == 0) << ownerDelta;
    // A first win also brings an achievement, whose notice is acknowledged apart.
    const qsizetype achievements
        = relay.sentCount("[" + QByteArray::number(devserver::Quests::firstNotice + 1) + "]");
    EXPECT_EQ(relay.sentCount(acknowledgement) - achievements - bonusAcknowledgements(relay), 1)
        << "the owner acknowledges its result once";
    // The server saw one receipt from each of them, the polling guest's included.
    const auto receipts = receiptsBySender(server, 2);
    EXPECT_EQ(receipts.size(), 2u) << server.log().toStdString();
    for (const auto& [player, count] : receipts)
        EXPECT_EQ(count, 1) << "player " << player.toStdString() << " acknowledged " << count << " times";
    EXPECT_FALSE(server.log().contains("unhandled")) << server.log().toStdString();
}

} // namespace
