/*
 * Stands between the match server and the domino board, and runs the two turn timers. Server
 * messages registered in initialize() are checked for form and handed to the board; the board's
 * reports go back out as calls such as pull and put. The player's own replies act at once, while
 * the opponent's moves pass through arQueue_ and wait for the board's animations. Starting,
 * joining or restoring a match clears that queue and resumedSide_, so nothing of an earlier match
 * leaks in. The board may be absent, hence the checks of dominoApp_.
 */
#include "screens/game/GroupGame.h"

#include "board/Engine.h"
#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/logs/SLogs.h"
#include "core/records/SLobby.h"
#include "core/sounds/SSounds.h"
#include "core/texts/SLocals.h"
#include "screens/game/MovePayload.h"
#include "services/economy/SProducts.h"
#include "services/match/SGame.h"

namespace {

using namespace payload;

void add(const QString& line) { SLogs::getInstance().add(line); }

/// A move or a start that the board cannot take is noted and left out.
void refused(const QString& what)
{
    add(QStringLiteral("GroupGame; ") + what);
    SLogs::getInstance().log(QStringLiteral("GroupGame; ") + what, LogLevel::WARN);
}

// PULL and PUT mean the player is to move; any other text, an empty one included, counts as the
// opponent's turn.
bool ownTurn(const QString& playerState)
{
    return playerState == QLatin1String("PULL") || playerState == QLatin1String("PUT");
}

constexpr int chipsTab = 0;
constexpr int vipTab = 1;

} // namespace

GroupGame::GroupGame(Hub& hub)
    : hub_(hub)
    , timer0_(hub.clock())
    , timer1_(hub.clock())
    , engine_(std::make_unique<board::Engine>(hub.clock(), this, hub.platform().dataDir()))
{
    followChips();
    connect(&SLobby::getInstance().userInfo(), &UserInfoKobb::moneyChanged, this, [this] { followChips(); });
}

GroupGame::~GroupGame()
{
    // The board reports to its host while it goes.
    dominoApp_ = nullptr;
    engine_.reset();
}

QObject* GroupGame::dominoEngine() const { return engine_.get(); }

SGame* GroupGame::game() const { return &SGame::getInstance(); }

void GroupGame::initialize()
{
    // A repeated call would register the listeners again, and each message would be handled twice.
    if (std::exchange(initialized_, true))
        return;
    add(QStringLiteral("GroupGame.onInitialize()"));
    progress_.attach();
    SSocketHTTP& server = link();
    const auto on = [this, &server](const char* name, void (GroupGame::*handler)(const SocketEvent&),
                        int priority = Priority::Default) {
        server.addEventListener(
            QString::fromLatin1(name), this, [this, handler](const SocketEvent& e) { (this->*handler)(e); },
            priority);
    };
    on("auth", &GroupGame::onAuth);
    server.addEventListener(QStringLiteral("close"), this, [this](const SocketEvent&) { onClose(); });
    on("pull", &GroupGame::onPull);
    // Unlike the player's own pull above, this one is queued: the board may still be animating an
    // earlier move.
    server.addEventListener(QStringLiteral("opponentPull"), this,
        [this](const SocketEvent& e) { callAfterAnimationsComplete(&GroupGame::opponentPull, e.param(0)); });
    on("put", &GroupGame::onPut);
    server.addEventListener(QStringLiteral("opponentPut"), this,
        [this](const SocketEvent& e) { callAfterAnimationsComplete(&GroupGame::opponentPut, e.param(0)); });
    on("giftReceived", &GroupGame::onGiftReceived);
    on("giftPresented", &GroupGame::onGiftPresented);
    on("startGame", &GroupGame::onStartGame);
    on("joinTable", &GroupGame::onJoinTable);
    on("gameResult", &GroupGame::onGameResult, Priority::Highest);
    on("singleGameResult", &GroupGame::onSingleGameResult, Priority::Highest);
    on("startSingleGame", &GroupGame::onStartSingleGame);
    server.addEventListener(
        QStringLiteral("playLottery"), this, [this](const SocketEvent& e) { onPlayLottery(e, false); });
    server.addEventListener(
        QStringLiteral("playFreeLottery"), this, [this](const SocketEvent& e) { onPlayLottery(e, true); });
    add(QStringLiteral("GroupGame.onInitialize() end"));
}

void GroupGame::setDominoApp(board::Engine* engine) { dominoApp_ = engine; }

