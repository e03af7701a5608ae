#include "board/chain/Chain.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace board {

namespace {

// Lengths of a run in halves of a tile's length, measured between the two ends' cross
// anchors: before either end turns, and for the second end once the first has turned.
constexpr double runToTurn = 12;
constexpr double runToTurnAfterOther = 20;
// How far from the first row, in halves of a tile's length, a vertical run turns back.
constexpr double verticalRunToTurnBack = 2.8;

void checkValues(const ChainRecord& record)
{
    for (const int value : {record.n1, record.n2}) {
        if (value < 0 || value > 6)
            throw std::invalid_argument("Chain; place; a value outside 0 to 6: " + std::to_string(value));
    }
}

} // namespace

Chain::Chain(double domw, double domh)
    : domw_(domw)
    , domh_(domh)
{ }

ChainRecord Chain::firstRecord(int n1, int n2)
{
    ChainRecord record;
    record.n1 = n1;
    record.n2 = n2;
    record.isDouble = n1 == n2;
    return record;
}

Chain::Undo Chain::place(const ChainRecord& record)
{
    checkValues(record);
    if (table_.size() >= static_cast<std::size_t>(maxTiles))
        throw std::invalid_argument("Chain; place; the chain already holds every tile of the set");
    if (table_.empty() && record.toLeft)
        throw std::invalid_argument("Chain; place; the first tile opens both ends from the right");

    Undo undo{record, left_, right_};
    if (record.toLeft) {
        table_.push_front(record);
        setAnchors(left_, record, true);
        left_.digit = record.reversed ? record.n1 : record.n2;
        updateStates(left_, right_, record);
        return undo;
    }
    const bool first = table_.empty();
    table_.push_back(record);
    setAnchors(right_, record, false);
    right_.digit = record.reversed ? record.n2 : record.n1;
    if (first) {
        // The first tile lies at the origin along x, so the left end is the right end's
        // mirror image: through the origin for the points along the run, in x only for
        // the points beside it.
        left_.cross = -right_.cross;
        left_.inLine = -right_.inLine;
        left_.turn3 = {-right_.turn3.x(), right_.turn3.y()};
        left_.turn4 = {-right_.turn4.x(), right_.turn4.y()};
        left_.digit = record.reversed ? record.n1 : record.n2;
    }
    updateStates(right_, left_, record);
    return undo;
}

bool Chain::undo(const Undo& undo)
{
    if (table_.empty() || endRecord(undo.record.toLeft) != undo.record)
        return false;
    if (undo.record.toLeft)
        table_.pop_front();
    else
        table_.pop_back();
    // The layout states go back too: an end left "turned" after its turning tile was
    // taken back would lay its next tiles across the first row.
    left_ = undo.left;
    right_ = undo.right;
    return true;
}

void Chain::setAnchors(ChainEnd& end, const ChainRecord& record, bool atLeft) const
{
    const QPointF centre(record.x, record.y);
    const QPointF along(std::cos(record.rotation), std::sin(record.rotation));
    const QPointF beside(-along.y(), along.x());
    const QPointF outward = atLeft ? -along : along;
    end.cross = centre + (domw_ + domh_) * outward;
    end.inLine = centre + 2 * domh_ * outward;
    end.turn3 = centre + domw_ * outward + (domw_ + domh_) * beside;
    end.turn4 = centre + domw_ * outward - (domw_ + domh_) * beside;
}

void Chain::updateStates(ChainEnd& extended, ChainEnd& other, const ChainRecord& record) const
{
    const bool vertical = std::abs(std::sin(record.rotation)) > std::abs(std::cos(record.rotation));
    const double apart = std::abs(left_.cross.x() - right_.cross.x());
    switch (extended.state) {
    case ChainEnd::mayTurn:
        if (vertical) {
            extended.state = ChainEnd::vertical;
            // After one end has turned, the other must run further before it may.
            if (other.state == ChainEnd::mayTurn)
                other.state = ChainEnd::shortRun;
        }
        break;
    case ChainEnd::vertical:
        if (vertical && std::abs(extended.cross.y()) > verticalRunToTurnBack * domh_)
            extended.state = ChainEnd::mayTurnBack;
        break;
    case ChainEnd::shortRun:
        if (vertical)
            break;
        if (other.state == ChainEnd::shortRun && apart > runToTurn * domh_) {
            extended.state = ChainEnd::mayTurn;
            other.state = ChainEnd::mayTurn;
        } else if (other.state != ChainEnd::shortRun && apart > runToTurnAfterOther * domh_) {
            extended.state = ChainEnd::mayTurn;
        }
        break;
    case ChainEnd::mayTurnBack:
        if (!vertical)
            extended.state = ChainEnd::headingBack;
        break;
    default:
        break;
    }
}

std::pair<int, int> Chain::leftToRight(const ChainRecord& record)
{
    return record.reversed ? std::pair{record.n1, record.n2} : std::pair{record.n2, record.n1};
}

double Chain::drawnRotation(const ChainRecord& record)
{
    // An upright tile shows n1 at its top, so a quarter turn puts n1 towards the right end.
    double rotation = record.rotation;
    if (!record.isDouble)
        rotation += std::numbers::pi / 2;
    if (record.reversed)
        rotation += std::numbers::pi;
    return rotation;
}

void Chain::clear()
{
    table_.clear();
    left_ = {};
    right_ = {};
}

} // namespace board
