#include "ShellFixture.h"

#include "core/popups/SPopUps.h"
#include "core/popups/SPopUpsSmall.h"
#include "services/match/SGame.h"

#include <QJsonObject>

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
    /// many pop-ups and toasts came.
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
    /// Whether it brings a pop-up or a toast; a notice without one is acknowledged
    /// as it arrives.
    bool shows;
    std::function<QJsonArray(qint32 id)> params;
};

QJsonObject resultRow(double uid, int status, double money)
{
    return {{"id", uid}, {"name", "P"}, {"avatarUrl", ""}, {"socialId", ""}, {"status", status},
        {"money", money}, {"points", 0}, {"vip", false}, {"elo", 1200}};
}

const Kind kinds[] = {
    {"match result", "gameResult", true,
        [](qint32 id) {
            return QJsonArray{id, 0, 555, resultRow(9, 0, -100), resultRow(7, 2, 100)};
        }},
    {"single game result", "singleGameResult", false,
        [](qint32 id) {
            return QJsonArray{id, 200, 1200, 1, 100};
        }},
    {"tournament win", "tournamentWin", true,
        [](qint32 id) {
            return QJsonArray{id, 4, "Cup", 0, 3000, 500, 1, 12};
        }},
    {"tournament finished", "tournamentFinished", true,
        [](qint32 id) {
            return QJsonArray{id, 4, "Cup", 5, 12};
        }},
    {"achievement", "newAchievement", true,
        [](qint32 id) {
            return QJsonArray{
                id, "firstWin", R"({"en_US":"First win?I won!?Share"})", "http://127.0.0.1:8180/a.png"};
        }},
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
            EXPECT_EQ(shell.closeEverything(), kind.shows ? 1 : 0);
            shell.client.message(kind.method, kind.params(id));
            EXPECT_EQ(shell.closeEverything(), 0);
            EXPECT_EQ(shell.acknowledged(id), 1);
        }
    }
}

} // namespace
