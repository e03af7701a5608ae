/*
 * Holds the position of one domino game and changes it only through pull, put, expire and
 * surrender, which all leave it alone once outcome_ is set. A move passes every check before it
 * touches anything, so a refusal leaves the position as it was. The turn rests on placements: a
 * seat that has one must put, a seat that has none must pull. A placement, or a draw that empties
 * the boneyard without helping, leads to passTurn, which picks the next seat and restarts the
 * clock or ends a blocked game.
 */
#include "game/Match.h"

#include <algorithm>

namespace devserver {

namespace {

/// Doubles rank above every other tile; among the rest, more pips first, then the
/// higher value, which tells any two tiles apart.
bool opensBefore(const Tile& x, const Tile& y)
{
    if (x.isDouble() != y.isDouble())
        return x.isDouble();
    if (x.pips() != y.pips())
        return x.pips() > y.pips();
    // 6-2 and 5-3 both have 8 pips; 6 beats 5, so 6-2 opens first.
    return std::max(x.a, x.b) > std::max(y.a, y.b);
}

// min_element gives the tile that opens before all others; the hand must hold a tile, as an empty
// one leaves nothing to dereference.
Tile best(const std::vector<Tile>& hand) { return *std::min_element(hand.begin(), hand.end(), opensBefore); }

} // namespace

QString stateText(Turn turn)
{
    switch (turn) {
    case Turn::Put:
        return QStringLiteral("PUT");
    case Turn::Pull:
        return QStringLiteral("PULL");
    case Turn::Wait:
        break;
    }
    return QStringLiteral("WAIT");
}

QString refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::Over:
        return QStringLiteral("GameOver");
    case Refusal::NotYourTurn:
        return QStringLiteral("NotYourTurn");
    case Refusal::MustPlace:
        return QStringLiteral("CanPlaceSoCannotDraw");
    case Refusal::NoSuchBoneyardTile:
        return QStringLiteral("NoSuchBoneyardTile");
    case Refusal::NotInHand:
        return QStringLiteral("TileNotInHand");
    case Refusal::DoesNotFit:
        return QStringLiteral("TileDoesNotFit");
    case Refusal::DoubleFirst:
        return QStringLiteral("DoubleFirst");
    }
    return {};
}

Match::Match(const TileSet& dealt, std::chrono::milliseconds now)
    : turnStarted_(now + dealShown)
{
    for (int seat = 0; seat < seats; ++seat) {
        // Seat 0 takes tiles 0 to 6 and seat 1 tiles 7 to 13; the boneyard starts at 14.
        const auto from = dealt.begin() + seat * handSize;
        hands_[std::size_t(seat)].assign(from, from + handSize);
    }
    boneyard_.assign(dealt.begin() + seats * handSize, dealt.end());
    const Tile first = best(hands_[0]);
    const Tile second = best(hands_[1]);
    opener_ = opensBefore(first, second) ? 0 : 1;
    openingTile_ = opener_ == 0 ? first : second;
    toMove_ = opener_;
}

Turn Match::turn(int seat) const
{
    if (outcome_ || seat != toMove_)
        return Turn::Wait;
    return canPlace(seat) ? Turn::Put : Turn::Pull;
}

std::vector<Tile> Match::drawsAhead(int seat) const
{
    // A seat has to pull only when it cannot place, and on an empty chain a hand with tiles can
    // always place, so past this point the chain has two ends to read.
    if (turn(seat) != Turn::Pull)
        return {};
    std::vector<Tile> ahead;
    for (const Tile& tile : boneyard_) {
        ahead.push_back(tile);
        if (tile.has(chain_.front().a) || tile.has(chain_.back().b))
            break;
    }
    return ahead;
}

std::vector<Placement> Match::placements(int seat) const
{
    const std::vector<Tile>& held = hand(seat);
    std::vector<Placement> found;
    if (chain_.empty()) {
        const bool holdsDouble
            = std::any_of(held.begin(), held.end(), [](const Tile& t) { return t.isDouble(); });
        for (const Tile& tile : held) {
            if (tile.isDouble() || !holdsDouble)
                found.push_back({tile, false});
        }
        return found;
    }
    const int left = chain_.front().a;
    const int right = chain_.back().b;
    for (const Tile& tile : held) {
        // A tile that fits both ends is listed twice, once for each. It is turned so that the
        // matching value touches the chain: with 5 at the left end, 5-3 becomes 3-5.
        if (tile.has(left))
            found.push_back({tile.b == left ? tile : Tile{tile.b, tile.a}, true});
        if (tile.has(right))
            found.push_back({tile.a == right ? tile : Tile{tile.b, tile.a}, false});
    }
    return found;
}

