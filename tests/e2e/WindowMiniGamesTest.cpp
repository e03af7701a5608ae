#include "DevServer.h"
#include "LinkRelay.h"
#include "TablePlay.h"
#include "WindowClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

/// A fixed deal, so that a failure can be played again. Under it the single game
/// reaches two steps, so both answers to the offer to play on are given.
const QString seed = QStringLiteral("2");
/// What a new guest has, as the lobby shows it and as a number.
const QString guestChips = QStringLiteral("10,000");
constexpr long long startingChips = 10'000;
const QString lostLink = QStringLiteral("The connection was lost");
/// The served English of the offer to play on, and of the single game's two results.
const QString takeTheChips = QStringLiteral("Take the chips");
const QString singleWon = QStringLiteral("You won!");
const QString singleLost = QStringLiteral("No luck");

/// A whole play of either game, drags and answers included.
constexpr int playWaitMs = 60'000;
/// The tiles of a tower, the ball aside.
constexpr int towerTiles = 7;
/// How far a tower tile is pulled before it is let go, in window pixels: enough to
/// knock its neighbours, not enough to fling it far.
const QPoint towerPull(40, -50);
constexpr long long lotteryPrice = 100;
/// The second of the three stakes that the server offers.
constexpr long long singleStake = 500;
const QByteArray singleStakeBox = "singlePanel/stakeBox2";
/// The player's placements before the link is cut: the chain then has both ends.
constexpr int placementsBeforeCut = 2;

/// A payout as the server logged it.
struct Payout {
    long long gain = 0;
    long long balance = 0;
    /// The doubles found, for the lottery.
    int doubles = 0;
};

/// The lottery and the single game in the real window, by real drags, each played to
/// its payout against the development server as a process of its own, whose log tells
/// what it paid. They need a display.
class WindowMiniGames : public ::testing::Test {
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

    static QString chips(long long amount)
    {
        return QLocale(QLocale::English, QLocale::UnitedStates).toString(amount);
    }

    /// Reaches the lobby, tapping the overlay each time it reports the link lost.
    static void reachLobby(WindowClient& client)
    {
        const QDeadlineTimer deadline(lobbyWaitMs);
        while (!deadline.hasExpired() && client.process().state() == QProcess::Running) {
            const QString texts = textsOf(client.send("texts Main"));
            if (texts.contains(lostLink))
                ASSERT_TRUE(client.ok("tap GroupConnection/button"));
            else if (texts.contains(guestChips))
                break;
            QThread::msleep(pollEveryMs);
        }
        const QString shown = client.textsContaining("GroupLobby/labelChips", guestChips, lobbyWaitMs);
        ASSERT_TRUE(shown.contains(guestChips)) << shown.toStdString();
    }

    /// The count-th payout that the server logged by this pattern, whose captures are
    /// the gain and the balance (and the doubles first, when there are three); waits
    /// until it is in.
    static std::optional<Payout> payout(DevServer& server, const QRegularExpression& line, int count)
    {
        const QDeadlineTimer deadline(answerWaitMs);
        do {
            QList<QRegularExpressionMatch> found;
            for (auto match = line.globalMatch(server.log()); match.hasNext();)
                found << match.next();
            if (found.size() >= count) {
                const QRegularExpressionMatch& m = found.at(count - 1);
                const int first = m.lastCapturedIndex() == 3 ? 2 : 1;
                Payout p;
                p.gain = qRound64(m.captured(first).toDouble());
                p.balance = qRound64(m.captured(first + 1).toDouble());
                p.doubles = first == 2 ? m.captured(1).toInt() : 0;
                return p;
            }
            QThread::msleep(pollEveryMs);
        } while (!deadline.hasExpired());
        return std::nullopt;
    }

    /// The chips on the game screen's bar once they read expected; what they read.
    static QString barShows(WindowClient& client, long long expected)
    {
        return client.textsContaining("GroupGame/labelChipsNumber", chips(expected));
    }

    /// Turns up the whole tower by drags, each from one of the face-down tiles, taken in
    /// turn so that a tile covered by another piece does not hold the play up; the
    /// values turned up, or fewer when the time ran out.
    static QList<ChainTile> turnUpTower(WindowClient& client)
    {
        QList<ChainTile> up;
        int attempt = 0;
        const QDeadlineTimer deadline(playWaitMs);
        while (!deadline.hasExpired()) {
            const QJsonArray tower = client.send("board").value("tower").toArray();
            QList<QPoint> faceDown;
            up.clear();
            for (const QJsonValue& entry : tower) {
                const QJsonObject tile = entry.toObject();
                const QJsonArray values = tile.value("tile").toArray();
                if (values.size() == 2)
                    up << ChainTile(values.at(0).toInt(), values.at(1).toInt());
                else
                    faceDown << QPoint(tile.value("x").toInt(), tile.value("y").toInt());
            }
            if (up.size() == towerTiles)
                return up;
            if (faceDown.isEmpty()) {
                // No tower yet: the play's answer is on its way.
                QThread::msleep(pollEveryMs);
                continue;
            }
            const QPoint from = faceDown.at(attempt++ % faceDown.size());
            const QPoint to = from + towerPull;
            client.ok(QStringLiteral("drag %1 %2 %3 %4")
                          .arg(from.x())
                          .arg(from.y())
                          .arg(to.x())
                          .arg(to.y())
                          .toUtf8());
        }
        return up;
    }

