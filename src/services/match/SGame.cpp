/*
 * Keeps the state of the current match in step with the server's messages and passes it on through
 * signals. A started or resumed match fills the seats, the stake and the seed, and in most paths
 * names who moves. Seats and mover change through setters that end in derive(), which works out
 * the turn again, so the own seat number has to be stored before the seats are touched. A
 * two-player result clears the mover and queues its pop-up. The same fields feed the diagnostics
 * added at login and on closing.
 */
#include "services/match/SGame.h"

#include "core/global/SGlobal.h"
#include "core/link/SSocketHTTP.h"
#include "core/logs/SLogs.h"
#include "core/popups/SNotifications.h"
#include "core/popups/SPopUps.h"
#include "core/records/SLobby.h"
#include "core/registry/CC.h"
#include "core/sounds/SSounds.h"
#include "core/texts/Placeholders.h"
#include "core/texts/SLocals.h"
#include "services/match/GameResult.h"
#include "services/match/SChat.h"
#include "services/match/SSingleGame.h"

#include <stdexcept>

namespace {

using namespace payload;

/// The handlers that must find nothing stored before them run right after the link's.
constexpr int justBelowLink = Priority::Highest - 1;

double ownUid() { return SLobby::getInstance().userInfo().uid(); }

} // namespace

SGame::SGame(Hub& hub)
    : hub_(hub)
{
    SSocketHTTP& server = link();
    // Ties a member function to an event name. The handler pointer is copied into the stored
    // callback, because this helper and its arguments are gone by the time a message arrives.
    const auto on
        = [this, &server](const char* name, void (SGame::*handler)(const SocketEvent&), int priority) {
              server.addEventListener(
                  QString::fromLatin1(name), this,
                  [this, handler](const SocketEvent& e) { (this->*handler)(e); }, priority);
          };
    on("auth", &SGame::onAuth, justBelowLink);
    server.addEventListener(
        QStringLiteral("close"), this,
        [this](const SocketEvent&) { addDiagnostics(SLogs::getInstance().closeLog()); }, justBelowLink);
    on("startGame", &SGame::onStartGame, Priority::Highest);
    on("startSingleGame", &SGame::onStartSingleGame, Priority::Highest);
    // A tournament match starts like any other; the client reads nothing of this one.
    server.addEventListener(
        QStringLiteral("startTournamentGame"), this, [](const SocketEvent&) {}, Priority::Highest);
    on("gameResult", &SGame::onGameResult, Priority::Highest);
    on("singleGameResult", &SGame::onSingleGameResult, Priority::Highest);
    on("letsContinueSingleGame", &SGame::onLetsContinueSingleGame, Priority::Highest);
    on("continueSingleGame", &SGame::onContinueSingleGame, Priority::Highest);
    server.addEventListener(
        QStringLiteral("finishSingleGame"), this, [](const SocketEvent&) {}, Priority::Highest);
    on("notification", &SGame::onNotification, Priority::Default);
    // Leaving a match goes back to the lobby whatever the server answers.
    server.addEventListener(QStringLiteral("surrender"), this,
        [](const SocketEvent&) { SGlobal::getInstance().setState(SGlobal::LOBBY); });
    derive();
}

// Looks the id up in the two seats and stores the seat's own object, since derive() compares
// pointers and not ids. While a seat is empty an unknown id is ignored and the mover stays as it
// was; it throws once both are filled.
void SGame::setTurnPositionUID(double uid)
{
    if (uid == 0) {
        setTurnUserInfo(nullptr);
        return;
    }
    if (userInfo0_ && userInfo0_->uid() == uid)
        setTurnUserInfo(userInfo0_);
    else if (userInfo1_ && userInfo1_->uid() == uid)
        setTurnUserInfo(userInfo1_);
    else if (userInfo0_ && userInfo1_)
        throw std::invalid_argument("SGame.turnPositionUID; uid : " + numberText(uid).toStdString());
}

