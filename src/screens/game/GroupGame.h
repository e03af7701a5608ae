#pragma once

#include "board/BoardHost.h"
#include "core/Hub.h"
#include "platform/Observable.h"
#include "screens/game/GroupSingleGameProgress.h"
#include "services/match/GroupTimer.h"

#include <QJsonValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <memory>

class GiftNote;
class PopUp;
class SGame;
struct SocketEvent;

namespace board {
class Engine;
}

/// The game screen: it owns the board and stands between it and the server. It turns
/// the server's match messages into calls on the board, sends the draws, placements
/// and surrender that the board reports, holds the opponent's moves back until the
/// board has finished animating, and runs the two turn timers. It also relays the single
/// game and the lottery between the board and the server: their stakes and prices, the
/// chips taken off at once, the replies and their sounds. The match itself is SGame's,
/// the single game's score SSingleGame's, the lottery's state SLottery's; the looks are
/// GroupGame.qml's. Made once, it stays subscribed for the run.
class GroupGame : public QObject, public board::BoardHost {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* dominoEngine READ dominoEngine CONSTANT)
    Q_PROPERTY(GroupTimer* groupTimer0 READ groupTimer0 CONSTANT)
    Q_PROPERTY(GroupTimer* groupTimer1 READ groupTimer1 CONSTANT)
    Q_PROPERTY(GroupSingleGameProgress* groupSingleGameProgress READ groupSingleGameProgress CONSTANT)
    Q_PROPERTY(SGame* game READ game CONSTANT)
    Q_PROPERTY(int labelChipsNumber READ labelChipsNumber NOTIFY labelChipsNumberChanged)
    Q_PROPERTY(int frameRate READ frameRate NOTIFY frameRateChanged)
    Q_PROPERTY(PopUp* groupPopUpsSmall READ groupPopUpsSmall NOTIFY groupPopUpsSmallChanged)
    Q_MOC_INCLUDE("services/match/SGame.h")
    Q_MOC_INCLUDE("core/popups/PopUp.h")
    TESSELO_SERVICE(GroupGame)
public:
    static constexpr double turnTime = 45000;
    static constexpr int matchFrameRate = 40;
    static constexpr int idleFrameRate = 30;
    static constexpr int ownTimer = 0;
    static constexpr int opponentTimer = 1;

    explicit GroupGame(Hub& hub);
    ~GroupGame() override;

    /// Subscribes to the server, once.
    void initialize();

    QObject* dominoEngine() const;
    board::Engine& engine() const { return *engine_; }
    /// The board once it has set itself up, else null: every board call waits for it.
    board::Engine* dominoApp() const { return dominoApp_; }
    GroupTimer* groupTimer0() { return &timer0_; }
    GroupTimer* groupTimer1() { return &timer1_; }
    GroupSingleGameProgress* groupSingleGameProgress() { return &progress_; }
    SGame* game() const;
    /// The own chips as shown: held while the chip count waits for the board.
    int labelChipsNumber() const { return chipsShown_; }
    void setChipsDelay(bool hold);
    int frameRate() const { return frameRate_; }
    void setFrameRate(int fps) { assign(frameRate_, fps, this, &GroupGame::frameRateChanged); }
    /// The note layer's one gift note, or null.
    PopUp* groupPopUpsSmall() const;
    /// Takes the note away, without closing it.
    void emptyPopUpsSmall();

    /// The opponent's moves still held for the board.
    std::size_t held() const { return arQueue_.size(); }

    /// Shows and starts one side's timer and stops the other; any other side stops
    /// both. remaining is in ms, GroupTimer::fullTime for the whole turn.
    void startTimer(int which, qint32 remaining);
    void stopTimers();

    // What the board reports.
    void setDominoApp(board::Engine* engine) override;
    void surrender() override;
    void onTransition() override;
    void startTimer(int which) override;
    void animationsAreDone() override;
    void pullDomino(int boneyardIndex) override;
    void putDomino(const board::Placement& placement) override;
    void onHint() override;
    void updatePoints(int score) override;
    void onClickButtonOkSingle(int bet) override;
    void onClickButtonCancelSingle() override;
    void onSingleOver(int counter) override;
    void onClickButtonOkLottery(int price) override;
    void onLotteryOver(int doubles) override;
    void onClickButtonCancelLottery() override;
    QRectF viewport() const override;
    QString text(const QString& key) const override;

    // Taps of the screen.
    Q_INVOKABLE void onClickShop();
    Q_INVOKABLE void onClickVIP();
    Q_INVOKABLE void onClickOpponent();
    Q_INVOKABLE void onClickSelf();

signals:
    void labelChipsNumberChanged();
    void frameRateChanged();
    void groupPopUpsSmallChanged();

private:
    void onStartGame(const SocketEvent& message);
    void onAuth(const SocketEvent& reply);
    void onPull(const SocketEvent& reply);
    void onPut(const SocketEvent& reply);
    void onJoinTable(const SocketEvent& reply);
    void onGameResult(const SocketEvent& message);
    void onClose();
    /// A gift notice that no pop-up has shown: a note in place of every gift shown.
    void onGiftReceived(const SocketEvent& message);
    void onGiftPresented(const SocketEvent& message);
    void showGiftNote(qint32 id, std::shared_ptr<GiftNote> note);
    void onStartSingleGame(const SocketEvent& reply);
    void onSingleGameResult(const SocketEvent& message);
    void onPlayLottery(const SocketEvent& reply, bool free);
    /// A mini-game whose start the server refused closes as its close button closes it.
    void closeSingle();
    void closeLottery();
    void restoreGameData(const QJsonValue& data);
    /// Holds an opponent's move; runs one at once when the board is not busy.
    void callAfterAnimationsComplete(void (GroupGame::*action)(const QJsonValue&), const QJsonValue& move);
    void callNextFunctionFromQueue();
    void opponentPull(const QJsonValue& move);
    void opponentPut(const QJsonValue& move);
    /// The timer of the side that the state names.
    void startTimerFor(const QString& playerState, qint32 remaining = GroupTimer::fullTime);
    void followChips();

    struct Held {
        void (GroupGame::*func)(const QJsonValue&);
        QJsonValue move;
    };

    Hub& hub_;
    GroupTimer timer0_;
    GroupTimer timer1_;
    GroupSingleGameProgress progress_;
    std::unique_ptr<board::Engine> engine_;
    board::Engine* dominoApp_ = nullptr;
    std::deque<Held> arQueue_;
    std::shared_ptr<GiftNote> note_;
    int chipsShown_ = 0;
    bool chipsDelay_ = false;
    int frameRate_ = idleFrameRate;
    /// The outcome of the last single game, 0 for a loss, for the sound at its end.
    int singleResult_ = 0;
    /// The side whose resumed turn runs on its remaining time: the board's first turn
    /// switch after a resume names it again and must not restart its timer.
    int resumedSide_ = -1;
    bool runningMove_ = false;
    bool nextMoveDue_ = false;
    bool initialized_ = false;
};

/// QML's way to the running game screen.
class Game : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(GroupGame* screen READ screen CONSTANT)
public:
    using QObject::QObject;
    GroupGame* screen() const { return &GroupGame::getInstance(); }
};