    /// One play of the lottery from its panel's play button to its result panel; the
    /// server's payout, checked against the tiles turned up and the result shown. The
    /// bar holds the chips of before the prize until the tower is turned up.
    static Payout playLottery(WindowClient& client, DevServer& server, int play, long long held)
    {
        static const QRegularExpression line(QStringLiteral(
            "lottery: player \\d+ found (\\d+) doubles for ([\\d.e+]+) chips, balance ([\\d.e+-]+)"));
        EXPECT_TRUE(client.ok("tap lotteryPanel/buttonPlay"));
        // Logged as the server answers the play, before its new balance goes out.
        const std::optional<Payout> paid = payout(server, line, play);
        if (!paid) {
            ADD_FAILURE() << "no payout logged\n" << server.log().toStdString();
            return {};
        }
        EXPECT_EQ(amountIn(textsOf(client.send("texts GroupGame/labelChipsNumber"))), held)
            << "the prize shows before the tower is turned up";
        const QList<ChainTile> up = turnUpTower(client);
        EXPECT_EQ(up.size(), towerTiles) << QJsonDocument(client.send("board")).toJson().toStdString();
        const auto doubles
            = std::count_if(up.begin(), up.end(), [](const ChainTile& t) { return t.first == t.second; });
        EXPECT_EQ(doubles, paid->doubles) << "the tiles turned up are the ones the server drew";
        if (paid->doubles == 0) {
            EXPECT_TRUE(client.ok("wait lotteryPanel/loseBox"));
        } else {
            const QString value = client.textsContaining("lotteryPanel/winBox", QString::number(paid->gain));
            EXPECT_EQ(amountIn(value.section(u'\n', -1)), paid->gain) << value.toStdString();
        }
        return *paid;
    }

    /// Plays the single game from its first placement to its result: tiles dragged onto
    /// the chain's ends, the first offer to play on taken and the second declined.
    /// beforeMove is asked before each move the board is ready for; when it tells that
    /// it interrupted the play, the board is read anew.
    /// The offers answered, or nothing when no result showed in time.
    static std::optional<int> playSingle(
        WindowClient& client, const std::function<bool(const ShownBoard&, int)>& beforeMove = {})
    {
        int offers = 0;
        int placements = 0;
        const QDeadlineTimer deadline(playWaitMs);
        while (!deadline.hasExpired()) {
            const QString texts = textsOf(client.send("texts Main"));
            if (texts.contains(singleWon) || texts.contains(singleLost))
                return offers;
            if (texts.contains(takeTheChips)) {
                EXPECT_TRUE(client.ok(
                    ++offers == 1 ? "tap GroupPopUpPlain/buttonOk" : "tap GroupPopUpPlain/buttonCancel"));
                EXPECT_TRUE(client.ok("gone GroupPopUpPlain"));
                continue;
            }
            const ShownBoard board = readBoard(client);
            const auto gesture = board.ready() ? chooseMove(board) : std::nullopt;
            if (!gesture) {
                QThread::msleep(pollEveryMs);
                continue;
            }
            if (beforeMove && beforeMove(board, placements)) {
                if (::testing::Test::HasFatalFailure())
                    return std::nullopt;
                continue;
            }
            if (makeMove(client, board, *gesture))
                ++placements;
        }
        return std::nullopt;
    }

    void playSingleToPayout(bool cut);
};

