/*
 * Drives the game screen between server and board: messages start, resume or end a match, and the
 * screen's own moves go out as calls whose replies set the next turn. The playerState in a message
 * or reply picks the running timer, 0 for the player and 1 for the opponent. Opponent moves that
 * arrive during the opening are held and played later, so tests that read the chain first run
 * frames until the board plays.
 */
#include "GameFixture.h"

#include "core/logs/SLogs.h"

using board::TileValue;

TEST_F(GameTest, AStartDealsTheHandAndStartsTheTimerOfTheSideToMove)
{
    // PUT and PULL are both the player's turn and run timer 0; only WAIT runs timer 1.
    for (const char* state : {"PUT", "PULL", "WAIT"}) {
        SCOPED_TRACE(state);
        startMatch(state);
        EXPECT_EQ(screen().frameRate(), GroupGame::matchFrameRate);
        const std::vector<TileValue> dealt = hand();
        // Must stop the test here, because the two lines below index the hand without a check.
        ASSERT_GE(dealt.size(), 2u);
        EXPECT_EQ(dealt[0], TileValue(1, 2));
        EXPECT_EQ(dealt[1], TileValue(6, 6));
        const int side = QString(state) == "WAIT" ? 1 : 0;
        EXPECT_TRUE(timer(side).visible());
        EXPECT_TRUE(timer(side).isActive());
        EXPECT_EQ(timer(side).time(), GroupGame::turnTime);
        EXPECT_FALSE(timer(1 - side).visible());
    }
}

TEST_F(GameTest, AMalformedStartReachesNeitherTheBoardNorTheTimers)
{
    // A pip above 6, a tile with one number and a value that is no array. The tile before it in
    // the hand is good, so one bad tile is enough to reject the whole start.
    for (const QJsonValue& bad : {QJsonValue(QJsonArray{7, 1}), QJsonValue(QJsonArray{1}), QJsonValue("x")}) {
        QJsonObject game = start(31, {player(self, "Me"), player(rival, "R")});
        QJsonObject data = game["data"].toObject();
        data["hand"] = QJsonArray{QJsonArray{1, 2}, bad};
        // toObject() returned a copy, so the changed data has to be put back into the game.
        game["data"] = data;
        client.message("startGame", {game});
        client.advance(0ms);
        EXPECT_FALSE(timer(0).isActive());
        EXPECT_FALSE(timer(1).isActive());
    }
    // The client goes on: the next good start plays.
    startMatch("PUT");
    EXPECT_TRUE(timer(0).isActive());
}

TEST_F(GameTest, TheBoardsMovesGoToTheServerAsReported)
{
    // The three moves are made without a started match: the screen passes them on as they are, and
    // the server is the one to judge them.
    screen().pullDomino(4);
    screen().putDomino({6, 3, true, 2});
    screen().surrender();
    EXPECT_EQ(client.last("pull").params, (QJsonArray{4}));
    EXPECT_EQ(client.last("put").params, (QJsonArray{6, 3, true, 2, ""}));
    EXPECT_EQ(client.last("surrender").params, QJsonArray{});
}

TEST_F(GameTest, APlacementsReplyHandsTheTurnToTheSideItNames)
{
    startMatch("PUT");
    untilPlaying();
    screen().putDomino({1, 2, false, 0});
    // The turn follows the state in the reply, not the placement itself: WAIT moves the clock from
    // timer 0 to timer 1.
    client.reply(client.last("put"), QJsonObject{{"playerState", "WAIT"}});
    client.advance(0ms);
    EXPECT_TRUE(timer(1).isActive());
    EXPECT_FALSE(timer(0).visible());
    // A refused placement changes no timer.
    screen().putDomino({1, 2, false, 0});
    // The refusal names no side, so the opponent's timer from the earlier reply keeps running.
    client.refuse(client.last("put"), 500);
    client.advance(0ms);
    EXPECT_TRUE(timer(1).isActive());
}

