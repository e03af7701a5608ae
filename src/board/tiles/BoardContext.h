#pragma once

#include "board/Random.h"
#include "board/chain/Chain.h"
#include "board/tiles/TileLists.h"

#include <deque>

class Clock;
class TweenSet;

namespace board {

class BoardArt;
class BoardHost;
class DomGhost;
class Node;
struct FixedSprites;
struct Metrics;
class World;

/// Modes of the board, as the host picks them with `reset`.
enum GameType { matchGame = 0, lotteryGame = 1, singleGame = 2 };

/// What the parts of the engine share while a deal runs: the sprites, the world, the
/// chain and the tiles, and the few flags of a turn that several parts read. It owns
/// only the flags; the engine owns everything it points to, and each part keeps the
/// state that is its alone.
struct BoardContext {
    Clock& clock;
    TweenSet& tweens;
    BoardHost* host; // may be null: the board then reports to nobody
    World& world;
    const BoardArt& art;
    const Metrics& metrics;
    Node& root;
    FixedSprites& sprites;
    DomGhost& ghost;
    Chain& chain;
    TileLists& tiles;

    Random random{0};
    int gameType = matchGame;
    bool isMyTurn = false;
    /// I must draw before I place.
    bool isPulling = false;
    /// My dealt hand holds a double, which must open the chain.
    bool hasDouble = false;
    /// The values of my next draws, front first.
    std::deque<TileValue> pullingResult;
    /// The boneyard is still being counted as it falls.
    bool waitingPot = false;
    int potCounter = 0;
    /// No tile has been shown or laid on the chain in this deal.
    bool waitingTable = true;
    /// The hand tile under the finger.
    Dom* dragged = nullptr;

    /// My hand's slots move right in the single game, to make room for its panel.
    double shiftX() const { return gameType == singleGame ? singleShiftX : 0; }
    static constexpr double singleShiftX = 36; // units
};

} // namespace board
