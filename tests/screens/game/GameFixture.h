/*
 * Puts a logged-in client and the game screen under a clock that tests step by hand. SetUp
 * registers the pop-up classes in CC and then initializes the shared screen, so later results and
 * rooms open the chosen classes. A test feeds in server messages, steps the client and the board
 * together with frames or untilPlaying, and reads the outcome back from board snapshots, timers
 * and recorded clips.
 */
#pragma once

#include "board/Engine.h"
#include "board/Snapshot.h"
#include "screens/game/GroupGame.h"
#include "screens/game/GroupGameResult.h"
#include "services/match/MatchFixture.h"
#include "services/rooms/SHalls.h"
#include "services/rooms/STables.h"

/// A rooms pop-up that only counts how often one was opened.
class CountedRooms : public PopUp {
public:
    CountedRooms() { ++made; }
    QString view() const override { return QStringLiteral("none.qml"); }
    static inline int made = 0;
};

/// A logged-in client whose game screen is subscribed and whose board is set up, on a
/// clock that the test advances frame by frame.
class GameTest : public MatchTest {
protected:
    static constexpr auto frameTime = 25ms;

    void SetUp() override
    {
        MatchTest::SetUp();
        // The counter is static and outlives a test, so it has to return to zero before the next
        // one counts.
        CountedRooms::made = 0;
        CC::getInstance().GroupGameResult = PopUpClass::of<GroupGameResult>();
        CC::getInstance().GroupRooms = PopUpClass::of<CountedRooms>();
        CC::getInstance().GroupPopUp = PopUpClass::of<GroupPopUp>();
        SHalls::getInstance();
        STables::getInstance();
        screen().initialize();
        screen().engine().setUp(1);
    }

    GroupGame& screen() { return GroupGame::getInstance(); }
    board::Engine& board() { return screen().engine(); }
    GroupTimer& timer(int which) { return which == 0 ? *screen().groupTimer0() : *screen().groupTimer1(); }
    QStringList& clips() { return client.platform().audio_.clips; }

    // Time runs in whole frames and rounds up: 60ms runs three frames, 75ms in all, and zero runs
    // none. The client advances before the board in each step.
    void frames(Clock::Ms total)
    {
        for (Clock::Ms t{0}; t < total; t += frameTime) {
            client.advance(frameTime);
            board().frame();
        }
    }
    /// Runs frames until the board's opening is over and its first turn switch ran.
    void untilPlaying()
    {
        // Gives up after six seconds of frames, so an opening that never ends fails the test
        // instead of looping forever.
        for (Clock::Ms t{0}; board().waiting() && t < 6s; t += frameTime)
            frames(frameTime);
        // A failed ASSERT leaves only this helper; the calling test still goes on.
        ASSERT_FALSE(board().waiting()) << "the opening did not end";
        frames(1s);
    }
    void startMatch(const QString& state, int id = 31)
    {
        QJsonObject game = start(id, {player(self, "Me"), player(rival, "Rival")}, state);
        client.message("startGame", {game});
        // Only the client advances and no board frame runs, so the match is still in its opening
        // on return.
        client.advance(0ms);
    }
    std::vector<board::TileValue> hand()
    {
        board::Snapshot seen;
        EXPECT_TRUE(board().snapshot(seen));
        std::vector<board::TileValue> out;
        // A tile without known values becomes {-1, -1}: the hand keeps its length and the entry
        // equals no real tile.
        for (const auto& t : seen.hand)
            out.push_back(t.values.value_or(board::TileValue{-1, -1}));
        return out;
    }
    std::vector<board::TileValue> chain()
    {
        board::Snapshot seen;
        EXPECT_TRUE(board().snapshot(seen));
        return seen.chain;
    }
    static QJsonObject opponentPut(const QJsonValue& value, bool left, const QString& state)
    {
        return {{"tile", QJsonObject{{"value", value}, {"action", "put"}}}, {"leftSide", left},
            {"playerState", state}};
    }
};
