#pragma once

#include <QList>
#include <QPoint>

#include <optional>
#include <utility>

class WindowClient;

/// One tile as the driver shows it: its values and where it lies, in window pixels.
struct ShownTile {
    int a = 0;
    int b = 0;
    QPoint at;
};

using ChainTile = std::pair<int, int>;

/// The board of a driven client at one moment, read from its "board" answer.
struct ShownBoard {
    /// False while no board shows.
    bool shown = false;
    QList<ShownTile> hand;
    QList<QPoint> boneyard;
    QList<ChainTile> chain;
    QPoint leftEnd;
    QPoint rightEnd;
    bool myTurn = false;
    bool pulling = false;
    bool still = false;

    /// The hand's values in a fixed order, wherever the tiles lie.
    QList<ChainTile> handValues() const;
    /// Whether the player may act now: its turn, with everything at rest.
    bool ready() const { return shown && myTurn && still; }
};

ShownBoard readBoard(WindowClient& client);

/// A drag from a hand or boneyard tile to where it goes; equal points for a draw.
struct Gesture {
    QPoint from;
    QPoint to;
};

/// The move this player makes by the rules of the house: draw while pulling; on an
/// empty chain the highest double, or without one the heaviest tile; else the
/// heaviest tile that fits an end, dropped at that end. Nothing when no tile fits.
std::optional<Gesture> chooseMove(const ShownBoard& board);

/// Makes the gesture by a real drag and waits until the board took it: the hand
/// changed or the turn passed. False when it did not within a few seconds.
bool makeMove(WindowClient& client, const ShownBoard& before, const Gesture& gesture);

/// Whether the result of a match shows in this client.
bool resultShows(WindowClient& client);

/// The first whole number in a text, with its sign, thousands' separators skipped.
std::optional<long long> amountIn(const QString& text);
