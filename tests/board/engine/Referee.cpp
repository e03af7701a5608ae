/*
 * Plays out a domino match from one seeded generator, which shuffles the tiles, picks the opener
 * and chooses among legal moves, so the same seed and calls repeat the match. An accepted draw or
 * placement of mine goes through next(), which settles passes and the end and gives my state;
 * opponentTurn() then plays until the turn is mine or the match is over. Illegal calls of mine
 * change nothing but the fault list.
 */
#include "Referee.h"

#include <algorithm>

namespace board::test {

namespace {

constexpr int handSize = 7;
const QString put = QStringLiteral("PUT");
const QString pull = QStringLiteral("PULL");
const QString wait = QStringLiteral("WAIT");

bool isDouble(const TileValue& t) { return t.first == t.second; }

} // namespace

Referee::Referee(unsigned seed)
    : random_(seed)
{
    std::vector<TileValue> set;
    for (int i = 0; i <= 6; ++i)
        for (int j = i; j <= 6; ++j)
            set.emplace_back(i, j);
    std::shuffle(set.begin(), set.end(), random_);
    mine_.assign(set.begin(), set.begin() + handSize);
    theirs_.assign(set.begin() + handSize, set.begin() + 2 * handSize);
    deck_.assign(set.begin() + 2 * handSize, set.end());
    // Boneyard indexes are kept apart from the values: a draw uses up the index asked for, but its
    // value is whatever lies at the front of deck_.
    for (int k = 0; k < static_cast<int>(deck_.size()); ++k)
        freeIndexes_.push_back(k);
    iOpen_ = random_() % 2 == 0;
    myTurn_ = iOpen_;
}

bool Referee::fits(const TileValue& t) const
{
    if (chain_.empty())
        return true;
    const int left = chain_.front().first;
    const int right = chain_.back().second;
    return t.first == left || t.second == left || t.first == right || t.second == right;
}

bool Referee::canMove(const std::vector<TileValue>& hand, bool opening) const
{
    const bool mustDouble = opening && chain_.empty() && std::any_of(hand.begin(), hand.end(), isDouble);
    return std::any_of(hand.begin(), hand.end(),
        [&](const TileValue& t) { return fits(t) && (!mustDouble || isDouble(t)); });
}

QString Referee::myState() const
{
    if (over_ || !myTurn_)
        return wait;
    return canMove(mine_, doubleRule_) ? put : pull;
}

// Copies the front of deck_ up to and including the first tile that fits, or all of it when none
// does. With ends 3 and 5 and a boneyard of 1-2, 0-4, 5-6, 2-2 it lists the first three.
void Referee::present()
{
    presented_.clear();
    for (const TileValue& t : deck_) {
        presented_.push_back(t);
        if (fits(t))
            break;
    }
}

// Gives the turn to the first side, starting with the one myTurn_ names, that can lay a tile or
// still draw. A blocked side passes, and after two passes the match is over. Callers must set
// myTurn_ to the side due to move beforehand.
QString Referee::next()
{
    if (mine_.empty() || theirs_.empty()) {
        over_ = true;
        return wait;
    }
    for (int side = 0; side < 2; ++side) {
        const bool mine = myTurn_;
        if (canMove(mine ? mine_ : theirs_, mine && doubleRule_) || !deck_.empty()) {
            if (!mine)
                return wait;
            if (canMove(mine_, doubleRule_))
                return put;
            if (presented_.empty())
                present();
            return pull;
        }
        myTurn_ = !myTurn_; // blocked with an empty boneyard: a pass
    }
    over_ = true;
    return wait;
}

std::optional<Referee::Move> Referee::myMove()
{
    std::vector<Move> moves;
    const bool mustDouble
        = doubleRule_ && chain_.empty() && std::any_of(mine_.begin(), mine_.end(), isDouble);
    for (int i = 0; i < static_cast<int>(mine_.size()); ++i) {
        const TileValue& t = mine_[i];
        if (mustDouble && !isDouble(t))
            continue;
        if (chain_.empty()) {
            moves.push_back({i, false});
            continue;
        }
        // A tile that fits both ends is entered twice, so with ends 2 and 5 the tile 2-5 may go to
        // either.
        const int left = chain_.front().first;
        const int right = chain_.back().second;
        if (t.first == left || t.second == left)
            moves.push_back({i, true});
        if (t.first == right || t.second == right)
            moves.push_back({i, false});
    }
    if (moves.empty())
        return std::nullopt;
    return moves[random_() % moves.size()];
}

QString Referee::onMyPull(int index)
{
    const auto it = std::find(freeIndexes_.begin(), freeIndexes_.end(), index);
    if (!myTurn_ || it == freeIndexes_.end() || presented_.empty()) {
        faults.push_back(QStringLiteral("a draw of boneyard index %1 that was not due").arg(index));
        return myState();
    }
    freeIndexes_.erase(it);
    drawnIndexes_.push_back(index);
    // presented_ is a copy of the front of deck_, so both lose their first tile together, and the
    // value drawn is the one announced.
    mine_.push_back(deck_.front());
    deck_.pop_front();
    presented_.pop_front();
    return next();
}

// The values come in as they lie on the table, left to right, while the slot may hold the tile
// turned round. All checks come before the hand changes. With a left end of 3, 5-3 is accepted at
// the left and 3-5 is a fault.
QString Referee::onMyPut(int leftValue, int rightValue, bool toLeft, int handIndex)
{
    const TileValue laid{leftValue, rightValue};
    const auto fault = [&](const char* why) {
        faults.push_back(QStringLiteral("my placement [%1, %2] at the %3 end from slot %4: %5")
                             .arg(leftValue)
                             .arg(rightValue)
                             .arg(toLeft ? "left" : "right")
                             .arg(handIndex)
                             .arg(why));
        return myState();
    };
    if (!myTurn_)
        return fault("not my turn");
    if (handIndex < 0 || handIndex >= static_cast<int>(mine_.size()))
        return fault("no such slot");
    const TileValue held = mine_[handIndex];
    if (held != laid && held != TileValue{rightValue, leftValue})
        return fault("the slot holds another tile");
    if (chain_.empty()) {
        chain_.push_back(laid);
    } else if (toLeft) {
        if (rightValue != chain_.front().first)
            return fault("it does not fit the left end");
        chain_.push_front(laid);
    } else {
        if (leftValue != chain_.back().second)
            return fault("it does not fit the right end");
        chain_.push_back(laid);
    }
    mine_.erase(mine_.begin() + handIndex);
    doubleRule_ = false;
    myTurn_ = false;
    return next();
}

void Referee::refuse(int handIndex)
{
    if (handIndex < 0 || handIndex >= static_cast<int>(mine_.size())) {
        faults.push_back(QStringLiteral("a refusal of slot %1").arg(handIndex));
        return;
    }
    const TileValue tile = mine_[handIndex];
    mine_.erase(mine_.begin() + handIndex);
    mine_.push_back(tile);
}

// Expects a tile that fits the chosen end and turns it if the wrong half would touch: 3-6 laid
// left of a 3 becomes 6-3. The tile is returned as it was laid, which is what the message reports.
TileValue Referee::lay(TileValue t, bool left)
{
    if (chain_.empty()) {
        chain_.push_back(t);
        return t;
    }
    if (left) {
        if (t.second != chain_.front().first)
            std::swap(t.first, t.second);
        chain_.push_front(t);
    } else {
        if (t.first != chain_.back().second)
            std::swap(t.first, t.second);
        chain_.push_back(t);
    }
    return t;
}

std::vector<Referee::Message> Referee::opponentTurn()
{
    std::vector<Message> messages;
    while (!over_ && !myTurn_) {
        if (canMove(theirs_, false)) {
            std::vector<Move> moves;
            for (int i = 0; i < static_cast<int>(theirs_.size()); ++i) {
                const TileValue& t = theirs_[i];
                if (chain_.empty()) {
                    moves.push_back({i, false});
                    continue;
                }
                if (t.first == chain_.front().first || t.second == chain_.front().first)
                    moves.push_back({i, true});
                if (t.first == chain_.back().second || t.second == chain_.back().second)
                    moves.push_back({i, false});
            }
            const Move move = moves[random_() % moves.size()];
            const TileValue laid = lay(theirs_[move.handIndex], move.left);
            theirs_.erase(theirs_.begin() + move.handIndex);
            doubleRule_ = false;
            myTurn_ = true;
            presented_.clear();
            const QString state = next();
            std::optional<std::vector<TileValue>> pulled;
            if (state == pull)
                pulled = presented();
            messages.push_back(Put{{laid, move.handIndex}, move.left, state, pulled});
            continue;
        }
        // next() leaves the turn here only if a move or a draw is possible, so with no move the
        // boneyard, and with it freeIndexes_, is not empty.
        const auto at = freeIndexes_.begin() + random_() % freeIndexes_.size();
        const int index = *at;
        freeIndexes_.erase(at);
        drawnIndexes_.push_back(index);
        theirs_.push_back(deck_.front());
        deck_.pop_front();
        QString state = wait;
        // The last tile drawn did not help, so the opponent passes; while tiles remain it simply
        // draws again in the next round of the loop.
        if (!canMove(theirs_, false) && deck_.empty()) {
            myTurn_ = true;
            state = next();
        }
        messages.push_back(Pull{index, state});
    }
    return messages;
}

SavedMatch Referee::saved(std::int32_t seed) const
{
    SavedMatch s;
    s.seed = seed;
    s.playerState = myState();
    s.table.assign(chain_.begin(), chain_.end());
    s.hand = mine_;
    s.opponentHandSize = static_cast<int>(theirs_.size());
    if (s.playerState == pull)
        s.pulledTiles = presented();
    // Both players' draws are in this list, in the order they were made.
    s.pulledIndexes = drawnIndexes_;
    return s;
}

} // namespace board::test
