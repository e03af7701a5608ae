#include "DevServer.h"
#include "TablePlay.h"
#include "TablePlayer.h"
#include "WindowClient.h"
#include "Wire.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

/// No house player takes the table the window opens for a moment.
const QString noHouseJoinMs = QStringLiteral("600000");
const QString guestChips = QStringLiteral("10,000");
constexpr int frameWaitMs = 5'000;

/// A player over the bare game socket, who challenges and answers by hand.
class LinePlayer {
public:
    explicit LinePlayer(quint16 port)
        : line(port)
    { }

    QJsonObject call(const QString& method, const QJsonArray& params = {})
    {
        const int id = ++lastId;
        line.send(QJsonDocument(QJsonObject{{"method", method}, {"params", params}, {"id", id}})
                      .toJson(QJsonDocument::Compact));
        for (QDeadlineTimer deadline(answerWaitMs); !deadline.hasExpired();) {
            const auto frame = line.next(frameWaitMs);
            if (!frame)
                continue;
            if ((*frame)["id"].toInt() == id)
                return *frame;
            seen.push_back(*frame);
        }
        ADD_FAILURE() << "no reply to " << method.toStdString();
        return {};
    }

    /// The params of the first message of that name, waiting for it up to waitMs.
    std::optional<QJsonArray> message(const QString& method, int waitMs = answerWaitMs)
    {
        for (QDeadlineTimer deadline(waitMs);;) {
            for (auto it = seen.begin(); it != seen.end(); ++it) {
                if ((*it)["method"].toString() == method) {
                    const QJsonArray params = (*it)["params"].toArray();
                    seen.erase(it);
                    return params;
                }
            }
            if (deadline.hasExpired())
                return std::nullopt;
            if (const auto frame = line.next(frameWaitMs))
                seen.push_back(*frame);
        }
    }

    GameLine line;
    std::vector<QJsonObject> seen;
    int lastId = 0;
};

/// Duels between the real window and a player over the bare socket, against the
/// development server as a process of its own. They need a display.
class WindowDuel : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
    }
};

TEST_F(WindowDuel, AChallengeAnsweredWithAnotherStakeIsAcceptedIntoAMatch)
{
    DevServer server({"--seed", "7", "--house-join-ms", noHouseJoinMs});
    ASSERT_TRUE(server.started()) << server.log().toStdString();
    LinePlayer a(server.port());
    const QJsonObject welcome = a.call("auth", {"AND", "0.0.71", "2016.02.16", "", "MDduel-line"});
    const double uidA = welcome["result"]["userId"].toDouble();
    ASSERT_GT(uidA, 0);
    ASSERT_EQ(a.call("enterHall", {1})["result"], true);
    std::set<double> seated;
    while (const auto tables = a.message("setTables", 500)) {
        for (const QJsonValue& owner : *tables)
            seated.insert(owner["id"].toDouble());
    }

    WindowClient b;
    ASSERT_TRUE(b.start(server, dir.path()));
    ASSERT_TRUE(b.textsContaining("GroupLobby/labelChips", guestChips, lobbyWaitMs).contains(guestChips));
    // The window's player shows up at the table it opens for a moment; so A learns who
    // to challenge.
    ASSERT_TRUE(b.ok("tap GroupLobby/buttonPlay"));
    ASSERT_TRUE(b.ok("tap GroupRooms/buttonAction"));
    double uidB = 0;
    while (uidB == 0) {
        const auto tables = a.message("setTables");
        ASSERT_TRUE(tables) << "the window's table never showed";
        for (const QJsonValue& owner : *tables) {
            if (!seated.count(owner["id"].toDouble()))
                uidB = owner["id"].toDouble();
        }
    }
    ASSERT_TRUE(b.ok("tap GroupRooms/buttonClose"));
    ASSERT_TRUE(b.ok("gone GroupRooms"));
    // Once the table is gone at the server, the window knows it has none.
    for (bool gone = false; !gone;) {
        const auto tables = a.message("setTables");
        ASSERT_TRUE(tables) << "the window's table stayed";
        gone = std::none_of(tables->begin(), tables->end(),
            [&](const QJsonValue& owner) { return owner["id"].toDouble() == uidB; });
    }

    // A challenges for 100; B answers with 200 instead.
    ASSERT_EQ(a.call("requestGame", {uidB, 100})["result"], true);
    EXPECT_TRUE(b.textsContaining("GroupDuelRequest", "100 chips").contains("100 chips"));
    ASSERT_TRUE(b.ok("tap GroupDuelRequest/buttonChangeBet"));
    const auto refused = a.message("gameRequestRefused");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->at(0).toDouble(), uidB);
    ASSERT_TRUE(b.ok("wait GroupDuelInvite"));
    ASSERT_TRUE(b.ok("tap GroupDuelInvite/plusMinus/buttonPlus"));
    ASSERT_TRUE(b.ok("tap GroupDuelInvite/buttonInvite"));
    ASSERT_TRUE(b.ok("wait GroupDuelWaiting"));

    const auto counter = a.message("gameRequested");
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->at(0).toDouble(), uidB);
    EXPECT_EQ(counter->at(3).toDouble(), 200);
    ASSERT_EQ(a.call("acceptGameRequest", {uidB})["result"], true);
    const auto start = a.message("startGame");
    ASSERT_TRUE(start);
    const QJsonObject game = start->at(0).toObject();
    EXPECT_EQ(game["bet"].toDouble(), 200);

    // The window's match is the same: its stake, and a hand from the same deal.
    ASSERT_TRUE(b.ok("gone GroupDuelWaiting"));
    ASSERT_TRUE(b.ok("wait GroupGame"));
    EXPECT_EQ(amountIn(b.textsWhen(
                           "GroupGame/groupStake", [](const QString& t) { return amountIn(t).has_value(); },
                           answerWaitMs))
                  .value_or(-1),
        200);
    ShownBoard board;
    for (QDeadlineTimer deadline(answerWaitMs); !deadline.hasExpired() && !(board.shown && board.still);)
        board = readBoard(b);
    ASSERT_FALSE(board.hand.isEmpty());
    std::set<ChainTile> handA;
    for (const devserver::Tile& tile : tilesOf(game["data"]["hand"]))
        handA.insert(ChainTile(std::min(tile.a, tile.b), std::max(tile.a, tile.b)));
    for (const ChainTile& tile : board.handValues())
        EXPECT_EQ(handA.count(tile), 0u) << "a tile in both hands: " << tile.first << ":" << tile.second;
    EXPECT_FALSE(server.log().contains("unhandled")) << server.log().toStdString();
}

} // namespace