// The comparison is by pointer, so a fresh object for the same player counts as a change and
// restarts the turn through derive(). Seating the object that is already there sends no signal.
void SGame::setUserInfo0(Player v)
{
    if (v == userInfo0_)
        return;
    userInfo0_ = std::move(v);
    derive();
}

void SGame::setUserInfo1(Player v)
{
    if (v == userInfo1_)
        return;
    userInfo1_ = std::move(v);
    derive();
}

// Naming the player who is already to move returns early: no signal goes out and turns_ keeps its
// value. A turn that must count as new has to pass through nobody first, as newOwnTurn() does.
void SGame::setTurnUserInfo(Player v)
{
    if (v == turnUserInfo_)
        return;
    turnUserInfo_ = std::move(v);
    derive();
}

void SGame::derive()
{
    // The null checks matter: in a single game seat 1 is empty, and without them a missing mover
    // would equal that empty seat and give position 1.
    if (turnUserInfo_ && turnUserInfo_ == userInfo0_)
        turnPosition_ = 0;
    else if (turnUserInfo_ && turnUserInfo_ == userInfo1_)
        turnPosition_ = 1;
    else
        turnPosition_ = -1;
    // The own seat is 0 or 1, so the -1 of a missing mover never counts as the player's turn. With
    // the own seat 1, a mover in seat 1 gives true and a mover in seat 0 gives false.
    selfTurn_ = turnPosition_ == thisUserInfoPosition_;
    // Every recalculation restarts the count and signals, even when the position comes out the
    // same. Changing a seat therefore has this effect too.
    turns_ = 0;
    emit turnChanged();
}

void SGame::newOwnTurn()
{
    setTurnPositionUID(0);
    if (userInfo_)
        setTurnPositionUID(userInfo_->uid());
}

// Makes new player objects on each call, so a mover left from an earlier match matches neither
// seat and the turn falls to nobody until a caller names one.
void SGame::setPlayers(const QJsonValue& p0, const QJsonValue& p1)
{
    const auto make = [](const QJsonValue& p) {
        auto player = UserInfoKobb::getNew(p);
        player->setVip(truthy(field(p, "vip")));
        return player;
    };
    Player first = make(p0);
    const bool p0IsSelf = toReal(field(p0, "id")) == ownUid();
    // With two players, the one whose id is not the own id becomes the opponent. If p0 has id 7
    // and the player is 9, p1 is taken as the player and the own seat is 1.
    if (p1.isObject()) {
        Player second = make(p1);
        thisUserInfoPosition_ = p0IsSelf ? 0 : 1;
        userInfo_ = p0IsSelf ? first : second;
        userInfoOpponent_ = p0IsSelf ? second : first;
        setUserInfo1(std::move(second));
    } else {
        // Without a second player p0 is taken as the player, whatever its id.
        thisUserInfoPosition_ = 0;
        userInfo_ = first;
        userInfoOpponent_ = nullptr;
        setUserInfo1(nullptr);
    }
    opponentPosition_ = 1 - thisUserInfoPosition_;
    // The seats are set after the own position because derive() reads it. Moving the pointer is
    // fine here: userInfo_ or userInfoOpponent_ already holds its own share of the same object.
    setUserInfo0(std::move(first));
    emit playersChanged();
}

// A refused start changes nothing, so whatever match was stored before stays.
void SGame::onStartGame(const SocketEvent& message)
{
    if (message.error)
        return;
    const QJsonValue game = message.param(0);
    setSingle(false);
    setLottery(false);
    id_ = toInt32(field(game, "id"));
    bet_ = toReal(field(game, "bet"));
    const QJsonValue players = field(game, "players");
    setPlayers(at(players, 0), at(players, 1));
    // Must follow setPlayers(), which works out the opponent. The chat gets 0 when there is none.
    SChat::getInstance().setOpponentUid(userInfoOpponent_ ? userInfoOpponent_->uid() : 0);
    setTurnPositionUID(0);
    turns_ = 0;
    const QJsonValue data = field(game, "data");
    tiles_ = field(data, "hand").toArray();
    first_ = field(data, "first").toArray();
    seed_ = toInt32(field(data, "seed"));
    dominoState_ = toText(field(data, "playerState"));
    emit matchChanged();
    SSounds::getInstance().play(QStringLiteral("startGame"));
}

