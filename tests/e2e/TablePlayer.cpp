/*
 * Keeps one player's view of a game from the server's messages and chooses that player's next
 * request. start or resume fills the view, opponentMoved and answered carry it on, and check then
 * compares the state with the hand and the chain's ends. move only remembers its proposal in
 * sent_; the hand and the ends follow in answered, so a request has to be answered before the next
 * message is applied.
 */
#include "TablePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

using devserver::Tile;

// A missing half becomes -1, because 0 would pass for a blank half.
Tile tileOf(const QJsonValue& value) { return {value[0].toInt(-1), value[1].toInt(-1)}; }

// A value that is not an array gives no tiles, so an absent key reads as an empty list.
std::vector<Tile> tilesOf(const QJsonValue& value)
{
    std::vector<Tile> tiles;
    for (const QJsonValue& item : value.toArray())
        tiles.push_back(tileOf(item));
    return tiles;
}

// Leaves the ends, toDraw and drawn as they are and so expects them still empty; an old end would
// make lay compare the first tile with it.
void TablePlayer::start(const QJsonObject& game)
{
    gameId = game["id"].toInt();
    const QJsonObject data = game["data"].toObject();
    hand = tilesOf(data["hand"]);
    state = data["playerState"].toString();
    opponentTiles = 7;
    check("at the start");
}

void TablePlayer::resume(const QJsonObject& game)
{
    gameId = game["id"].toInt();
    const QJsonObject data = game["data"].toObject();
    hand = tilesOf(data["hand"]);
    const std::vector<Tile> table = tilesOf(data["table"]);
    // Cleared first, so an empty table means no chain. The table runs from left to right: (6,3),
    // (3,5) gives the ends 6 and 5.
    left = right = std::nullopt;
    if (!table.empty()) {
        left = table.front().a;
        right = table.back().b;
    }
    const std::vector<Tile> ahead = tilesOf(data["pulledTiles"]);
    toDraw.assign(ahead.begin(), ahead.end());
    drawn.clear();
    for (const QJsonValue& index : data["pulledIndexes"].toArray())
        drawn.insert(index.toInt());
    opponentTiles = data["opponentHandSize"].toInt();
    // The key is spelled differently here than in the messages read by start, opponentMoved and
    // answered.
    state = data["player_state"].toString();
    check("after a resume");
}

void TablePlayer::opponentMoved(const QJsonObject& message)
{
    const QJsonObject move = message["params"][0].toObject();
    if (message["method"].toString() == "opponentPull") {
        // The set holds the draws of both sides, so this also catches the opponent drawing an
        // index that this player took.
        EXPECT_TRUE(drawn.insert(move["index"].toInt()).second) << "a boneyard tile drawn twice";
        ++opponentTiles;
    } else {
        lay(tileOf(move["tile"]["value"]), move["leftSide"].toBool());
        --opponentTiles;
        // The values ahead are replaced, not added to: a placement without "pulledTiles" leaves
        // none.
        toDraw.clear();
        const std::vector<Tile> ahead = tilesOf(move["pulledTiles"]);
        toDraw.assign(ahead.begin(), ahead.end());
        if (move.contains("opponentHand"))
            revealed = tilesOf(move["opponentHand"]);
    }
    state = move["playerState"].toString();
    check("after the opponent's move");
}

// Expects the tile already turned as it lies. With ends 6 and 5, {1,6} on the left makes that end
// 1, and {5,2} on the right makes that end 2. The first tile sets both ends, whatever the side.
void TablePlayer::lay(const Tile& laid, bool toLeft)
{
    if (!left) {
        left = laid.a;
        right = laid.b;
    } else if (toLeft) {
        EXPECT_EQ(laid.b, *left) << "a tile laid against a left end it does not match";
        left = laid.a;
    } else {
        EXPECT_EQ(laid.a, *right) << "a tile laid against a right end it does not match";
        right = laid.b;
    }
}

// Both ends are set and cleared together, so testing left also guards the use of right.
bool TablePlayer::canPlace() const
{
    return !left || std::any_of(hand.begin(), hand.end(), [this](const Tile& t) {
        return t.has(*left) || t.has(*right);
    });
}

void TablePlayer::check(const char* when) const
{
    if (state == "PUT") {
        EXPECT_TRUE(canPlace()) << "told to place with nothing that fits, " << when;
    }
    if (state == "PULL") {
        EXPECT_FALSE(canPlace()) << "told to draw while a tile fits, " << when;
        EXPECT_FALSE(toDraw.empty()) << "told to draw without the values to draw, " << when;
    }
}

std::optional<TablePlayer::Request> TablePlayer::move()
{
    sent_.reset();
    if (state == "PULL" && !toDraw.empty()) {
        // Takes the lowest index that neither side has drawn: with 0, 1 and 3 gone it is 2. The
        // tile's value comes from toDraw, not from the index.
        int index = 0;
        while (drawn.contains(index))
            ++index;
        sent_ = Request{"pull", {index}};
    } else if (state == "PUT") {
        // With a double in hand only a double may open, so the loop passes over other tiles until
        // it meets one.
        const bool holdsDouble
            = std::any_of(hand.begin(), hand.end(), [](const Tile& t) { return t.isDouble(); });
        for (std::size_t i = 0; i < hand.size() && !sent_; ++i) {
            const Tile& t = hand[i];
            std::optional<std::pair<Tile, bool>> laid;
            if (!left) {
                if (t.isDouble() || !holdsDouble)
                    laid = {t, false};
            } else if (t.has(*left)) {
                // Turned so that the matching half faces the chain: against a left end of 6, {6,1}
                // is sent as {1,6}.
                laid = {t.b == *left ? t : Tile{t.b, t.a}, true};
            } else if (t.has(*right)) {
                laid = {t.a == *right ? t : Tile{t.b, t.a}, false};
            }
            if (laid)
                sent_ = Request{"put", {laid->first.a, laid->first.b, laid->second, int(i), ""}};
        }
    }
    return sent_;
}

void TablePlayer::answered(const QJsonObject& result)
{
    if (!sent_)
        return;
    if (sent_->method == "pull") {
        drawn.insert(sent_->params[0].toInt());
        // The front exists because move offers a pull only while toDraw has values.
        hand.push_back(toDraw.front());
        toDraw.pop_front();
    } else {
        const QJsonArray p = sent_->params;
        // The index was taken in move, so the hand must still be in the same order here.
        hand.erase(hand.begin() + p[3].toInt());
        lay({p[0].toInt(), p[1].toInt()}, p[2].toBool());
    }
    sent_.reset();
    state = result["playerState"].toString();
    if (result.contains("opponentHand"))
        revealed = tilesOf(result["opponentHand"]);
    check("after the own move");
}
