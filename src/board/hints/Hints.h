#pragma once

#include "platform/Timer.h"
#include "platform/Tween.h"

#include <QObject>

namespace board {

class Dom;
struct BoardContext;

/// The nudges of my turn: from ten seconds into it, every five seconds, the best tile
/// to play bounces in my hand with a sparkle or, when I must draw, an arrow points at
/// the boneyard. Touch input asks for the same two hints when a touch breaks a rule.
/// It owns the move timer, whose count is the time the turn has run, and the arrow's
/// tweens; each hint is reported to the host.
class Hints : public QObject {
    Q_OBJECT
public:
    static constexpr double defaultAmplitude = 20; // units

    explicit Hints(BoardContext& board);

    /// A turn switch: the turn's time starts again from 0.
    void restart();
    /// The match ended: no more timed hints.
    void stop();
    int ticks() const { return moveTimer_.currentCount(); }
    bool running() const { return moveTimer_.running(); }

    /// The board is cleared: the arrow and the sparkle go, their tweens being gone.
    void clear();

    void hintCorrect(double amplitude = defaultAmplitude);
    void hintPot();

    /// The tile of my hand that the tile hint would pick, or none.
    Dom* candidate() const;

private:
    void moveTimers();
    void removeArrow();

    BoardContext& board_;
    Timer moveTimer_;
    TweenSet::Handle arrowMove_ = 0;
};

} // namespace board
