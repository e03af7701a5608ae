#include "screens/game/GroupGame.h"

#include "board/Engine.h"
#include "core/AppHost.h"
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/logs/SLogs.h"
#include "core/popups/SPopUpsSmall.h"
#include "core/records/SLobby.h"
#include "core/sounds/SSounds.h"
#include "screens/game/MovePayload.h"
#include "services/economy/SProducts.h"
#include "services/match/SGame.h"
#include "services/match/SLottery.h"
#include "services/match/SSingleGame.h"

// The single game against the house and the lottery, between the board and the server.

namespace {

using namespace payload;

constexpr int chipsTab = 0;

void play(const char* clip) { SSounds::getInstance().play(QString::fromLatin1(clip)); }

void noted(const QString& what)
{
    SLogs::getInstance().add(QStringLiteral("GroupGame; ") + what);
    SLogs::getInstance().log(QStringLiteral("GroupGame; ") + what, LogLevel::WARN);
}

UserInfoKobb& self() { return SLobby::getInstance().userInfo(); }

bool inMode(bool (SGame::*flag)() const)
{
    return SGlobal::getInstance().state() == SGlobal::GAME && (SGame::getInstance().*flag)();
}

} // namespace

// The single game.

void GroupGame::onClickButtonOkSingle(int bet)
{
    SPopUpsSmall::getInstance().removeAll();
    SPopUpsSmall2::getInstance().removeAll();
    if (bet != 0 && self().money() < bet) {
        onClickButtonCancelSingle();
        SProducts::getInstance().showShop(chipsTab);
        return;
    }
    // A replay bets nothing: the game runs on the server already.
    if (bet != 0)
        link().call(QStringLiteral("startSingleGame"), QJsonArray{bet});
}

void GroupGame::onClickButtonCancelSingle()
{
    if (dominoApp_)
        dominoApp_->pause();
    SGlobal::getInstance().setState(SGlobal::LOBBY);
    hub_.app().showCrossPromo();
}

void GroupGame::closeSingle()
{
    if (dominoApp_)
        dominoApp_->singleCancel();
    else
        onClickButtonCancelSingle();
}

void GroupGame::onStartSingleGame(const SocketEvent& reply)
{
    if (reply.error) {
        // Without a hand the board would wait for ever, with no way out but the link.
        if (inMode(&SGame::single))
            closeSingle();
        return;
    }
    stopTimers();
    if (!reply.result)
        return;
    const QJsonValue& result = *reply.result;
    const qint32 bet = toInt32(field(result, "bet"));
    if (bet > 0) {
        self().setMoney(self().money() - bet);
        SSounds::getInstance().playMinusMoney();
    }
    const QJsonValue data = field(result, "data");
    const auto hand = move::tiles(field(data, "hand"));
    const auto queue = move::tiles(field(data, "pulledTiles"));
    if (!hand || !queue) {
        noted(QStringLiteral("startSingleGame; a tile is malformed"));
        return;
    }
    if (dominoApp_) {
        dominoApp_->singleHand(*hand);
        dominoApp_->single(*queue);
    }
}

void GroupGame::onSingleGameResult(const SocketEvent& message)
{
    singleResult_ = toInt32(message.param(3));
    if (dominoApp_ && !dominoApp_->paused())
        dominoApp_->finishSingle(singleResult_, toInt32(message.param(4)));
}

void GroupGame::updatePoints(int score)
{
    SSingleGame& game = SSingleGame::getInstance();
    game.setPoints(score);
    // One step a report, however far the score has run past it.
    if (game.pointsToWin() > 0 && game.points() >= game.pointsToWin() && !game.acPoints().empty())
        game.setPointsToWin(game.getNextPointsToWin());
}

void GroupGame::onSingleOver(int /*counter*/)
{
    // The server's verdict decides the sound, not what is left in the boneyard.
    play(singleResult_ != 0 ? "win" : "loose");
}

// The lottery.

void GroupGame::onClickButtonOkLottery(int price)
{
    if (self().money() < price) {
        onClickButtonCancelLottery();
        SProducts::getInstance().showShop(chipsTab);
        return;
    }
    SLottery::getInstance().setMoney(0);
    if (price != 0)
        self().setMoney(self().money() - price);
    // The prize shows once the tower has been turned up.
    setChipsDelay(true);
    link().call(price == 0 ? QStringLiteral("playFreeLottery") : QStringLiteral("playLottery"));
    play("startGame");
    SSounds::getInstance().setDisableOnce(true);
}

void GroupGame::onClickButtonCancelLottery()
{
    SGlobal::getInstance().setState(SGlobal::LOBBY);
    setFrameRate(idleFrameRate);
    if (dominoApp_)
        dominoApp_->pause();
    // A tower left before its end shows its prize nowhere: the count follows again.
    setChipsDelay(false);
    hub_.app().showCrossPromo();
}

void GroupGame::closeLottery()
{
    if (dominoApp_)
        dominoApp_->lotteryCancel();
    else
        onClickButtonCancelLottery();
}

void GroupGame::onPlayLottery(const SocketEvent& reply, bool free)
{
    if (!reply.isReply())
        return;
    if (reply.error) {
        // The lottery's state has given the price back; the count shows it at once.
        setChipsDelay(false);
        if (inMode(&SGame::lottery))
            closeLottery();
        return;
    }
    const QJsonValue result = reply.result.value_or(QJsonValue());
    if (dominoApp_) {
        if (const auto tiles = move::tiles(field(result, "tiles")))
            dominoApp_->lottery(*tiles);
        else
            noted(QStringLiteral("playLottery; a tile is malformed"));
        dominoApp_->lotteryFree(toInt32(field(result, "free")));
    }
    if (free)
        play("startGame");
    else if (toInt32(field(result, "money")) > 0)
        play("plusmoney");
}

void GroupGame::onLotteryOver(int doubles)
{
    setChipsDelay(false);
    if (doubles == 0) {
        play("loose");
        SSounds::getInstance().playMinusMoney();
    } else {
        play("win");
        SSounds::getInstance().playPlusMoney();
    }
}