// Only the size is scaled, not the position: a width of 800 at scale 1.5 gives 1200, while x and y
// pass through unchanged.
QRectF GroupGame::viewport() const
{
    const SGlobal& global = SGlobal::getInstance();
    return {global.x(), global.y(), global.width() * global.scale(), global.height() * global.scale()};
}

QString GroupGame::text(const QString& key) const { return SLocals::getInstance().text(key); }

void GroupGame::followChips()
{
    // While held, the label keeps its old number although the account has moved on.
    if (chipsDelay_)
        return;
    assign(chipsShown_, SLobby::getInstance().userInfo().money(), this, &GroupGame::labelChipsNumberChanged);
}

void GroupGame::setChipsDelay(bool hold)
{
    chipsDelay_ = hold;
    // On release this catches up: held at 500 while the account rises to 700, the label jumps to
    // 700 here. When the hold begins it changes nothing.
    followChips();
}

// The server's messages.

void GroupGame::onStartGame(const SocketEvent& message)
{
    if (message.error)
        return;
    const SGame& game = SGame::getInstance();
    setFrameRate(matchFrameRate);
    arQueue_.clear();
    resumedSide_ = -1;
    // Parsed before the board is touched, so a malformed hand leaves the board as it was, with
    // both timers stopped.
    const auto hand = move::tiles(QJsonValue(game.tiles()));
    if (!hand) {
        refused(QStringLiteral("startGame; a tile of the hand is malformed"));
        stopTimers();
        return;
    }
    if (dominoApp_) {
        dominoApp_->reset(0, game.seed());
        dominoApp_->tiles(*hand);
        dominoApp_->state(game.dominoState());
    }
    timer0_.setTime(turnTime);
    timer1_.setTime(turnTime);
    startTimerFor(game.dominoState());
}

void GroupGame::onJoinTable(const SocketEvent& reply)
{
    if (reply.error)
        return;
    // The screen shows while the table waits for its match: nothing of an earlier one.
    arQueue_.clear();
    resumedSide_ = -1;
    stopTimers();
    if (dominoApp_)
        dominoApp_->pause();
}

void GroupGame::onAuth(const SocketEvent& reply)
{
    // Comes before the error check, so a hold left over from before the connection was renewed
    // ends even if the login fails.
    setChipsDelay(false);
    if (reply.error)
        return;
    const QJsonValue game = reply.result ? field(*reply.result, "game") : QJsonValue();
    // Only a match against an opponent is restored from the reply. In single play, or when no
    // match with players came back, the timers are just stopped.
    if (game.isObject() && SGame::getInstance().single())
        stopTimers();
    else if (game.isObject() && has(game, "players"))
        restoreGameData(field(game, "data"));
    else
        stopTimers();
}

void GroupGame::restoreGameData(const QJsonValue& data)
{
    arQueue_.clear();
    resumedSide_ = -1;
    stopTimers();
    // The old timers and held moves are gone by now, so a malformed save leaves no turn running.
    const auto saved = move::savedMatch(data);
    if (!saved) {
        refused(QStringLiteral("auth; the saved match is malformed"));
        return;
    }
    if (dominoApp_) {
        dominoApp_->finish();
        dominoApp_->reset(0, saved->seed);
        dominoApp_->stored(*saved);
    }
    timer0_.setTime(turnTime);
    timer1_.setTime(turnTime);
    // The server sends the time already used. With a turn of 30, a value of 12 leaves 18, and 12.5
    // leaves 17, as the cast drops the fraction. A value that is missing, not a number, zero,
    // negative or at least a whole turn gives the full turn.
    const double used = toReal(field(data, "timer"));
    const bool usedIsTime = field(data, "timer").isDouble() && used > 0 && used < turnTime;
    const auto remaining = static_cast<qint32>(usedIsTime ? turnTime - used : turnTime);
    startTimerFor(saved->playerState, remaining);
    // The board names the side to move again once its opening is over; that turn has
    // no more time than the server said.
    resumedSide_ = ownTurn(saved->playerState) ? ownTimer : opponentTimer;
}

void GroupGame::onPull(const SocketEvent& reply)
{
    if (!reply.result || !dominoApp_)
        return;
    dominoApp_->state2(toText(field(*reply.result, "playerState")));
}

