#include "ShellFixture.h"

#include "core/popups/SPopUps.h"
#include "core/popups/SPopUpsSmall.h"
#include "screens/game/GroupGame.h"
#include "services/match/SGame.h"

#include <QJsonObject>

#include <array>
#include <functional>

namespace {

/// A whole client past its login, in the lobby, in a two-player match or in the
/// lottery, to which the server sends its numbered notices.
class NoticeClient : public ShellClient {
public:
    static constexpr double self = 7;
    static constexpr double rival = 9;

    enum Place { lobby, match, miniGame };

    void enter(Place place)
    {
        startAsGuest();
        client.acceptLogin(self);
        client.advance(1s);
        if (place == match) {
            const QJsonObject player{{"id", self}, {"name", "Me"}, {"avatarUrl", ""}, {"socialId", ""}};
            const QJsonObject opponent{{"id", rival}, {"name", "Rival"}, {"avatarUrl", ""}, {"socialId", ""}};
            client.message("startGame",
                {QJsonObject{{"id", 31}, {"bet", 100}, {"players", QJsonArray{player, opponent}},
                    {"data",
                        QJsonObject{{"hand", QJsonArray{QJsonArray{1, 2}}}, {"first", QJsonArray{}},
                            {"seed", 1}, {"playerState", "WAIT"}}}}});
            SGlobal::getInstance().setState(SGlobal::GAME);
        } else if (place == miniGame) {
            client.app().showLottery();
        }
        client.advance(1s);
        ASSERT_EQ(SGlobal::getInstance().state(), place == lobby ? SGlobal::LOBBY : SGlobal::GAME);
        ASSERT_EQ(SGame::getInstance().lottery(), place == miniGame);
    }

    /// Closes whatever the notices put on screen, as a player would, and tells how
    /// many pop-ups, toasts and notes of the game screen came.
    int closeEverything()
    {
        int shown = 0;
        for (int turn = 0; turn < 20; ++turn) {
            client.advance(1s);
            if (const auto popUp = SPopUps::getInstance().selectedItem()) {
                ++shown;
                SPopUps::getInstance().remove(popUp.get(), true);
            } else if (const auto toast = SPopUpsSmall::getInstance().selectedItem()) {
                ++shown;
                SPopUpsSmall::getInstance().remove(toast.get(), true);
            } else if (PopUp* note = GroupGame::getInstance().groupPopUpsSmall()) {
                ++shown;
                note->close();
            }
        }
        return shown;
    }
    int acknowledged(qint32 id) const
    {
        int n = 0;
        for (const SentCall& call : client.sent())
            n += call.method == "notificationReceived" && call.params == QJsonArray{id};
        return n;
    }
};

struct Kind {
    const char* name;
    const char* method;
    /// How many pop-ups, toasts or notes it brings in the lobby, in a match and in the
    /// lottery; a notice without one is acknowledged as it arrives.
    std::array<int, 3> shows;
    std::function<QJsonArray(qint32 id)> params;
};

QJsonObject resultRow(double uid, int status, double money)
{
    return {{"id", uid}, {"name", "P"}, {"avatarUrl", ""}, {"socialId", ""}, {"status", status},
        {"money", money}, {"points", 0}, {"vip", false}, {"elo", 1200}};
}

const Kind kinds[] = {
    {"match result", "gameResult", {1, 1, 1},
        [](qint32 id) {
            return QJsonArray{id, 0, 555, resultRow(9, 0, -100), resultRow(7, 2, 100)};
        }},
    {"single game result", "singleGameResult", {0, 0, 0},
        [](qint32 id) {
            return QJsonArray{id, 200, 1200, 1, 100};
        }},
    {"tournament win", "tournamentWin", {1, 1, 1},
        [](qint32 id) {
            return QJsonArray{id, 4, "Cup", 0, 3000, 500, 1, 12};
        }},
    {"tournament finished", "tournamentFinished", {1, 1, 1},
        [](qint32 id) {
            return QJsonArray{id, 4, "Cup", 5, 12};
        }},
    {"achievement", "newAchievement", {1, 1, 1},
        [](qint32 id) {
            return QJsonArray{
                id, "firstWin", R"({"en_US":"First win?I won!?Share"})", "http://127.0.0.1:8180/a.png"};
        }},
    // A purchase is announced in a message box wherever the player is.
    {"chips purchased", "chipsPurchased", {1, 1, 1},
        [](qint32 id) {
            return QJsonArray{id, 0, 0, 0, 0, R"({"en_US":"18,000 chips"})"};
        }},
    {"VIP purchased", "vipPurchased", {1, 1, 1},
        [](qint32 id) {
            return QJsonArray{id, 0, 0, 0, 0, R"({"en_US":"VIP for 7 days"})"};
        }},
    // Gifts are pop-ups in the lobby and notes on the game screen elsewhere.
    {"gift received", "giftReceived", {1, 1, 1},
        [](qint32 id) {
            return QJsonArray{id, 0, 9, "Rival", "", 0, 0, "Rose", "http://127.0.0.1/rose.png"};
        }},
    {"gift presented", "giftPresented", {1, 1, 1},
        [](qint32 id) {
            return QJsonArray{id, 0, 0, 0, 0, "Rose", "http://127.0.0.1/rose.png", 9, "Rival", ""};
        }},
    // The ladder shows over a two-player match too, but never over a mini-game.
    {"visit bonus", "visitBonus", {1, 1, 0},
        [](qint32 id) {
            return QJsonArray{id, 0, 2, QJsonArray{100, 200, 300}, QJsonArray{1, 1, 2}, 0, 0, 0};
        }},
    {"VIP bonus", "vipBonus", {1, 0, 0},
        [](qint32 id) {
            return QJsonArray{id, 0, 3, 1};
        }},
    {"registration bonus", "registrationBonus", {0, 0, 0}, [](qint32 id) { return QJsonArray{id}; }},
    {"first game played", "firstGamePlayed", {0, 0, 0}, [](qint32 id) { return QJsonArray{id}; }},
    {"first game played today", "firstGamePlayedToday", {0, 0, 0}, [](qint32 id) { return QJsonArray{id}; }},
};

TEST(Notifications, EachNoticeShowsAtMostOnceAndIsAcknowledgedOnceWherever)
{
    const std::pair<NoticeClient::Place, const char*> places[] = {
        {NoticeClient::lobby, "lobby"}, {NoticeClient::match, "match"}, {NoticeClient::miniGame, "lottery"}};
    for (const Kind& kind : kinds) {
        for (const auto& [place, where] : places) {
            SCOPED_TRACE(testing::Message() << kind.name << " in the " << where);
            NoticeClient shell;
            shell.enter(place);
            constexpr qint32 id = 4711;
            shell.client.clearSent();
            // The server sends again what it has not heard acknowledged.
            shell.client.message(kind.method, kind.params(id));
            shell.client.message(kind.method, kind.params(id));
            EXPECT_EQ(shell.closeEverything(), kind.shows[std::size_t(place)]);
            shell.client.message(kind.method, kind.params(id));
            EXPECT_EQ(shell.closeEverything(), 0);
            EXPECT_EQ(shell.acknowledged(id), 1);
        }
    }
}

} // namespace
