// Where the next tile goes, for each source of a placement. The sources differ only in
// how a non-double that follows a non-double picks its anchor at an end that may turn.

#include "board/chain/Chain.h"

#include <numbers>
#include <stdexcept>
#include <string>

namespace board {

namespace {

// The opponent's tile turns towards the other end; this nudge below it makes a chain
// that is still one flat row turn downwards.
constexpr double otherEndNudge = 1;

void checkValue(int value, const char* where)
{
    if (value < 0 || value > 6)
        throw std::invalid_argument(
            std::string("Chain; ") + where + "; a value outside 0 to 6: " + std::to_string(value));
}

double squaredDistance(QPointF a, QPointF b)
{
    const QPointF d = a - b;
    return QPointF::dotProduct(d, d);
}

} // namespace

ChainRecord Chain::extend(bool atLeft, int n1, int n2, Anchor anchor, bool reversed) const
{
    const ChainRecord& end = endRecord(atLeft);
    const ChainEnd& open = atLeft ? left_ : right_;
    // A turn heads the new run towards the side of the anchor taken; seen along the chain
    // that is a quarter turn one way at the right end and the other way at the left.
    const double quarter = atLeft ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    QPointF at;
    double turn = 0;
    switch (anchor) {
    case Anchor::cross:
        at = open.cross;
        break;
    case Anchor::inLine:
        at = open.inLine;
        break;
    case Anchor::turn3:
        at = open.turn3;
        turn = quarter;
        break;
    case Anchor::turn4:
        at = open.turn4;
        turn = -quarter;
        break;
    }
    ChainRecord record;
    record.x = at.x();
    record.y = at.y();
    record.n1 = n1;
    record.n2 = n2;
    record.index = end.index + (atLeft ? -1 : 1);
    record.rotation = end.rotation + turn;
    record.toLeft = atLeft;
    record.isDouble = n1 == n2;
    record.reversed = reversed;
    return record;
}

std::optional<ChainRecord> Chain::playerTarget(int n1, int n2, QPointF finger) const
{
    checkValue(n1, "playerTarget");
    checkValue(n2, "playerTarget");
    if (empty())
        return std::nullopt;
    const bool fitsLeft = n1 == left_.digit || n2 == left_.digit;
    const bool fitsRight = n1 == right_.digit || n2 == right_.digit;
    if (!fitsLeft && !fitsRight)
        return std::nullopt;
    const bool atLeft = fitsLeft
        && !(fitsRight && squaredDistance(right_.cross, finger) < squaredDistance(left_.cross, finger));
    const ChainEnd& open = atLeft ? left_ : right_;
    const bool reversed = atLeft ? left_.digit != n1 : right_.digit != n2;

    Anchor anchor = Anchor::inLine;
    if (endRecord(atLeft).isDouble || n1 == n2) {
        anchor = Anchor::cross;
    } else if (open.state == ChainEnd::mayTurn) {
        const double straight = squaredDistance(open.inLine, finger);
        const double to3 = squaredDistance(open.turn3, finger);
        const double to4 = squaredDistance(open.turn4, finger);
        if (!(straight < to3 && straight < to4))
            anchor = to3 < to4 ? Anchor::turn3 : Anchor::turn4;
    } else if (open.state == ChainEnd::mayTurnBack) {
        anchor = squaredDistance(open.turn3, {}) < squaredDistance(open.turn4, {}) ? Anchor::turn3
                                                                                   : Anchor::turn4;
    }
    return extend(atLeft, n1, n2, anchor, reversed);
}

ChainRecord Chain::opponentTarget(int a, int b, bool left) const
{
    checkValue(a, "opponentTarget");
    checkValue(b, "opponentTarget");
    const int n1 = b;
    const int n2 = a;
    if (empty())
        return firstRecord(n1, n2);
    const ChainEnd& open = left ? left_ : right_;
    Anchor anchor = Anchor::inLine;
    if (endRecord(left).isDouble || n1 == n2) {
        anchor = Anchor::cross;
    } else if (open.state == ChainEnd::mayTurn || open.state == ChainEnd::mayTurnBack) {
        const ChainEnd& other = left ? right_ : left_;
        const QPointF towards
            = open.state == ChainEnd::mayTurn ? other.cross + QPointF(0, otherEndNudge) : QPointF();
        anchor = squaredDistance(open.turn3, towards) < squaredDistance(open.turn4, towards) ? Anchor::turn3
                                                                                             : Anchor::turn4;
    }
    return extend(left, n1, n2, anchor, false);
}

ChainRecord Chain::resumedTarget(int& n1, int& n2, std::optional<std::pair<int, int>> next) const
{
    const int a = n1;
    const int b = n2;
    checkValue(a, "resumedTarget");
    checkValue(b, "resumedTarget");
    if (empty()) {
        // A stored first tile may come turned the wrong way: its right value must be one
        // that the second tile holds.
        const bool reverse = next && b != next->first && b != next->second;
        n1 = reverse ? a : b;
        n2 = reverse ? b : a;
        return firstRecord(n1, n2);
    }
    // Stored tiles are not tested for connecting: one without the right digit goes with
    // its first value inside.
    n2 = b == right_.digit ? b : a;
    n1 = b == right_.digit ? a : b;
    Anchor anchor = Anchor::inLine;
    if (table_.back().isDouble || n1 == n2)
        anchor = Anchor::cross;
    else if (right_.state == ChainEnd::mayTurn || right_.state == ChainEnd::mayTurnBack)
        anchor = Anchor::turn3;
    return extend(false, n1, n2, anchor, false);
}

ChainRecord Chain::replayTarget(int leftValue, int rightValue, bool toLeft) const
{
    checkValue(leftValue, "replayTarget");
    checkValue(rightValue, "replayTarget");
    const int n1 = rightValue;
    const int n2 = leftValue;
    if (empty())
        return firstRecord(n1, n2);
    const Anchor anchor = endRecord(toLeft).isDouble || n1 == n2 ? Anchor::cross : Anchor::inLine;
    return extend(toLeft, n1, n2, anchor, false);
}

} // namespace board
