#pragma once

#include "board/match/Records.h"

#include <QString>

#include <optional>
#include <vector>

namespace board {

class Badge;
class Camera;
class Dom;
class Hints;
class Laying;
class Node;
class Preview;
struct BoardContext;

/// The two-player match between the host's calls: the deal and its intro (the
/// boneyard falls and is counted, both panels slide in, both hands wobble into their
/// slots), the turn switch on every player state, the opponent's draws and placements,
/// the reveal of the opponent's hand, and the rebuilding of a saved match. It owns the
/// intro's flags, the placement held back during the intro and the turn indicator's
/// side; the tiles, the chain and the turn flags are shared.
class Match {
public:
    Match(BoardContext& board, Laying& laying, Camera& camera, Preview& preview, Hints& hints, Badge& badge);

    /// A new deal, on a cleared board.
    void deal();
    /// Rebuilds a saved match, on a cleared board. The caller has checked it.
    void resume(const SavedMatch& saved);

    /// My hand's values, in slot order.
    void tiles(const std::vector<TileValue>& values);
    /// "PULL", "PUT" or the opponent's turn; empty changes nothing.
    void state(const QString& playerState);
    void pull(int index, const QString& playerState);
    void put(const OpponentTile& tile, bool left, const QString& playerState,
        const std::optional<std::vector<TileValue>>& pulledTiles);
    void opponentHand(const std::vector<TileValue>& values);

    /// The boneyard has been counted: the panels slide in, once per deal.
    void showPanels();
    /// Only my panel slides in, and my hand wobbles into its slots; the single game's
    /// hand arrives so.
    void showMyPanel();
    /// A deal's first steps: both panels stand in view at the mode's camera, and the
    /// intro runs until my hand has wobbled in.
    void startIntro();
    /// Both panels move out of view to the left, and the boneyard's badge comes up.
    void panelsOut();
    /// The match ended: the turn indicator and the timed hints stop.
    void finish();
    /// The board was cleared: the next turn switch counts as a change of side.
    void clear();

    /// What the host reads as `waiting`: it holds the opponent's moves meanwhile.
    bool waiting() const { return waitingAnimation_; }
    /// The intro runs until my hand has wobbled in.
    bool introRunning() const { return waitingGame_; }

private:
    enum class Side { none, me, opponent };
    struct Held {
        OpponentTile tile;
        bool left;
        QString playerState;
        std::optional<std::vector<TileValue>> pulledTiles;
    };

    void resetTimers();
    void slide(Node& panel, void (Match::*then)());
    static bool inPanel(const Dom& tile);
    void shakeOpHand();
    void shakeMyHand();
    void waitingTilePut();

    BoardContext& board_;
    Laying& laying_;
    Camera& camera_;
    Preview& preview_;
    Hints& hints_;
    Badge& badge_;

    bool waitingGame_ = false;
    bool waitingAnimation_ = true;
    bool panelsShown_ = false;
    std::optional<Held> waitingTile_;
    Side indicator_ = Side::none;
};

} // namespace board
