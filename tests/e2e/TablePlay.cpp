/*
 * Plays a driven client through its window. readBoard turns the answer to "board" into a snapshot,
 * chooseMove picks a gesture from that snapshot alone, and makeMove sends the gesture as a "drag"
 * and reads new snapshots until one differs from the one it was given. Nothing is kept between
 * calls, so makeMove needs the same snapshot that the gesture was chosen from.
 */
#include "TablePlay.h"

#include "WindowClient.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <algorithm>

namespace {

/// Longer than the board's own settling after a drop or a draw.
constexpr int moveTakenWaitMs = 8'000;

// A missing coordinate reads as 0. Fractions are rounded, not cut off: 10.6 becomes 11.
QPoint pointOf(const QJsonValue& value)
{
    const QJsonObject point = value.toObject();
    return QPoint(qRound(point.value("x").toDouble()), qRound(point.value("y").toDouble()));
}

ChainTile pairOf(const QJsonValue& value)
{
    const QJsonArray values = value.toArray();
    return {values.at(0).toInt(), values.at(1).toInt()};
}

bool fits(const ShownTile& tile, int end) { return tile.a == end || tile.b == end; }

/// The open value at one end: the half that does not touch its neighbour.
int openEnd(const ChainTile& outer, const ChainTile& inner, bool left)
{
    // Equal pairs touch with either half, so the touch tests below could not decide; the side
    // does.
    if (outer == inner)
        return left ? outer.first : outer.second;
    // At the left end, (6,3) beside (3,5) touches with its second half, so 6 is open. Stored as
    // (3,6), its second half touches nothing and is itself the open one, again 6.
    const bool secondTouches = outer.second == inner.first || outer.second == inner.second;
    const bool firstTouches = outer.first == inner.first || outer.first == inner.second;
    if (left)
        return secondTouches ? outer.first : outer.second;
    return firstTouches ? outer.second : outer.first;
}

} // namespace

// Puts the smaller half first and then sorts, so two readings compare equal even if tiles were
// turned or moved between them.
QList<ChainTile> ShownBoard::handValues() const
{
    QList<ChainTile> values;
    for (const ShownTile& tile : hand)
        values << ChainTile(std::min(tile.a, tile.b), std::max(tile.a, tile.b));
    std::sort(values.begin(), values.end());
    return values;
}

ShownBoard readBoard(WindowClient& client)
{
    const QJsonObject reply = client.send("board");
    ShownBoard board;
    // A refused answer leaves the default board, with shown false; makeMove takes that as a change
    // too.
    if (!reply.value("ok").toBool())
        return board;
    board.shown = true;
    for (const QJsonValue& entry : reply.value("hand").toArray()) {
        // A hand entry holds its position itself and its values under "tile", while a chain entry
        // is the pair of values.
        const ChainTile values = pairOf(entry.toObject().value("tile"));
        board.hand << ShownTile{values.first, values.second, pointOf(entry)};
    }
    for (const QJsonValue& entry : reply.value("boneyard").toArray())
        board.boneyard << pointOf(entry);
    for (const QJsonValue& entry : reply.value("chain").toArray())
        board.chain << pairOf(entry);
    const QJsonObject ends = reply.value("ends").toObject();
    board.leftEnd = pointOf(ends.value("left"));
    board.rightEnd = pointOf(ends.value("right"));
    board.myTurn = reply.value("myTurn").toBool();
    board.pulling = reply.value("pulling").toBool();
    board.still = reply.value("still").toBool();
    return board;
}

std::optional<Gesture> chooseMove(const ShownBoard& board)
{
    // Checked before the chain, since a pulling player may not place. Both points are the same
    // tile: a press without a way to go.
    if (board.pulling) {
        if (board.boneyard.isEmpty())
            return std::nullopt;
        return Gesture{board.boneyard.first(), board.boneyard.first()};
    }
    QList<ShownTile> byWeight = board.hand;
    // Heaviest first. The stable sort keeps tiles of equal weight, such as 6-2 and 4-4, in hand
    // order, so one snapshot gives one move.
    std::stable_sort(byWeight.begin(), byWeight.end(),
        [](const ShownTile& x, const ShownTile& y) { return x.a + x.b > y.a + y.b; });
    if (board.chain.isEmpty()) {
        if (byWeight.isEmpty())
            return std::nullopt;
        const auto isDouble = [](const ShownTile& tile) { return tile.a == tile.b; };
        // The order by weight makes the first double found the highest: 6-5, 3-3, 1-1 opens with
        // 3-3.
        const auto firstDouble = std::find_if(byWeight.begin(), byWeight.end(), isDouble);
        const ShownTile& opening = firstDouble != byWeight.end() ? *firstDouble : byWeight.first();
        return Gesture{opening.at, board.leftEnd};
    }
    const int last = int(board.chain.size()) - 1;
    // A lone tile has no neighbour to compare with, so both halves are open: (2,5) gives 2 on the
    // left and 5 on the right.
    const int left = last == 0 ? board.chain[0].first : openEnd(board.chain[0], board.chain[1], true);
    const int right
        = last == 0 ? board.chain[0].second : openEnd(board.chain[last], board.chain[last - 1], false);
    for (const ShownTile& tile : byWeight) {
        // Weight goes before side: with ends 2 and 5, a 5-6 is dropped on the right before a 2-1
        // is tried on the left. Only for one and the same tile does the left end win.
        if (fits(tile, left))
            return Gesture{tile.at, board.leftEnd};
        if (fits(tile, right))
            return Gesture{tile.at, board.rightEnd};
    }
    return std::nullopt;
}

bool makeMove(WindowClient& client, const ShownBoard& before, const Gesture& gesture)
{
    const QByteArray drag = QStringLiteral("drag %1 %2 %3 %4")
                                .arg(gesture.from.x())
                                .arg(gesture.from.y())
                                .arg(gesture.to.x())
                                .arg(gesture.to.y())
                                .toUtf8();
    if (!client.ok(drag))
        return false;
    const QDeadlineTimer deadline(moveTakenWaitMs);
    while (!deadline.hasExpired()) {
        const ShownBoard now = readBoard(client);
        // A placement shrinks the hand and a draw grows it, so sizes are enough. The earlier
        // snapshot must have been taken in the player's turn, or the first reading would already
        // count as a change.
        if (!now.shown || !now.myTurn || now.hand.size() != before.hand.size()
            || now.chain.size() != before.chain.size())
            return true;
        QThread::msleep(pollEveryMs);
    }
    return false;
}

bool resultShows(WindowClient& client)
{
    // Asked of the root, which always shows, since the driver waits for a missing item.
    // The titles of a win, a loss, a draw and a blocked game, in the served English.
    static const QStringList titles{QStringLiteral("You won!"), QStringLiteral("You lost"),
        QStringLiteral("Draw"), QStringLiteral("Blocked! Nobody can move")};
    // Split into whole texts, so a title must match one entirely and not just occur inside a
    // longer one.
    const QStringList texts = textsOf(client.send("texts Main")).split(u'\n');
    return std::any_of(
        titles.begin(), titles.end(), [&](const QString& title) { return texts.contains(title); });
}

std::optional<long long> amountIn(const QString& text)
{
    // The sign must stand right before the first digit: "-1,250" gives "-" and "1,250", and so
    // -1250.
    static const QRegularExpression number(QStringLiteral("([+-]?)(\\d[\\d,]*)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const long long value = match.captured(2).remove(u',').toLongLong();
    return match.captured(1) == QLatin1String("-") ? -value : value;
}
