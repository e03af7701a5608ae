#pragma once

#include <QJsonArray>
#include <QRandomGenerator>

#include <array>
#include <vector>

namespace devserver {

/// One domino. Held in a hand its two values have no order; laid in the chain, a is
/// the value towards the chain's left end and b the one towards its right end.
struct Tile {
    int a = 0;
    int b = 0;

    bool isDouble() const { return a == b; }
    int pips() const { return a + b; }
    bool has(int value) const { return a == value || b == value; }
    /// The same domino, whichever way round.
    bool sameAs(const Tile& other) const
    {
        return (a == other.a && b == other.b) || (a == other.b && b == other.a);
    }
    bool operator==(const Tile&) const = default;
};

constexpr int highestValue = 6;
constexpr int tileCount = 28;
using TileSet = std::array<Tile, tileCount>;

/// Every domino from [0, 0] to [6, 6] once.
TileSet fullSet();
/// The full set in an order drawn from the given source, so that a seed repeats it.
TileSet shuffledSet(QRandomGenerator64& random);
int pips(const std::vector<Tile>& tiles);

/// [a, b], and a list of those.
QJsonArray toJson(const Tile& tile);
QJsonArray toJson(const std::vector<Tile>& tiles);

} // namespace devserver