// Restores a running match from the login reply. A reply without a game object leaves the stored
// match alone, yet the lottery mode is switched off and the diagnostics are added in either case.
void SGame::onAuth(const SocketEvent& reply)
{
    setLottery(false);
    const QJsonValue game = reply.result ? field(*reply.result, "game") : QJsonValue();
    if (!reply.error && game.isObject()) {
        id_ = toInt32(field(game, "id"));
        bet_ = toReal(field(game, "bet"));
        // The mode is told by the shape of the data: a game without a "players" field is a single
        // game.
        setSingle(!has(game, "players"));
        if (single_) {
            // The lobby's own record is seated rather than a copy, so later changes to that record
            // show in the match as well.
            const Player& self = SLobby::getInstance().userInfoShared();
            thisUserInfoPosition_ = 0;
            opponentPosition_ = 1;
            userInfo_ = self;
            userInfoOpponent_ = nullptr;
            setUserInfo1(nullptr);
            setUserInfo0(self);
            emit playersChanged();
        } else {
            const QJsonValue players = field(game, "players");
            setPlayers(at(players, 0), at(players, 1));
            // Any state other than "WAIT" gives the move to the player. If the chosen side has no
            // player object, the id passed on is 0 and nobody is to move.
            const bool opponentsTurn = toText(field(game, "player_state")) == QLatin1String("WAIT");
            const Player& mover = opponentsTurn ? userInfoOpponent_ : userInfo_;
            setTurnPositionUID(mover ? mover->uid() : 0);
        }
        emit matchChanged();
    }
    // Added after the match is stored, so that the log describes the resumed match and not the one
    // before it.
    addDiagnostics(SLogs::getInstance().authLog());
}

void SGame::onStartSingleGame(const SocketEvent& reply)
{
    if (reply.error)
        return;
    setSingle(true);
    setLottery(false);
    // A new single game counts from nothing towards its first step.
    SSingleGame& singleGame = SSingleGame::getInstance();
    singleGame.setPoints(0);
    // The first step of the table is the first goal; with no steps loaded yet the goal is 0.
    singleGame.setPointsToWin(singleGame.acPoints().empty() ? 0 : singleGame.acPoints().front()->points);
    // The stake is taken from the parameters of the request this reply answers. Without a request
    // attached it is 0.
    bet_ = reply.call ? toReal(at(reply.call->params, 0)) : 0;
    turns_ = 0;
    thisUserInfoPosition_ = 0;
    opponentPosition_ = 1;
    setUserInfo1(nullptr);
    setUserInfo0(SLobby::getInstance().userInfoShared());
    // Has to be set before newOwnTurn(), which gives the move to userInfo_.
    userInfo_ = userInfo0_;
    userInfoOpponent_ = nullptr;
    emit playersChanged();
    newOwnTurn();
    SSounds::getInstance().play(QStringLiteral("startGame"));
    seed_ = toInt32(field(field(reply.result.value_or(QJsonValue()), "data"), "seed"));
    // Sent last, so that listeners read the new stake and the new seed together.
    emit matchChanged();
}