TEST_F(WindowMiniGames, PlaysTheFreeLotteryThenAPaidOneWithTheServersChips)
{
    DevServer server({"--seed", seed});
    ASSERT_TRUE(server.started()) << server.log().toStdString();
    WindowClient client;
    ASSERT_TRUE(client.start(server, folder("lottery")));
    ASSERT_NO_FATAL_FAILURE(reachLobby(client));

    ASSERT_TRUE(client.ok("tap GroupLobby/buttonLottery"));
    // A new player has one free play: its first panel asks nothing.
    EXPECT_EQ(textsOf(client.send("texts lotteryPanel/price")), QStringLiteral("0"));
    const Payout free = playLottery(client, server, 1, startingChips);
    EXPECT_EQ(free.balance, startingChips + free.gain) << "the free play costs nothing";
    EXPECT_EQ(barShows(client, free.balance), chips(free.balance));

    const Payout paid = playLottery(client, server, 2, free.balance - lotteryPrice);
    EXPECT_EQ(paid.balance, free.balance - lotteryPrice + paid.gain);
    EXPECT_EQ(barShows(client, paid.balance), chips(paid.balance));

    ASSERT_TRUE(client.ok("tap lotteryPanel/buttonClose"));
    const QString lobby = client.textsContaining("GroupLobby/labelChips", chips(paid.balance));
    EXPECT_EQ(amountIn(lobby), paid.balance) << lobby.toStdString();
    EXPECT_FALSE(server.log().contains("unhandled")) << server.log().toStdString();
}

/// The single game from the stake panel to its payout, straight through or with the
/// link cut and resumed on the way.
void WindowMiniGames::playSingleToPayout(bool cut)
{
    DevServer server({"--seed", seed});
    ASSERT_TRUE(server.started()) << server.log().toStdString();
    LinkRelay relay(server.port());
    ASSERT_NE(relay.port(), 0);
    WindowClient client;
    ASSERT_TRUE(client.start(server, folder("single"), relay.port()));
    ASSERT_NO_FATAL_FAILURE(reachLobby(client));

    ASSERT_TRUE(client.ok("tap GroupLobby/buttonPlaySingle"));
    ASSERT_TRUE(client.ok("tap " + singleStakeBox));
    ASSERT_TRUE(client.ok("tap singlePanel/buttonPlay"));
    ASSERT_TRUE(client.ok("gone singlePanel"));
    EXPECT_EQ(barShows(client, startingChips - singleStake), chips(startingChips - singleStake))
        << "the stake is taken at once";

    bool resumed = false;
    const auto cutOnce = [&](const ShownBoard& before, int placements) {
        if (!cut || resumed || placements < placementsBeforeCut)
            return false;
        resumed = true;
        [&] {
            relay.cut();
            ASSERT_TRUE(client.textsContaining("GroupConnection", lostLink).contains(lostLink))
                << textsOf(client.send("texts Main")).toStdString();
            ASSERT_TRUE(client.ok("tap GroupConnection/button"));
            ASSERT_TRUE(client.ok("gone GroupConnection"));
            ShownBoard back;
            const QDeadlineTimer settle(answerWaitMs);
            while (!settle.hasExpired() && !(back = readBoard(client)).ready())
                QThread::msleep(pollEveryMs);
            EXPECT_EQ(back.chain, before.chain) << "the same chain after the resume";
            EXPECT_EQ(back.handValues(), before.handValues()) << "the same hand after the resume";
        }();
        return true;
    };
    const std::optional<int> offers = playSingle(client, cutOnce);
    ASSERT_TRUE(offers) << "no result within the time\n"
                        << QJsonDocument(client.send("board")).toJson().toStdString()
                        << textsOf(client.send("texts Main")).toStdString();
    EXPECT_EQ(resumed, cut);
    EXPECT_EQ(*offers, 2) << "the deal reaches two steps, and the second offer takes the chips";

    static const QRegularExpression line(QStringLiteral(
        "single game \\d+: player \\d+ scored \\d+ and takes ([\\d.e+]+) chips, balance ([\\d.e+-]+)"));
    const std::optional<Payout> paid = payout(server, line, 1);
    ASSERT_TRUE(paid) << server.log().toStdString();
    EXPECT_TRUE(server.log().contains(QStringLiteral("for %1 chips").arg(singleStake)))
        << "the stake tapped is played";
    EXPECT_EQ(paid->balance, startingChips - singleStake + paid->gain);
    const QString result = client.textsContaining("singlePanel/resultValue", QString::number(paid->gain));
    EXPECT_EQ(amountIn(result), paid->gain) << "the result shows the payout";
    EXPECT_EQ(barShows(client, paid->balance), chips(paid->balance));

    ASSERT_TRUE(client.ok("tap singlePanel/buttonClose"));
    const QString lobby = client.textsContaining("GroupLobby/labelChips", chips(paid->balance));
    EXPECT_EQ(amountIn(lobby), paid->balance) << lobby.toStdString();
    EXPECT_FALSE(server.log().contains("unhandled")) << server.log().toStdString();
}

TEST_F(WindowMiniGames, PlaysASingleGameToWhatTheServerPays) { playSingleToPayout(false); }

TEST_F(WindowMiniGames, ResumesASingleGameAfterALostLinkWithTheSameHand) { playSingleToPayout(true); }

} // namespace