void GroupGame::onPut(const SocketEvent& reply)
{
    // The server turned the move down: the tile goes back and the running timer is left alone, as
    // the turn has not passed on.
    if (reply.error) {
        if (dominoApp_)
            dominoApp_->placeBack();
        return;
    }
    const QJsonValue result = reply.result.value_or(QJsonValue());
    const QString playerState = toText(field(result, "playerState"));
    if (dominoApp_) {
        dominoApp_->state2(playerState);
        // The opponent's hand comes only with some replies. If it is malformed it is noted and
        // skipped, and the move itself still stands.
        if (has(result, "opponentHand")) {
            if (const auto shown = move::tiles(field(result, "opponentHand")))
                dominoApp_->opponentHand(*shown);
            else
                refused(QStringLiteral("put; the opponent's hand is malformed"));
        }
    }
    if (SGame::getInstance().single())
        SSounds::getInstance().play(QStringLiteral("transition"));
    else
        startTimerFor(playerState);
}

void GroupGame::onGameResult(const SocketEvent& message)
{
    const double self = SLobby::getInstance().userInfo().uid();
    const QJsonValue rowA = message.param(3);
    const QJsonValue rowB = message.param(4);
    // The two rows come in either order, so the player's own is found by id; if the first does not
    // match, the second is taken as the player's. Own status 2 against 1 plays the first sound, 1
    // against 2 the other, and equal values play none.
    const bool ownIsA = toReal(field(rowA, "id")) == self;
    const qint32 own = toInt32(field(ownIsA ? rowA : rowB, "status"));
    const qint32 other = toInt32(field(ownIsA ? rowB : rowA, "status"));
    if (own > other)
        SSounds::getInstance().play(QStringLiteral("duce"));
    else if (own < other)
        SSounds::getInstance().play(QStringLiteral("loose"));
    // A board that is already paused is not finished again, and the timers are left as they are.
    if (dominoApp_ && !dominoApp_->paused()) {
        stopTimers();
        dominoApp_->finish();
    }
}

void GroupGame::onClose()
{
    if (dominoApp_) {
        dominoApp_->lotteryCancel();
        dominoApp_->singleCancel();
        return;
    }
    // Without a board nobody calls back: the screen still leaves for the lobby.
    onClickButtonCancelLottery();
    onClickButtonCancelSingle();
}

// The opponent's moves, held while the board animates.

void GroupGame::callAfterAnimationsComplete(
    void (GroupGame::*action)(const QJsonValue&), const QJsonValue& move)
{
    // Queued even when the board is idle, so a new move cannot overtake those already held.
    arQueue_.push_back({action, move});
    if (dominoApp_ && !dominoApp_->waiting())
        callNextFunctionFromQueue();
}

void GroupGame::animationsAreDone() { callNextFunctionFromQueue(); }

void GroupGame::callNextFunctionFromQueue()
{
    // The board ends a move's turn switch before the call that handed it the move has
    // returned: the next move waits until this one has done its own timer step.
    if (runningMove_) {
        nextMoveDue_ = true;
        return;
    }
    while (!arQueue_.empty()) {
        // Copied before the pop: a reference to the front would dangle, and the move itself may
        // lead to a change of the queue.
        const Held next = arQueue_.front();
        arQueue_.pop_front();
        runningMove_ = true;
        // Cleared before each move so that only a report made during this move counts. With two
        // moves held, if the first ends its turn switch inside put(), animationsAreDone() comes
        // back in here, sets the flag and returns, and the loop goes on to the second. If the
        // first is still animating, the flag stays false, the loop ends, and the later report
        // takes the second.
        nextMoveDue_ = false;
        (this->*next.func)(next.move);
        runningMove_ = false;
        if (!nextMoveDue_)
            break;
    }
}

void GroupGame::opponentPull(const QJsonValue& move)
{
    if (!field(move, "index").isDouble()) {
        refused(QStringLiteral("opponentPull; no index"));
        // Reached from inside the queue's loop, this only sets nextMoveDue_; the next move runs
        // after this one has returned.
        callNextFunctionFromQueue();
        return;
    }
    if (dominoApp_)
        dominoApp_->pull(toInt32(field(move, "index")), toText(field(move, "playerState")));
}

