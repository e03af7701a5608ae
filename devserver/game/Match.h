#pragma once

#include "game/Tiles.h"

#include <QString>

#include <chrono>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

namespace devserver {

using namespace std::chrono_literals;

/// What a seat may do now: place a tile, draw one, or wait for the other seat.
enum class Turn { Put, Pull, Wait };
/// "PUT", "PULL" or "WAIT", as the client reads a player state.
QString stateText(Turn turn);

enum class Ending {
    /// A seat laid its last tile.
    Domino,
    /// Nobody can place and the boneyard is empty: the lower pip count wins.
    Blocked,
    /// The seat to move let its turn run out.
    TimeOut,
    Surrender,
};

struct Outcome {
    Ending how = Ending::Domino;
    /// The winning seat, or -1 for a drawn game.
    int winner = -1;
    /// The pips left in each hand.
    std::array<int, 2> pips{};
};

/// Why a move was refused.
enum class Refusal { Over, NotYourTurn, MustPlace, NoSuchBoneyardTile, NotInHand, DoesNotFit, DoubleFirst };
QString refusalText(Refusal refusal);

/// A tile as it would lie on the chain, and at which end.
struct Placement {
    Tile tile;
    bool toLeft = false;
};

/// The rules of one two-player game of draw dominoes, and its position: both hands,
/// the chain, the boneyard in the order it will be drawn, whose turn it is and since
/// when. It knows no players, stakes or messages; the referee turns its moves into
/// those. Time is handed in, so a turn clock runs by whatever clock the caller keeps.
///
/// The boneyard's tiles are named by the index the drawing player picks, but the value
/// drawn is always the next one of the draw order. That is what lets the values a seat
/// is about to draw be told ahead, before it picks.
class Match {
public:
    static constexpr int seats = 2;
    static constexpr int handSize = 7;
    static constexpr int boneyardSize = tileCount - seats * handSize;
    static constexpr auto turnTime = 45s;
    /// The first turn's clock starts this much after the deal: the clients deal the
    /// tiles out first, and their turn bars start only when that is over.
    static constexpr auto dealShown = 3s;

    /// Deals in the order given: seven tiles to seat 0, seven to seat 1, the rest into
    /// the boneyard in drawing order. The seat holding the highest double opens, or
    /// without a double the one holding the heaviest tile. The first turn starts
    /// once the deal has been shown.
    Match(const TileSet& dealt, std::chrono::milliseconds now);

    int opener() const { return opener_; }
    /// The tile that made the opener open.
    Tile openingTile() const { return openingTile_; }
    int toMove() const { return toMove_; }
    Turn turn(int seat) const;
    const std::vector<Tile>& hand(int seat) const { return hands_.at(std::size_t(seat)); }
    const std::deque<Tile>& chain() const { return chain_; }
    int boneyardLeft() const { return int(boneyard_.size()); }
    /// The boneyard indexes drawn so far, in the order they were drawn.
    const std::vector<int>& drawnIndexes() const { return drawn_; }
    /// The values the seat will draw, in order, before it can place or the boneyard is
    /// empty; none unless the seat has to draw now.
    std::vector<Tile> drawsAhead(int seat) const;
    /// Every way the seat may place a tile now. On an empty chain a hand with a double
    /// must open with a double, as the client also demands.
    std::vector<Placement> placements(int seat) const;
    bool canPlace(int seat) const { return !placements(seat).empty(); }
    std::chrono::milliseconds turnUsed(std::chrono::milliseconds now) const;
    std::chrono::milliseconds deadline() const { return turnStarted_ + turnTime; }
    const std::optional<Outcome>& outcome() const { return outcome_; }

    struct Drawn {
        int index = 0;
        Tile tile;
    };
    struct Laid {
        Tile tile;
        bool toLeft = false;
        /// Where the tile was in the hand before it left.
        int handIndex = 0;
    };

    /// The seat draws the boneyard tile of that index. Allowed only to the seat to
    /// move, when it cannot place and the boneyard holds tiles.
    std::variant<Drawn, Refusal> pull(int seat, int index, std::chrono::milliseconds now);
    /// The seat lays a tile, values read from the chain's left end to its right end,
    /// at the left end or the right one. On an empty chain the end does not matter.
    std::variant<Laid, Refusal> put(int seat, Tile laid, bool toLeft, std::chrono::milliseconds now);
    /// Ends the game when the seat to move has used up its turn; true if it ended.
    bool expire(std::chrono::milliseconds now);
    /// Ends the game, lost by that seat; false when it was over already.
    bool surrender(int seat);

private:
    /// Who moves after a draw or a placement of seat, or the end of a blocked game.
    void passTurn(int seat, std::chrono::milliseconds now);
    void end(Ending how, int winner);
    bool fitsChain(const Tile& laid, bool toLeft) const;

    std::array<std::vector<Tile>, seats> hands_;
    std::deque<Tile> chain_;
    std::deque<Tile> boneyard_;
    std::vector<int> drawn_;
    int opener_ = 0;
    Tile openingTile_;
    int toMove_ = 0;
    std::chrono::milliseconds turnStarted_;
    std::optional<Outcome> outcome_;
};

} // namespace devserver
