#pragma once

#include "GameFixture.h"
#include "services/economy/SProducts.h"
#include "services/match/SLottery.h"
#include "services/match/SSingleGame.h"

/// A shop that only counts how often one was opened.
class CountedShop : public PopUp {
public:
    CountedShop() { ++made; }
    QString view() const override { return QStringLiteral("none.qml"); }
    static inline int made = 0;
};

/// The game screen with the single game's table known and a way into each mini-game
/// as the lobby's entries open them.
class MiniGameTest : public GameTest {
protected:
    static constexpr int startMoney = 1000;

    void SetUp() override
    {
        GameTest::SetUp();
        CountedShop::made = 0;
        CC::getInstance().GroupShop = PopUpClass::of<CountedShop>();
        SProducts::getInstance();
        SLottery::getInstance();
        SSingleGame::getInstance();
        client.message("setSingleGame", {stakeEntry(100), stakeEntry(500), stakeEntry(1000)});
        setMoney(startMoney);
        client.advance(0ms);
    }

    static QJsonObject stakeEntry(int bet)
    {
        return {{"bet", bet}, {"winPoints", QJsonArray{50, 100, 200, 400}},
            {"multipliers", QJsonArray{1, 2, 5, 10}}};
    }
    static void setMoney(int chips) { SLobby::getInstance().userInfo().setMoney(chips); }
    static int money() { return SLobby::getInstance().userInfo().money(); }
    static SGlobal& global() { return SGlobal::getInstance(); }
    SSingleGame& single() { return SSingleGame::getInstance(); }

    /// Opens the single game as the lobby's entry does, after a close of whatever ran.
    void openSingle()
    {
        board().pause();
        global().setState(SGlobal::GAME);
        game().setSingle(true);
        game().setLottery(true);
        board().singleConfig({100, 500, 1000});
        board().singleConfig2({1, 2, 5, 10});
        board().reset(2, 0);
    }
    /// Opens the lottery likewise; free tells whether its next play is free.
    void openLottery(int free = 0)
    {
        board().pause();
        global().setState(SGlobal::GAME);
        game().setSingle(false);
        game().setLottery(true);
        board().lotteryFree(free);
        board().reset(1, 0);
    }
    static QJsonArray tiles(std::initializer_list<std::pair<int, int>> values)
    {
        QJsonArray out;
        for (const auto& [a, b] : values)
            out.push_back(QJsonArray{a, b});
        return out;
    }
    /// Plays the stake panel's first stake and answers with a hand.
    void playSingle()
    {
        openSingle();
        board().singlePanel()->play();
        client.advance(0ms);
        client.reply(client.last("startSingleGame"),
            QJsonObject{{"bet", 100},
                {"data",
                    QJsonObject{{"hand", tiles({{1, 2}, {3, 4}, {5, 6}, {0, 0}})},
                        {"pulledTiles", tiles({{2, 2}, {1, 1}})}, {"seed", 5}}}});
        client.advance(0ms);
    }
};