// Asks whether to play on for the offered stake or take the money. The message carries the stake,
// the points to reach and the prize, in that order; an error leads back to the lobby.
void SGame::onLetsContinueSingleGame(const SocketEvent& message)
{
    if (message.error) {
        SGlobal::getInstance().setState(SGlobal::LOBBY);
        return;
    }
    const SLocals& texts = SLocals::getInstance();
    const qint32 stake = toInt32(message.param(0));
    const qint32 winPoints = toInt32(message.param(1));
    const double prize = toReal(message.param(2));
    QString text = texts.text("popUpLetsContinueSingleGame");
    text = fillPlaceholders(text,
        {{QStringLiteral("_bet"), QString::number(stake)},
            {QStringLiteral("_betChips"), texts.suffix(QStringLiteral("chip"), stake)},
            {QStringLiteral("_winPoints"), QString::number(winPoints)},
            {QStringLiteral("_points"), texts.suffix(QStringLiteral("point"), winPoints)},
            {QStringLiteral("_prize"), numberText(prize)},
            {QStringLiteral("_prizeChips"), texts.suffix(QStringLiteral("chip"), prize)}});
    DialogOptions options;
    options.title = texts.text("popUpLetsContinueSingleGameTitle");
    options.labelOk = texts.text("buttonPlay");
    options.labelCancel = texts.text("buttonTakeMoney");
    options.imageLeft = QStringLiteral("MCIconQuestion");
    // Stake and goal are captured by value, since the answer comes after this function has
    // returned. They are stored before the request goes out because onContinueSingleGame() sets
    // neither of them.
    options.onOk = [this, stake, winPoints] {
        setBet(stake);
        SSingleGame::getInstance().setPointsToWin(winPoints);
        link().call(QStringLiteral("continueSingleGame"));
    };
    options.onCancel = [] { link().call(QStringLiteral("finishSingleGame")); };
    SPopUps::getInstance().dialog(PopUpClass::of<GroupPopUpPlain>(), text, std::move(options));
}

void SGame::onContinueSingleGame(const SocketEvent& reply)
{
    if (reply.error)
        return;
    // The board's running total comes back with the next placement.
    SSingleGame::getInstance().setPoints(0);
    turns_ = 0;
    newOwnTurn();
}

// Nothing below happens when show() returns false, so such a result neither clears the mover nor
// queues a pop-up.
void SGame::onGameResult(const SocketEvent& message)
{
    const qint32 notificationId = toInt32(message.param(0));
    if (!SNotifications::getInstance().show(notificationId))
        return;
    // A result may belong to another match than the stored one. With id_ 12, a result for match 11
    // still gets its pop-up but leaves the turn alone.
    if (toInt32(message.param(2)) == id_)
        setTurnPositionUID(0);
    const PopUpClass& cls = CC::getInstance().GroupGameResult;
    if (!cls)
        return;
    // A registered class that is not a GameResultPopUp gives null here, and the result is then
    // dropped without a pop-up.
    auto popUp = std::dynamic_pointer_cast<GameResultPopUp>(cls.make());
    if (!popUp)
        return;
    popUp->fill(GameResult::read(message.params, ownUid()));
    SPopUps::getInstance().push(popUp);
}

void SGame::onSingleGameResult(const SocketEvent& message)
{
    SNotifications& notifications = SNotifications::getInstance();
    const qint32 notificationId = toInt32(message.param(0));
    // No pop-up is queued here, so the notification is confirmed straight away.
    if (notifications.show(notificationId))
        notifications.confirm(notificationId);
}

void SGame::onNotification(const SocketEvent& message)
{
    // The end of a tournament stops the turn only for a player who has entered it; others may be
    // in the middle of an unrelated match.
    if (toText(message.param(0)) == QLatin1String("tournament finished")
        && SLobby::getInstance().tournamentEntered())
        setTurnPositionUID(0);
}

void SGame::addDiagnostics(QJsonObject& log) const
{
    const bool inGame = SGlobal::getInstance().state() == SGlobal::GAME;
    log.insert("globalState", inGame ? "GAME" : "LOBBY");
    if (!inGame)
        return;
    log.insert("gameState", single_ ? "Single" : "Standart");
    log.insert("gameId", id_);
    // Without a mover the three turn fields are left out of the log entirely.
    if (turnUserInfo_) {
        log.insert("selfTurn", selfTurn_);
        log.insert("turnUserId", turnUserInfo_->uid());
        log.insert("turnUserName", turnUserInfo_->name());
    }
    log.insert("turns", turns_);
}
