/*
 * Follows a match through SGame: seating at the start, resuming after a login, whose turn it is,
 * the result pop-up, surrender, and the single game. Server messages and replies go in through the
 * fixture, and the tests read back game(), the shown pop-up or the calls sent. Seats are numbered
 * 0 and 1, and a turn position of -1 means that nobody is to move.
 */
#include "MatchFixture.h"

#include "core/logs/SLogs.h"
#include "core/records/SLobby.h"
#include "services/match/SSingleGame.h"

TEST_F(MatchTest, StartStoresTheMatchWithThePlayerInTheSeatTheServerGives)
{
    // The rival is listed first, so the own player gets seat 1 and userInfo() has to be the second
    // seat's player.
    startGame(31, {player(rival, "Rival", true), player(self, "Me")});
    EXPECT_EQ(game().id(), 31);
    EXPECT_EQ(game().bet(), 500);
    EXPECT_EQ(game().seed(), 1234);
    EXPECT_EQ(game().dominoState(), "PUT");
    EXPECT_EQ(game().tiles().size(), 2);
    EXPECT_EQ(game().thisUserInfoPosition(), 1);
    EXPECT_EQ(game().opponentPosition(), 0);
    EXPECT_EQ(game().userInfo(), game().userInfo1());
    EXPECT_EQ(game().userInfoOpponent()->name(), "Rival");
    EXPECT_TRUE(game().userInfoOpponent()->vip());
    // A start names nobody to move, even though its state is "PUT"; the turn is set separately.
    EXPECT_EQ(game().turnPosition(), -1);
    EXPECT_FALSE(game().single());
    EXPECT_EQ(chat().opponentUid(), rival);
}

TEST_F(MatchTest, ALonePlayerSitsAtTheFirstSeatWithoutAnOpponent)
{
    startGame(32, {player(self, "Me")});
    EXPECT_EQ(game().thisUserInfoPosition(), 0);
    EXPECT_EQ(game().userInfo(), game().userInfo0());
    EXPECT_EQ(game().userInfo1(), nullptr);
    EXPECT_EQ(game().userInfoOpponent(), nullptr);
    // With no opponent the chat is left with uid 0.
    EXPECT_EQ(chat().opponentUid(), 0);
}

TEST_F(MatchTest, AResumedMatchKnowsWhoIsToMove)
{
    struct Case {
        QJsonValue state;
        bool selfTurn;
    };
    // Only "WAIT" gives the turn to the opponent. Any other state here, or none at all, means the
    // own player is to move.
    for (const Case& c :
        {Case{"WAIT", false}, Case{"PUT", true}, Case{"PULL", true}, Case{QJsonValue(), true}}) {
        QJsonObject running{{"id", 50}, {"bet", 100},
            {"players", QJsonArray{player(self, "Me"), player(rival, "R")}}, {"data", QJsonObject{}}};
        // A null state leaves the key out altogether, which stands for a reply that does not
        // mention it.
        if (!c.state.isNull())
            running.insert("player_state", c.state);
        loginWithGame(running);
        EXPECT_EQ(game().id(), 50);
        EXPECT_FALSE(game().single());
        EXPECT_EQ(game().selfTurn(), c.selfTurn) << c.state.toString().toStdString();
        // The own player is listed first, so seat 0 is the own turn and seat 1 the rival's.
        EXPECT_EQ(game().turnPosition(), c.selfTurn ? 0 : 1);
    }
}

TEST_F(MatchTest, AResumedGameWithoutPlayersIsTheSingleGame)
{
    loginWithGame({{"id", 0}, {"bet", 100}, {"data", QJsonObject{}}});
    EXPECT_TRUE(game().single());
    // The same object as the lobby's player, not a copy, so a change of balance or name shows in
    // both.
    EXPECT_EQ(game().userInfo0(), SLobby::getInstance().userInfoShared());
    EXPECT_EQ(game().userInfo1(), nullptr);
    EXPECT_EQ(game().userInfoOpponent(), nullptr);
}

