#pragma once

#include <QPointF>

#include <deque>
#include <optional>
#include <utility>

namespace board {

/// One tile laid on the table, in field units: the first tile lies at the origin, x runs
/// to the right and y downwards, angles are radians clockwise on screen.
struct ChainRecord {
    /// The tile's centre.
    double x = 0, y = 0;
    /// The values as the tile holds them.
    int n1 = 0, n2 = 0;
    /// 0 for the first tile, one less for each tile further left, one more to the right.
    int index = 0;
    /// The chain runs from its left end towards its right end along (cos, sin) of this.
    double rotation = 0;
    bool toLeft = false, isDouble = false;
    /// The tile lies with n1 towards the left end.
    bool reversed = false;

    bool operator==(const ChainRecord&) const = default;
};

/// One open end of the chain: how far its run has come, the value open there, and
/// where the next tile's centre may go.
struct ChainEnd {
    // Layout states: a short horizontal run; one long enough to turn; turned and running
    // vertically; a vertical run long enough to turn back; heading back for good.
    static constexpr int shortRun = 0;
    static constexpr int mayTurn = 1;
    static constexpr int vertical = 2;
    static constexpr int mayTurnBack = 3;
    static constexpr int headingBack = 4;

    int state = shortRun;
    int digit = 0;
    /// When the next tile or the end's tile is a double.
    QPointF cross;
    /// When neither is and the run goes straight on.
    QPointF inLine;
    /// A non-double turning to one side (below a rightward run) or the other.
    QPointF turn3, turn4;

    bool operator==(const ChainEnd&) const = default;
};

/// The chain of laid tiles as data and geometry: its records from the left end to the
/// right end, and its two ends, and where the next tile goes for each source of a
/// placement. It owns no sprite, body or tween: the engine moves the tiles to the
/// records it lays here, and reports nothing to the host from here.
class Chain {
public:
    /// A domino set holds no more.
    static constexpr int maxTiles = 28;

    /// Half a laid tile's width and half its length, from the art.
    explicit Chain(double domw, double domh);

    bool empty() const { return table_.empty(); }
    /// Leftmost first.
    const std::deque<ChainRecord>& table() const { return table_; }
    const ChainEnd& left() const { return left_; }
    const ChainEnd& right() const { return right_; }

    /// The record of the tile that opens the chain, whichever source lays it.
    static ChainRecord firstRecord(int n1, int n2);

    /// Where my dragged tile goes with my finger at this field point, or none when it
    /// fits neither end. Only for a chain that holds tiles: the first tile is the
    /// engine's to check against the hand.
    std::optional<ChainRecord> playerTarget(int n1, int n2, QPointF finger) const;
    /// Where the opponent's tile goes. The value [a, b] reads along the chain from its
    /// left end, so the record holds n1 = b and n2 = a; it is laid as it comes, never
    /// reversed and without a test that it connects.
    ChainRecord opponentTarget(int a, int b, bool left) const;
    /// Where the next tile of a stored chain goes; stored chains grow to the right only.
    /// n1 and n2 come in as the stored value [a, b] and go out as the tile's values.
    /// `next` is the stored chain's second tile, read only for its first tile.
    ChainRecord resumedTarget(int& n1, int& n2, std::optional<std::pair<int, int>> next = std::nullopt) const;
    /// Where a replayed placement of the single game goes: never turning, never reversed.
    ChainRecord replayTarget(int leftValue, int rightValue, bool toLeft) const;

    /// What a placement changed, to take it back when the server refuses it.
    struct Undo {
        ChainRecord record;
        /// The ends as they were.
        ChainEnd left, right;
    };
    /// Lays a record made by one of the targets. A value outside 0 to 6, a full chain
    /// or a first tile that is not a first-tile record is a programming error: it throws
    /// and leaves the chain as it was.
    Undo place(const ChainRecord& record);
    /// Takes the placement back: the record leaves its end and both ends are as they
    /// were before it, layout states included. False, changing nothing, when that
    /// end no longer holds the record.
    bool undo(const Undo& undo);

    /// The tile's values read along the chain from its left end.
    static std::pair<int, int> leftToRight(const ChainRecord& record);
    /// The sprite's rotation: a non-double lies along the run, a double across it.
    static double drawnRotation(const ChainRecord& record);
    /// The placement preview stands exactly where its tile will lie.
    static double previewRotation(const ChainRecord& record) { return drawnRotation(record); }

    void clear();

private:
    enum class Anchor { cross, inLine, turn3, turn4 };

    ChainRecord extend(bool atLeft, int n1, int n2, Anchor anchor, bool reversed) const;
    const ChainRecord& endRecord(bool atLeft) const { return atLeft ? table_.front() : table_.back(); }
    void setAnchors(ChainEnd& end, const ChainRecord& record, bool atLeft) const;
    void updateStates(ChainEnd& extended, ChainEnd& other, const ChainRecord& record) const;

    double domw_;
    double domh_;
    std::deque<ChainRecord> table_;
    ChainEnd left_;
    ChainEnd right_;
};

} // namespace board