void GroupGame::opponentPut(const QJsonValue& move)
{
    const auto laid = move::opponentMove(move);
    if (!laid) {
        // Nothing is laid and no turn switch follows: the next held move goes now.
        refused(QStringLiteral("opponentPut; the move is malformed"));
        callNextFunctionFromQueue();
        return;
    }
    if (dominoApp_) {
        // An exception must not leave this method: it would skip the reset of runningMove_ in the
        // queue's loop, and the moves after it would stay held.
        try {
            dominoApp_->put(laid->tile, laid->leftSide, laid->playerState, laid->pulledTiles);
            if (laid->opponentHand)
                dominoApp_->opponentHand(*laid->opponentHand);
        } catch (const std::exception& e) {
            refused(QStringLiteral("opponentPut; ") + QString::fromUtf8(e.what()));
            callNextFunctionFromQueue();
            return;
        }
    }
    // Without a state the move does not say whose turn follows, so the timers stay as they are.
    if (!laid->playerState.isEmpty())
        startTimerFor(laid->playerState);
}

// Timers.

void GroupGame::startTimerFor(const QString& playerState, qint32 remaining)
{
    startTimer(ownTurn(playerState) ? ownTimer : opponentTimer, remaining);
}

void GroupGame::startTimer(int which)
{
    // The mark is used up by the first call, whichever side it names. After a restore with 18 left
    // on the player's timer, the first call for that side returns and leaves the 18 running; the
    // next one starts a full turn. If the other side is named, or the timer has already run out, a
    // full turn starts straight away.
    if (std::exchange(resumedSide_, -1) == which) {
        GroupTimer& resumed = which == ownTimer ? timer0_ : timer1_;
        if (resumed.isActive())
            return;
    }
    startTimer(which, GroupTimer::fullTime);
}

void GroupGame::startTimer(int which, qint32 remaining)
{
    const SGame& game = SGame::getInstance();
    // Single play and the lottery have no turn limit, so neither timer is touched.
    if (game.single() || game.lottery())
        return;
    // A side that is neither of the two gives null, and both timers are then stopped and hidden.
    GroupTimer* shown = which == ownTimer ? &timer0_ : which == opponentTimer ? &timer1_ : nullptr;
    // The other timer is stopped before the shown one starts, so the two do not run together.
    for (GroupTimer* timer : {&timer0_, &timer1_}) {
        if (timer == shown)
            continue;
        timer->setVisible(false);
        timer->stop();
    }
    if (shown) {
        shown->setVisible(true);
        shown->start(remaining);
    }
}

void GroupGame::stopTimers()
{
    for (GroupTimer* timer : {&timer0_, &timer1_}) {
        timer->stop();
        timer->setVisible(false);
    }
}

// What the board reports.

void GroupGame::pullDomino(int boneyardIndex)
{
    // Only asks: the board gets its new state from onPull() when the reply arrives.
    link().call(QStringLiteral("pull"), QJsonArray{boneyardIndex});
}

// An error in the reply makes onPut() have the tile placed back.
void GroupGame::putDomino(const board::Placement& p)
{
    link().call(
        QStringLiteral("put"), QJsonArray{p.leftValue, p.rightValue, p.toLeft, p.handIndex, QString()});
}

void GroupGame::surrender() { link().call(QStringLiteral("surrender")); }

void GroupGame::onTransition() { SSounds::getInstance().play(QStringLiteral("transition")); }

void GroupGame::onHint()
{
    // The board may hint while another screen is up or the connection is down; the sound is then
    // left out.
    if (SGlobal::getInstance().state() == SGlobal::GAME && link().connectedAndAuth())
        SSounds::getInstance().play(QStringLiteral("hint"));
}

// Taps.

void GroupGame::onClickShop()
{
    guarded(hub_.clock(), "GroupGame.onClickShop", [] { SProducts::getInstance().showShop(chipsTab); });
}

void GroupGame::onClickVIP()
{
    guarded(hub_.clock(), "GroupGame.onClickVIP", [] { SProducts::getInstance().showShop(vipTab); });
}

void GroupGame::onClickOpponent()
{
    guarded(hub_.clock(), "GroupGame.onClickOpponent", [] {
        SSounds::getInstance().play(QStringLiteral("click"));
        // Without an opponent the tap only clicks.
        if (const auto& opponent = SGame::getInstance().userInfoOpponent())
            SGlobal::getInstance().showUserInfo(opponent);
    });
}

void GroupGame::onClickSelf()
{
    guarded(hub_.clock(), "GroupGame.onClickSelf", [] {
        SSounds::getInstance().play(QStringLiteral("click"));
        SGlobal::getInstance().showUserInfo(SLobby::getInstance().userInfoShared());
    });
}
