#pragma once

#include "board/single/SavedSingle.h"
#include "board/single/SinglePanel.h"
#include "platform/Clock.h"

#include <QObject>

#include <deque>
#include <optional>
#include <vector>

namespace board {

class Camera;
class Dom;
class Engine;
class Hints;
class Laying;
class Match;
class Preview;
class TouchInput;
struct BoardContext;

/// The single game against the house, between the host's calls: its deal, the stake
/// panel and the result panel with their taps, my hand and the queue of its refills,
/// the score of my placements, the end and its timer, and the replay of a running
/// game. It owns the stakes and gains, the selected stake's copy of the option, the
/// score, the queue and the outcome; the tiles, chain and turn flags are shared, and
/// the server's verdicts come through the host.
class Single : public QObject {
    Q_OBJECT
public:
    static constexpr int handSize = 4;
    static constexpr int stakeCount = SinglePanel::boxes;

    Single(Engine& engine, BoardContext& board, Laying& laying, Match& match, Camera& camera,
        Preview& preview, Hints& hints, TouchInput& input, SinglePanel& panel);

    /// Stake values for stakes 1, 2 and 3, and the multipliers whose last one gives each
    /// stake's gain.
    void setStakes(const std::vector<int>& values);
    void setMultipliers(const std::vector<double>& multipliers);

    /// A new deal, on a cleared board; the stake panel opens at the first of an
    /// opening.
    void deal();
    void hand(const std::vector<TileValue>& values);
    void queue(const std::vector<TileValue>& values);
    /// The play action; a replay plays without a tap and bets nothing.
    void play(bool tapped);
    void close();
    void finish(int result, int money);
    /// Rebuilds a running game right after its deal. Throws on a value outside 0 to 6
    /// before anything changes.
    void restore(const SavedSingle& saved);

    /// One of my tiles is on the chain: it scores and the hand is refilled.
    void placed(const Dom& tile);
    /// The server refused my last placement; taken tells whether its tile came back.
    void placedBack(bool taken);
    /// The board is paused: no panel and no end timer outlive it.
    void pause();

    /// A panel is up: my tiles cannot be taken.
    bool waitingEnd() const { return waitingEnd_; }
    bool waitingFirst() const { return waitingFirst_; }
    int points() const { return points_; }
    int currentStake() const { return currentStake_; }
    const std::vector<int>& stakes() const { return stakes_; }
    const std::vector<int>& gains() const { return gains_; }

private:
    void click(int box);
    void over(int box);
    void out(int box);
    void openStakes();
    void openResult();
    void setStake(int box);
    void refill();
    void dropSurplus(std::size_t keep);
    void layReplayed(Dom& tile, const SavedSingle::Placed& placed);
    SinglePanel::Face stakeBoxes() const;
    void report();

    Engine& engine_;
    BoardContext& board_;
    Laying& laying_;
    Match& match_;
    Camera& camera_;
    Preview& preview_;
    Hints& hints_;
    TouchInput& input_;
    SinglePanel& panel_;

    std::vector<int> stakes_{100, 500, 1000};
    std::vector<int> gains_{200, 1000, 25000};
    int currentStake_ = 1;
    std::optional<Clock::Ms> clickTime_;
    std::deque<TileValue> queue_;
    int points_ = 0;
    /// The points of my last placement, until the server has taken it or refused it.
    std::optional<int> lastPoints_;
    int result_ = 0;
    int money_ = 0;
    bool waitingFirst_ = true;
    bool waitingEnd_ = false;
    bool handShown_ = false;
    Clock::Handle endTimer_ = 0;
};

} // namespace board