TEST_F(MatchTest, ALoginWithoutAGameKeepsTheLastMatchAndEndsTheLottery)
{
    startGame(31);
    // Set by hand so that the login has something to end.
    game().setLottery(true);
    link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
    // This reply carries no game, unlike loginWithGame(), so the match from before must survive
    // the new login.
    client.acceptLogin(self);
    client.advance(0ms);
    EXPECT_EQ(game().id(), 31);
    EXPECT_EQ(game().userInfoOpponent()->name(), "Rival");
    EXPECT_FALSE(game().lottery());
}

TEST_F(MatchTest, NamingAPlayerToMoveThatIsNotSeatedIsAProgrammingError)
{
    startGame(31);
    game().setTurnPositionUID(rival);
    EXPECT_EQ(game().turnPosition(), 1);
    EXPECT_FALSE(game().selfTurn());
    // Caught by hand rather than with EXPECT_THROW so that the text, which names the uid, can be
    // checked too.
    try {
        game().setTurnPositionUID(55);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "SGame.turnPositionUID; uid : 55");
    }
    // Uid 0 is not an unknown player but the way to say that nobody is to move, so it must not
    // throw.
    game().setTurnPositionUID(0);
    EXPECT_EQ(game().turnPosition(), -1);
}

TEST_F(MatchTest, TheResultPopUpComesOnceForEachNotice)
{
    // The higher status wins whatever the values are: 2 against 1 and 5 against -1 are both a win,
    // 0 against 1 is lost, and equal ones give "duce".
    struct Case {
        int own;
        int other;
        const char* status;
    };
    // Raised before each send, because a notice number that was already handled shows no pop-up.
    int notice = 100;
    for (const Case& c : {Case{2, 1, "win"}, Case{5, -1, "win"}, Case{0, 1, "lost"}, Case{1, 1, "duce"}}) {
        // Clears the pop-up of the previous case and gives it a second to go, so shownResult()
        // finds the new one.
        SPopUps::getInstance().removeAll();
        client.advance(1s);
        // The own row is sent second, so it has to be found by its uid and not by its place.
        gameResult(++notice, 31, row(rival, c.other, -100), row(self, c.own, 100, 12));
        KeptResult* shown = shownResult();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->result.status, c.status);
        EXPECT_EQ(shown->result.self.player->uid(), self);
        EXPECT_EQ(shown->result.self.money, 100);
        EXPECT_EQ(shown->result.self.points, 12);
        EXPECT_EQ(shown->result.opponent.player->uid(), rival);
        EXPECT_EQ(shown->result.gameId, 31);
    }
    // Repeats the last number, 104, with other rows. The number alone decides, so the one pop-up
    // on show stays the only one.
    gameResult(notice, 31, row(rival, 0, 0), row(self, 1, 0));
    EXPECT_EQ(SPopUps::getInstance().length(), 1);
}

TEST_F(MatchTest, WithNeitherRowThePlayersTheSecondIsTaken)
{
    // Neither 3 nor 4 is the logged-in uid 7. Row 4 counts as the own one, and its status 0
    // against 1 makes the match lost.
    gameResult(7, 31, row(3, 1, 10), row(4, 0, -10));
    ASSERT_NE(shownResult(), nullptr);
    EXPECT_EQ(shownResult()->result.self.player->uid(), 4);
    EXPECT_EQ(shownResult()->result.status, "lost");
}

TEST_F(MatchTest, OnlyTheCurrentMatchsResultClearsThePlayerToMove)
{
    startGame(31);
    game().setTurnPositionUID(self);
    // Match 99 is not the one being played, so the own turn at seat 0 must stay; the same rows for
    // match 31 clear it.
    gameResult(1, 99, row(rival, 1, 0), row(self, 0, 0));
    EXPECT_EQ(game().turnPosition(), 0);
    gameResult(2, 31, row(rival, 1, 0), row(self, 0, 0));
    EXPECT_EQ(game().turnPosition(), -1);
}