TEST_F(GameTest, OpponentMovesWaitForTheOpeningAndThenPlayOnePerTurnSwitch)
{
    startMatch("WAIT");
    ASSERT_TRUE(board().waiting());
    // Both moves arrive before the opening ends. The first leaves the turn with the opponent and
    // the second hands it over, so their order matters for the chain and for the final timer.
    client.message("opponentPut", {opponentPut(QJsonArray{6, 6}, false, "WAIT")});
    client.message("opponentPut", {opponentPut(QJsonArray{6, 4}, false, "PUT")});
    client.advance(0ms);
    // Held means queued in the screen: the board has not seen either move, which is why its chain
    // is still empty.
    EXPECT_EQ(screen().held(), 2u);
    EXPECT_TRUE(chain().empty());
    untilPlaying();
    // Each held move waits for a turn switch of its own, so the second needs more frames after
    // untilPlaying.
    frames(3s);
    EXPECT_EQ(screen().held(), 0u);
    EXPECT_EQ(chain(), (std::vector<TileValue>{{6, 6}, {6, 4}}));
    EXPECT_TRUE(timer(0).isActive());
}

TEST_F(GameTest, AMalformedOpponentMoveIsLeftOutAndTheNextOnePlays)
{
    startMatch("WAIT");
    // A pip above 6, a put without a tile and a pull with nothing but a state. None of them may
    // block the queue, or the good {3, 3} behind them would never play.
    client.message("opponentPut", {opponentPut(QJsonArray{7, 1}, false, "WAIT")});
    client.message("opponentPut", {QJsonObject{{"leftSide", true}}});
    client.message("opponentPull", {QJsonObject{{"playerState", "WAIT"}}});
    client.message("opponentPut", {opponentPut(QJsonArray{3, 3}, false, "PUT")});
    client.advance(0ms);
    untilPlaying();
    frames(2s);
    EXPECT_EQ(screen().held(), 0u);
    EXPECT_EQ(chain(), (std::vector<TileValue>{{3, 3}}));
    EXPECT_TRUE(SLogs::getInstance().text().contains("opponentPut; the move is malformed"));
}

TEST_F(GameTest, AResumedTurnKeepsTheTimeItHasLeft)
{
    struct Case {
        QJsonValue used;
        double left;
    };
    // Time used against time left, in milliseconds of a 45000 turn: 20000 used leaves 25000. A
    // missing value counts as nothing used, and a value at or beyond the whole turn gives the full
    // time again instead of zero or less.
    const Case cases[] = {{0, 45000}, {QJsonValue(), 45000}, {45000, 45000}, {60000, 45000}, {20000, 25000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used.toDouble());
        QJsonObject data{{"seed", 5}, {"player_state", "PUT"},
            {"table", QJsonArray{QJsonArray{6, 6}, QJsonArray{6, 1}}},
            {"hand", QJsonArray{QJsonArray{1, 1}, QJsonArray{2, 3}}}, {"opponentHandSize", 5},
            {"pulledIndexes", QJsonArray{0, 1}}};
        // The null case leaves the key out altogether, so it tests a saved match without a timer.
        if (!c.used.isNull())
            data.insert("timer", c.used);
        loginWithGame(
            {{"id", 60}, {"bet", 100}, {"players", QJsonArray{player(self, "Me"), player(rival, "R")}},
                {"player_state", "PUT"}, {"data", data}});
        // progress() is the share of the turn still left, so it falls as time runs.
        EXPECT_NEAR(timer(0).progress(), c.left / GroupGame::turnTime, 1e-9);
        EXPECT_TRUE(timer(0).isActive());
        untilPlaying();
        EXPECT_EQ(chain(), (std::vector<TileValue>{{6, 6}, {6, 1}}));
        // The board's first turn switch named the same side: its time still runs down.
        EXPECT_LT(timer(0).progress(), c.left / GroupGame::turnTime);
        // untilPlaying takes at most 6s for the opening and 1s after it, so a loss of 8000 is
        // never reached unless the time ran wrongly. A restarted timer would fail the check above
        // in the 25000 case only if it rose past the starting share.
        EXPECT_GT(timer(0).progress(), (c.left - 8000) / GroupGame::turnTime);
    }
}

