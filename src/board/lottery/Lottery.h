#pragma once

#include "board/input/TowerTouch.h"
#include "board/tiles/TileLists.h"
#include "platform/Clock.h"

#include <QString>

#include <deque>
#include <optional>
#include <vector>

namespace board {

class Dom;
class Engine;
class LotteryPanel;
struct BoardContext;

/// The lottery: a tower of face-down tiles and a counter ball, built from the five
/// towers in turn, that the player knocks about; each tile let go of turns up with the
/// next of the values the host handed over, and the doubles found give the gain shown
/// on the result panel. It owns the tower's pieces while they stand, the values still
/// to reveal, the doubles, the free flag, the end timer and what the panel shows; the
/// host keeps the balance and pays, and the engine owns the world and the sprites.
class Lottery : public TowerTouch {
public:
    static constexpr int price = 100; // chips for a paid play
    static constexpr int towerCount = 5;
    /// The gain for 0 to 7 doubles found, in chips.
    static constexpr int gains[] = {100, 125, 200, 400, 800, 1600, 3000, 5000};
    static constexpr int keyRedeal = 221;

    Lottery(Engine& engine, BoardContext& board, LotteryPanel& panel);
    ~Lottery() override;
    Lottery(const Lottery&) = delete;
    Lottery& operator=(const Lottery&) = delete;

    /// Builds the next tower on a board the engine has just cleared, and opens the first
    /// panel after a start or a close.
    void deal();
    /// 0: the next play is paid; any other value: it is free.
    void setFree(int free);
    /// The values of the current tower, front first.
    void values(const std::vector<TileValue>& values);
    /// Deals the tower again while every value is in and none is revealed.
    void keyDown(int keyCode);
    /// The panel's play and close buttons.
    void play();
    void close();
    /// The board is paused: no end timer may open a panel over an empty board, and the
    /// next opening starts with the first panel again.
    void pause();
    /// The board was cleared: the pieces are gone.
    void forget();

    /// A panel is up: the board takes no touches.
    bool waitingEnd() const { return waitingEnd_; }
    bool waitingData() const { return waitingData_; }
    int doubles() const { return doubles_; }
    int freeThrow() const { return freeThrow_; }
    int currentPrice() const { return freeThrow_ == 0 ? price : 0; }
    Dom* counter() const { return counter_; }
    Dom* draggedPiece() const { return dragged2_; }
    bool endPending() const;

    // Touches of tower pieces.
    bool take(Dom& piece, QPointF finger) override;
    void move(QPointF finger) override;
    void release(bool reveal) override;

private:
    int nextTower();
    void build(int tower);
    void reveal(Dom& piece);
    void showCounter(int number);
    void checkPin();
    void openFirst();
    void end();
    QString winTitle(int doubles) const;
    QString hostText(const QString& key, const QString& fallback) const;

    Engine& engine_;
    BoardContext& board_;
    LotteryPanel& panel_;
    /// None before the first values of the run.
    std::optional<std::deque<TileValue>> pending_;
    bool waitingData_ = true;
    int doubles_ = 0;
    int freeThrow_ = 0;
    bool waitingFirst_ = true;
    bool waitingEnd_ = false;
    // Counts the hand-overs of values, so that values handed over during the play's
    // call are not lost to the new tower built after it.
    int arrivals_ = 0;
    Clock::Handle endTimer_ = 0;
    Dom* counter_ = nullptr;
    Dom* dragged2_ = nullptr;
};

} // namespace board
