#pragma once

#include <QRectF>
#include <QString>

namespace board {

class Engine;

/// My own placement as the board reports it: the tile's values read along the chain
/// from its left end to its right end, the end it went to, and where it sat in my hand
/// before it left.
struct Placement {
    int leftValue = 0;
    int rightValue = 0;
    bool toLeft = false;
    int handIndex = 0;

    bool operator==(const Placement&) const = default;
};

/// What the board asks of the screen that hosts it, and what it reads of it. The board
/// never talks to the server: every move it reports goes through here, and it relies
/// on no result. Every call has an empty default, so a host takes only what its mode
/// needs.
class BoardHost {
public:
    virtual ~BoardHost() = default;

    /// The board hands itself over once it is set up.
    virtual void setDominoApp(Engine*) { }

    // Two-player match.
    virtual void surrender() { }
    virtual void onTransition() { }
    /// 0 for my turn, 1 for the opponent's.
    virtual void startTimer(int /*which*/) { }
    virtual void animationsAreDone() { }
    /// I drew the boneyard tile with this index.
    virtual void pullDomino(int /*boneyardIndex*/) { }
    virtual void putDomino(const Placement&) { }
    virtual void onHint() { }

    // Single game.
    virtual void updatePoints(int /*score*/) { }
    virtual void onClickButtonOkSingle(int /*bet*/) { }
    virtual void onClickButtonCancelSingle() { }
    virtual void onSingleOver(int /*counter*/) { }

    // Lottery.
    virtual void onClickButtonOkLottery(int /*price*/) { }
    virtual void onLotteryOver(int /*doubles*/) { }
    virtual void onClickButtonCancelLottery() { }

    /// Where the board's 730 x 537 units sit on the device screen, in device pixels.
    virtual QRectF viewport() const { return {0, 0, 730, 538}; }
    /// A text of the localisation service by its key; empty when unknown.
    virtual QString text(const QString& /*key*/) const { return {}; }
};

} // namespace board
