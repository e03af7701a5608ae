/*
 * Reads tiles, a saved match and an opponent's move out of the server's JSON, refusing malformed
 * tiles rather than repairing them. The readers build on each other, from pips to tile to tiles to
 * the two large ones, so one bad tile makes the whole result nullopt. Seeds, texts and flags go
 * through the payload converters with no check of their own here.
 */
#include "screens/game/MovePayload.h"

#include "board/tiles/TileLists.h"
#include "core/link/Payload.h"

#include <QJsonArray>

#include <cmath>

namespace move {

namespace {

constexpr int maxPips = 6;

// JSON numbers arrive as doubles, so the value must be whole and in range before the cast: 3 and 6
// pass, while 2.5, -1, 7 and the string "3" do not.
std::optional<int> pips(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double v = value.toDouble();
    if (v != std::floor(v) || v < 0 || v > maxPips)
        return std::nullopt;
    return static_cast<int>(v);
}

/// A whole number within [low, high].
std::optional<int> whole(const QJsonValue& value, int low, int high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double v = value.toDouble();
    if (v != std::floor(v) || v < low || v > high)
        return std::nullopt;
    return static_cast<int>(v);
}

/// A list that may be left out; present, it must read whole.
bool optionalTiles(
    const QJsonValue& object, const char* key, std::optional<std::vector<board::TileValue>>& out)
{
    // A missing or null list succeeds and leaves out unset, whereas an empty array sets it to an
    // empty list, so the caller can tell the two apart. A malformed list returns false.
    const QJsonValue value = payload::field(object, QString::fromLatin1(key));
    if (value.isUndefined() || value.isNull())
        return true;
    out = tiles(value);
    return out.has_value();
}

} // namespace

std::optional<board::TileValue> tile(const QJsonValue& value)
{
    if (!value.isArray() || value.toArray().size() != 2)
        return std::nullopt;
    const auto a = pips(payload::at(value, 0));
    const auto b = pips(payload::at(value, 1));
    if (!a || !b)
        return std::nullopt;
    return board::TileValue{*a, *b};
}

std::optional<std::vector<board::TileValue>> tiles(const QJsonValue& value)
{
    // The size is limited before anything is read. An empty array is valid and gives an empty
    // list.
    if (!value.isArray() || value.toArray().size() > board::TileLists::setSize)
        return std::nullopt;
    std::vector<board::TileValue> out;
    for (const QJsonValue& item : value.toArray()) {
        const auto read = tile(item);
        if (!read)
            return std::nullopt;
        out.push_back(*read);
    }
    return out;
}

std::optional<board::SavedMatch> savedMatch(const QJsonValue& data)
{
    using namespace payload;
    constexpr int setSize = board::TileLists::setSize;
    board::SavedMatch saved;
    saved.seed = toInt32(field(data, "seed"));
    saved.playerState = toText(field(data, "player_state"));
    const auto table = tiles(field(data, "table"));
    const auto hand = tiles(field(data, "hand"));
    const auto opponentSize = whole(field(data, "opponentHandSize"), 0, setSize);
    // These three are required: a missing table, hand or opponent's hand size fails the whole
    // match.
    if (!table || !hand || !opponentSize)
        return std::nullopt;
    saved.table = *table;
    saved.hand = *hand;
    saved.opponentHandSize = *opponentSize;
    // Each count may pass alone and still not fit with the others, as the table and both hands
    // share one set.
    if (static_cast<int>(saved.table.size() + saved.hand.size()) + saved.opponentHandSize > setSize)
        return std::nullopt;
    if (!optionalTiles(data, "pulledTiles", saved.pulledTiles))
        return std::nullopt;
    const QJsonValue drawn = field(data, "pulledIndexes");
    // Left out or null, the drawn indexes stay an empty list; present, each must be a position
    // within the set.
    if (!drawn.isUndefined() && !drawn.isNull()) {
        if (!drawn.isArray() || drawn.toArray().size() > setSize)
            return std::nullopt;
        for (const QJsonValue& index : drawn.toArray()) {
            const auto read = whole(index, 0, setSize - 1);
            if (!read)
                return std::nullopt;
            saved.pulledIndexes.push_back(*read);
        }
    }
    return saved;
}

std::optional<OpponentMove> opponentMove(const QJsonValue& move)
{
    using namespace payload;
    OpponentMove out;
    const QJsonValue laid = field(move, "tile");
    const auto value = tile(field(laid, "value"));
    if (!value)
        return std::nullopt;
    out.tile.value = *value;
    // An index that is not a number keeps the field's default and does not fail the move, unlike a
    // bad tile value.
    const QJsonValue index = field(laid, "index");
    if (index.isDouble())
        out.tile.index = toInt32(index);
    out.leftSide = truthy(field(move, "leftSide"));
    out.playerState = toText(field(move, "playerState"));
    // Either list may be absent, but one that is present and malformed loses the whole move, even
    // when the laid tile was read correctly.
    if (!optionalTiles(move, "pulledTiles", out.pulledTiles)
        || !optionalTiles(move, "opponentHand", out.opponentHand))
        return std::nullopt;
    return out;
}

} // namespace move