TEST_F(MatchTest, TheDiagnosticsOfALostLinkDescribeTheMatch)
{
    startGame(31);
    SGlobal::getInstance().setState(SGlobal::GAME);
    // The rival is to move, which is why the log below has selfTurn false and gives the rival's
    // name.
    game().setTurnPositionUID(rival);
    // Losing the link is what fills in the log; it is read only after the queued work has run.
    client.socket().hangUp();
    client.advance(0ms);
    const QJsonObject log = SLogs::getInstance().closeLog();
    EXPECT_EQ(log.value("globalState"), "GAME");
    EXPECT_EQ(log.value("gameState"), "Standart");
    EXPECT_EQ(log.value("gameId"), 31);
    EXPECT_EQ(log.value("selfTurn"), false);
    EXPECT_EQ(log.value("turnUserName"), "Rival");
}

TEST_F(MatchTest, ASurrenderReplyLeadsToTheLobbyEvenWhenRefused)
{
    for (bool refuse : {false, true}) {
        // Set again in each round, since the first one ends in the lobby and would make the second
        // pass without proof.
        SGlobal::getInstance().setState(SGlobal::GAME);
        link().call("surrender");
        if (refuse)
            client.refuse(client.last("surrender"), 500);
        else
            client.reply(client.last("surrender"), true);
        client.advance(0ms);
        EXPECT_EQ(SGlobal::getInstance().state(), SGlobal::LOBBY);
    }
}

TEST_F(MatchTest, TheOfferToContinueASingleGameEndsItWhenDeclined)
{
    // The first two numbers are the bet and the points to reach, as the accepted offer in the next
    // test shows.
    client.message("letsContinueSingleGame", {200, 30, 900});
    client.advance(0ms);
    auto* box = dynamic_cast<MessageBox*>(SPopUps::getInstance().selectedItemObject());
    ASSERT_NE(box, nullptr);
    // Escape counts as declining: the server is told to finish the game, and no request to
    // continue goes out.
    box->key(MessageBox::escapeKey);
    EXPECT_EQ(client.count("finishSingleGame"), 1);
    EXPECT_EQ(client.count("continueSingleGame"), 0);
}

TEST_F(MatchTest, TheSingleGamesScoreStartsAfreshAndTakesTheTargetItIsOffered)
{
    SSingleGame& single = SSingleGame::getInstance();
    client.message("setSingleGame",
        {QJsonObject{{"bet", 100}, {"winPoints", QJsonArray{20, 40}}, {"multipliers", QJsonArray{1, 2}}}});
    client.advance(0ms);
    // Values a fresh game must not keep. After the start the points are 0 and the target is 20,
    // the first of winPoints.
    single.setPoints(35);
    single.setPointsToWin(40);
    link().call("startSingleGame", QJsonArray{100});
    client.reply(client.last("startSingleGame"), QJsonObject{{"data", QJsonObject{{"seed", 7}}}});
    client.advance(0ms);
    EXPECT_EQ(single.points(), 0);
    EXPECT_EQ(single.pointsToWin(), 20);

    client.message("letsContinueSingleGame", {200, 30, 900});
    client.advance(0ms);
    auto* box = dynamic_cast<MessageBox*>(SPopUps::getInstance().selectedItemObject());
    ASSERT_NE(box, nullptr);
    // Set after the offer has arrived, so the final check shows that accepting resets the points.
    single.setPoints(25);
    box->key(MessageBox::enterKey);
    // Bet and target are taken from the offer on accepting, before the server has replied.
    EXPECT_EQ(game().bet(), 200);
    EXPECT_EQ(single.pointsToWin(), 30);
    client.reply(client.last("continueSingleGame"), true);
    client.advance(0ms);
    EXPECT_EQ(single.points(), 0);
}
