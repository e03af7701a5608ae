/*
 * Sets up a logged-in client with the match services and builds the messages a match is made of. A
 * test starts a match with startGame() or resumes one with loginWithGame(), ends it with
 * gameResult(), and reads the state through game(), chat() and shownResult(). The helpers that
 * send a message finish with a zero-length advance, so work queued for the next turn of the clock
 * is done before the test looks.
 */
#pragma once

#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "services/match/GameResult.h"
#include "services/match/SChat.h"
#include "services/match/SGame.h"
#include "support/TestClient.h"

#include <QJsonArray>
#include <QJsonObject>

/// A result pop-up that only keeps what it was filled with.
class KeptResult : public GameResultPopUp {
public:
    QString view() const override { return QStringLiteral("none.qml"); }
    void fill(const GameResult& r) override { result = r; }
    GameResult result;
};

/// A client logged in as uid 7 with the match services made in their order.
class MatchTest : public ::testing::Test {
protected:
    static constexpr double self = 7;
    static constexpr double rival = 9;

    TestClient client;

    void SetUp() override
    {
        client.app().preinitialize();
        client.app().initialize();
        // Swaps in the recording pop-up before the services are made. shownResult() relies on it,
        // since it casts to this type.
        CC::getInstance().GroupGameResult = PopUpClass::of<KeptResult>();
        // The registry is a singleton, so its emoticons are put back to their usual set for each
        // test.
        CC::getInstance().resetSmiles();
        SGlobal::getInstance();
        SLobby::getInstance();
        SGame::getInstance();
        SChat::getInstance();
        // Comes after the services are created, so they are present when the login reply arrives.
        link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
        client.acceptLogin(self);
        client.advance(0ms);
    }

    SGame& game() { return SGame::getInstance(); }
    SChat& chat() { return SChat::getInstance(); }

    static QJsonObject player(double uid, const QString& name, bool vip = false)
    {
        return {{"id", uid}, {"name", name}, {"avatarUrl", ""}, {"socialId", ""}, {"vip", vip}};
    }
    static QJsonObject start(int id, const QJsonArray& players, const QString& state = QStringLiteral("PUT"))
    {
        return {{"id", id}, {"bet", 500}, {"players", players},
            {"data",
                QJsonObject{{"hand", QJsonArray{QJsonArray{1, 2}, QJsonArray{6, 6}}}, {"first", QJsonArray{}},
                    {"seed", 1234}, {"playerState", state}}}};
    }
    void startGame(int id = 31, QJsonArray players = {})
    {
        // By default the own player sits at seat 0 and the rival, a VIP, at seat 1; the order of
        // the array decides the seats.
        if (players.isEmpty())
            players = {player(self, "Me"), player(rival, "Rival", true)};
        client.message("startGame", {start(id, players)});
        client.advance(0ms);
    }
    static QJsonObject row(double uid, int status, double money, int points = 0)
    {
        // Every uid but the own one is named "Rival", so tests with other players should tell them
        // apart by uid.
        QJsonObject r = player(uid, uid == self ? "Me" : "Rival");
        r.insert("status", status);
        r.insert("money", money);
        r.insert("points", points);
        r.insert("elo", 1200);
        return r;
    }
    void gameResult(int notificationId, int gameId, const QJsonObject& a, const QJsonObject& b)
    {
        // The two rows go out in the order given, so a test can put the own player first or
        // second.
        client.message("gameResult", {notificationId, 0, gameId, a, b});
        client.advance(0ms);
    }
    /// A login reply that carries a running game.
    void loginWithGame(const QJsonObject& game)
    {
        link().connectAndAuth({}, QStringLiteral("127.0.0.1"), 8100);
        // Answers the auth call directly instead of using acceptLogin(), because the game has to
        // travel inside the reply.
        client.reply(client.last("auth"), QJsonObject{{"userId", self}, {"authToken", "t"}, {"game", game}});
        client.advance(0ms);
    }
    KeptResult* shownResult()
    {
        // Null when the selected pop-up is of another kind, so tests check it before use.
        return dynamic_cast<KeptResult*>(SPopUps::getInstance().selectedItemObject());
    }
};