TEST_F(GameTest, AMalformedSavedMatchIsNotRebuilt)
{
    // One fault each: a pip of 9, an opponent's hand of 40 when a double-six set has 28 tiles, and
    // a negative index among the pulled tiles.
    const QJsonObject bad[] = {
        {{"table", QJsonArray{QJsonArray{6, 9}}}, {"hand", QJsonArray{}}, {"opponentHandSize", 1}},
        {{"table", QJsonArray{}}, {"hand", QJsonArray{}}, {"opponentHandSize", 40}},
        {{"table", QJsonArray{}}, {"hand", QJsonArray{}}, {"opponentHandSize", 2},
            {"pulledIndexes", QJsonArray{-1}}},
    };
    for (const QJsonObject& data : bad) {
        loginWithGame(
            {{"id", 60}, {"players", QJsonArray{player(self, "Me"), player(rival, "R")}}, {"data", data}});
        EXPECT_FALSE(timer(0).isActive());
        EXPECT_FALSE(timer(1).isActive());
    }
}

TEST_F(GameTest, AResultPlaysItsSoundAndEndsTheBoardUnlessItIsPaused)
{
    struct Case {
        int own;
        int other;
        const char* sound;
    };
    // The pop-up's own sound is its own business.
    CC::getInstance().GroupGameResult = PopUpClass::of<KeptResult>();
    // The player's status comes first: 1 against 0 plays "duce", 0 against 1 plays "loose", and
    // equal statuses of 1 play neither.
    for (const Case& c : {Case{1, 0, "duce"}, Case{0, 1, "loose"}, Case{1, 1, nullptr}}) {
        startMatch("PUT");
        untilPlaying();
        clips().clear();
        // The clock has moved on since the last round, so its count serves as a fresh notice
        // number.
        gameResult(int(client.clock().now().count()), 31, row(rival, c.other, 0), row(self, c.own, 0));
        EXPECT_EQ(clips().contains("duce"), c.sound && QString(c.sound) == "duce");
        EXPECT_EQ(clips().contains("loose"), c.sound && QString(c.sound) == "loose");
        EXPECT_FALSE(timer(0).visible());
        SPopUps::getInstance().removeAll();
    }
    startMatch("PUT");
    // With the board paused, the result leaves the match alone and the player's timer goes on.
    board().pause();
    gameResult(999, 31, row(rival, 1, 0), row(self, 0, 0));
    EXPECT_TRUE(timer(0).isActive());
}

TEST_F(GameTest, ALostLinkLeavesTheMatchForTheLobby)
{
    startMatch("WAIT");
    SGlobal::getInstance().setState(SGlobal::GAME);
    // Leaves an opponent's move waiting in the opening, so the link is lost with play still
    // pending.
    client.message("opponentPut", {opponentPut(QJsonArray{6, 6}, false, "PUT")});
    client.advance(0ms);
    client.socket().hangUp();
    client.advance(0ms);
    EXPECT_EQ(SGlobal::getInstance().state(), SGlobal::LOBBY);
    EXPECT_EQ(screen().frameRate(), GroupGame::idleFrameRate);
    EXPECT_TRUE(board().paused());
}

TEST_F(GameTest, AJoinedTableShowsNoTilesOfTheLastMatch)
{
    startMatch("PUT");
    untilPlaying();
    // The screen reacts to the answered call, so the request has to go out before its reply can be
    // given.
    link().call("joinTable", {12});
    client.reply(client.last("joinTable"), 12);
    client.advance(0ms);
    board::Snapshot seen;
    // snapshot() returns false here, so the last match's tiles cannot be read from the board any
    // more.
    EXPECT_FALSE(board().snapshot(seen));
    EXPECT_FALSE(timer(0).visible());
}

TEST_F(GameTest, TimersRunOnlyInATwoPlayerMatch)
{
    startMatch("PUT");
    // Side 2 belongs to neither player: no timer starts, and the player's running one is hidden.
    screen().startTimer(2, GroupTimer::fullTime);
    EXPECT_FALSE(timer(0).visible());
    EXPECT_FALSE(timer(1).visible());
    // In a single game even a valid side gets no timer.
    game().setSingle(true);
    screen().startTimer(0, GroupTimer::fullTime);
    EXPECT_FALSE(timer(0).visible());
}
