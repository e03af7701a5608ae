#pragma once

#include "board/match/Records.h"

#include <QString>

#include <deque>
#include <optional>
#include <random>
#include <variant>
#include <vector>

namespace board::test {

/// A small stand-in for the game server's referee: it deals 28 tiles from a seed, 7 to
/// each player and 14 to the boneyard, knows the legal moves, makes the opponent's
/// moves, sends the values of my draws ahead, and ends the match when a hand is empty
/// or neither player can move. Values are read along the chain from its left end.
class Referee {
public:
    struct Pull {
        int index;
        QString playerState;
    };
    struct Put {
        OpponentTile tile;
        bool left;
        QString playerState;
        std::optional<std::vector<TileValue>> pulledTiles;
    };
    using Message = std::variant<Pull, Put>;

    explicit Referee(unsigned seed);

    /// Whose turn opens the match: mine or the opponent's.
    bool iOpen() const { return iOpen_; }
    const std::vector<TileValue>& mine() const { return mine_; }
    int theirCount() const { return static_cast<int>(theirs_.size()); }
    int deckSize() const { return static_cast<int>(deck_.size()); }
    const std::deque<TileValue>& chain() const { return chain_; }
    bool over() const { return over_; }

    /// My state now: "PUT", "PULL", or "WAIT" for the opponent's turn.
    QString myState() const;
    /// The values the server sends with a "PULL": the tiles I will draw until one fits.
    std::vector<TileValue> presented() const { return {presented_.begin(), presented_.end()}; }

    /// A legal move of mine, chosen at random: my tile's index and the end.
    struct Move {
        int handIndex;
        bool left;
    };
    std::optional<Move> myMove();

    /// My draw of the boneyard tile with this index; the reply's player state.
    QString onMyPull(int index);
    /// My placement; the reply's player state. Records a fault when it is not legal.
    QString onMyPut(int leftValue, int rightValue, bool toLeft, int handIndex);
    /// My placement from this slot was refused: the tile goes to the end of my hand,
    /// and it is still my turn.
    void refuse(int handIndex);
    /// What the opponent does on its turn, each message with my state after it.
    std::vector<Message> opponentTurn();

    /// The match as the server would save it now, for a resume.
    SavedMatch saved(std::int32_t seed) const;
    /// Resumed matches drop the rule that a dealt double opens the chain.
    void resumed() { doubleRule_ = false; }

    std::vector<QString> faults;

private:
    bool fits(const TileValue& tile) const;
    bool canMove(const std::vector<TileValue>& hand, bool opening) const;
    /// Orients tile to the end and lays it.
    TileValue lay(TileValue tile, bool left);
    /// After a move: whose turn, with passes when blocked and the boneyard empty.
    QString next();
    void present();

    std::mt19937 random_;
    std::vector<TileValue> mine_, theirs_;
    std::deque<TileValue> deck_;
    std::vector<int> freeIndexes_, drawnIndexes_;
    std::deque<TileValue> presented_;
    std::deque<TileValue> chain_;
    bool iOpen_ = true;
    bool myTurn_ = true;
    bool doubleRule_ = true;
    bool over_ = false;
};

} // namespace board::test