std::chrono::milliseconds Match::turnUsed(std::chrono::milliseconds now) const
{
    // During the deal turnStarted_ lies ahead of now, which would give a negative time.
    return std::max(now - turnStarted_, 0ms);
}

bool Match::fitsChain(const Tile& laid, bool toLeft) const
{
    if (chain_.empty())
        return true;
    return toLeft ? laid.b == chain_.front().a : laid.a == chain_.back().b;
}

std::variant<Match::Drawn, Refusal> Match::pull(int seat, int index, std::chrono::milliseconds now)
{
    if (outcome_)
        return Refusal::Over;
    if (seat != toMove_)
        return Refusal::NotYourTurn;
    if (turn(seat) != Turn::Pull)
        return Refusal::MustPlace;
    // Each draw takes one tile off the boneyard and adds one index to drawn_, so while an unused
    // index is left the boneyard has a front tile.
    if (index < 0 || index >= boneyardSize || std::find(drawn_.begin(), drawn_.end(), index) != drawn_.end())
        return Refusal::NoSuchBoneyardTile;
    const Tile tile = boneyard_.front();
    boneyard_.pop_front();
    hands_[std::size_t(seat)].push_back(tile);
    drawn_.push_back(index);
    // The seat keeps its turn, and its turn clock, until it can place or must pass.
    if (!canPlace(seat) && boneyard_.empty())
        passTurn(seat, now);
    return Drawn{index, tile};
}

std::variant<Match::Laid, Refusal> Match::put(int seat, Tile laid, bool toLeft, std::chrono::milliseconds now)
{
    if (outcome_)
        return Refusal::Over;
    if (seat != toMove_)
        return Refusal::NotYourTurn;
    std::vector<Tile>& held = hands_[std::size_t(seat)];
    const auto found = std::find_if(held.begin(), held.end(), [&](const Tile& t) { return t.sameAs(laid); });
    if (found == held.end())
        return Refusal::NotInHand;
    // The values are compared as given, without turning the tile: at a right end of 4, 4-6 is
    // accepted and 6-4 refused.
    if (!fitsChain(laid, toLeft))
        return Refusal::DoesNotFit;
    if (chain_.empty() && !laid.isDouble()
        && std::any_of(held.begin(), held.end(), [](const Tile& t) { return t.isDouble(); }))
        return Refusal::DoubleFirst;

    // The hand index must be taken before the erase, which invalidates found.
    const Laid done{laid, toLeft && !chain_.empty(), int(found - held.begin())};
    held.erase(found);
    if (done.toLeft)
        chain_.push_front(laid);
    else
        chain_.push_back(laid);
    if (held.empty())
        end(Ending::Domino, seat);
    else
        passTurn(seat, now);
    return done;
}

void Match::passTurn(int seat, std::chrono::milliseconds now)
{
    const int other = 1 - seat;
    // A seat that can neither place nor draw passes.
    if (canPlace(other) || !boneyard_.empty())
        toMove_ = other;
    else if (canPlace(seat))
        toMove_ = seat;
    else {
        // With 12 pips against 9 the other seat wins; equal counts give -1, a drawn game.
        const int mine = pips(hands_[std::size_t(seat)]);
        const int theirs = pips(hands_[std::size_t(other)]);
        end(Ending::Blocked, mine == theirs ? -1 : (mine < theirs ? seat : other));
        return;
    }
    // Also reached when the turn comes back to the same seat, which then gets a full turn again.
    turnStarted_ = now;
}

bool Match::expire(std::chrono::milliseconds now)
{
    if (outcome_ || now < deadline())
        return false;
    end(Ending::TimeOut, 1 - toMove_);
    return true;
}

bool Match::surrender(int seat)
{
    if (outcome_)
        return false;
    end(Ending::Surrender, 1 - seat);
    return true;
}

void Match::end(Ending how, int winner)
{
    outcome_ = Outcome{how, winner, {pips(hands_[0]), pips(hands_[1])}};
}

} // namespace devserver
