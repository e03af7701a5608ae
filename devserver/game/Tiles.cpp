/*
 * Builds the double-six set in a fixed order, shuffles it from the caller's random source, sums
 * pips and turns tiles into JSON.
 */
#include "game/Tiles.h"

#include <numeric>

namespace devserver {

TileSet fullSet()
{
    TileSet set;
    std::size_t at = 0;
    for (int a = 0; a <= highestValue; ++a) {
        // Starting b at a gives each pair once: 7 + 6 + ... + 1 = 28 tiles, exactly the array's
        // size.
        for (int b = a; b <= highestValue; ++b)
            set[at++] = Tile{a, b};
    }
    return set;
}

TileSet shuffledSet(QRandomGenerator64& random)
{
    TileSet set = fullSet();
    // The bound is exclusive, so i + 1 lets a tile stay in place.
    for (std::size_t i = set.size() - 1; i > 0; --i)
        std::swap(set[i], set[random.bounded(quint32(i + 1))]);
    return set;
}

int pips(const std::vector<Tile>& tiles)
{
    return std::accumulate(
        tiles.begin(), tiles.end(), 0, [](int sum, const Tile& tile) { return sum + tile.pips(); });
}

QJsonArray toJson(const Tile& tile) { return {tile.a, tile.b}; }

QJsonArray toJson(const std::vector<Tile>& tiles)
{
    QJsonArray list;
    for (const Tile& tile : tiles)
        list.append(toJson(tile));
    return list;
}

} // namespace devserver
