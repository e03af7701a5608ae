/*
 * Times and shows two nudges, a bouncing hand tile and an arrow at the boneyard. The timer's ticks
 * reach moveTimers, which calls hintPot when a draw is due and otherwise hintCorrect, which
 * bounces the tile that candidate picks. Each hint runs a two-step tween; the tile's handle is
 * kept on the tile, the arrow's in arrowMove_. Both use the same sparkle, so a later hint takes it
 * over from an earlier one.
 */
#include "board/hints/Hints.h"

#include "board/BoardHost.h"
#include "board/art/BoardArt.h"
#include "board/physics/Body.h"
#include "board/sprites/Dom.h"
#include "board/sprites/FixedSprites.h"
#include "board/tiles/BoardContext.h"

#include <algorithm>

namespace board {

namespace {

constexpr auto tick = 100ms;
// Timed hints come from this tick on, every so many ticks.
constexpr int firstHintTick = 100;
constexpr int hintEvery = 50;
// The timed tile hint bounces higher as the turn runs, up to a cap.
constexpr double amplitudeBase = 15; // units
constexpr double amplitudePerTick = 1.0 / 20; // units
// Tick 100 gives 15 + 5 = 20, the same as the default amplitude; tick 350 gives 32.5, and from
// tick 400 on the cap holds.
constexpr double maxAmplitude = 100.0 / 3; // units
constexpr auto rise = 200ms;
constexpr auto fall = 1000ms;
constexpr double sparkleAbove = 45; // units above the tile's centre
constexpr auto tileSparkle = 900ms;

// The arrow stops this many of its widths left of the tiles it points at, and slides
// in from a little further left.
constexpr double arrowGap = 1.3;
constexpr double arrowSlide = 30; // units
constexpr double noTileLeft = 1000; // units, further right than any tile
constexpr auto arrowMoveTime = 1200ms;
constexpr auto arrowFadeTime = 300ms;
constexpr QPointF arrowSparkle{15, -5}; // units from the arrow's corner
constexpr auto arrowSparkleTime = 1000ms;

} // namespace

Hints::Hints(BoardContext& board)
    : board_(board)
    , moveTimer_(board.clock, tick)
{
    connect(&moveTimer_, &Timer::tick, this, [this] { moveTimers(); });
}

void Hints::restart() { moveTimer_.restart(); }

void Hints::stop() { moveTimer_.reset(); }

void Hints::moveTimers()
{
    const int n = moveTimer_.currentCount();
    // A hint that falls due during a drag is dropped, not put off: the next chance comes 50 ticks
    // later.
    if (n < firstHintTick || n % hintEvery != 0 || !board_.isMyTurn || board_.dragged)
        return;
    if (board_.isPulling)
        hintPot();
    else
        hintCorrect(amplitudeBase + n * amplitudePerTick);
}

// Only opened tiles count, and the strict comparisons let the first in hand order win a tie. With
// a chain on the table the highest sum that fits either end wins; on an empty table the highest
// double goes before any sum, so 2-2 beats 6-5. Null when no tile qualifies.
Dom* Hints::candidate() const
{
    const auto& hand = board_.tiles.myHand;
    Dom* best = nullptr;
    const auto sum = [](const Dom* t) { return t->n1 + t->n2; };
    if (!board_.chain.empty()) {
        const int left = board_.chain.left().digit;
        const int right = board_.chain.right().digit;
        for (Dom* t : hand) {
            const bool fits = t->n1 == left || t->n2 == left || t->n1 == right || t->n2 == right;
            if (t->opened && fits && (!best || sum(t) > sum(best)))
                best = t;
        }
        return best;
    }
    for (Dom* t : hand) {
        if (t->opened && t->n1 == t->n2 && (!best || t->n1 > best->n1))
            best = t;
    }
    if (best)
        return best;
    for (Dom* t : hand) {
        if (t->opened && (!best || sum(t) > sum(best)))
            best = t;
    }
    return best;
}

void Hints::hintCorrect(double amplitude)
{
    amplitude = std::min(amplitude, maxAmplitude);
    Dom* tile = candidate();
    // A tile still in a tween is left alone and nothing is reported; a tile under the finger does
    // not bounce, but its hint is still reported.
    if (!tile || board_.tweens.running(tile->userData.tween))
        return;
    if (tile != board_.dragged) {
        board_.tweens.stop(tile->userData.tween);
        const double rest = board_.metrics.domy2;
        // The body has to follow the sprite through the bounce. The tile is captured as a raw
        // pointer, so the tween must be stopped before the tile is destroyed.
        const auto update = [tile] {
            if (Body* body = tile->userData.body)
                body->setTransform(tile->position(), tile->rotation());
        };
        const auto y = [tile](double to) {
            return TweenProperty{[tile] { return tile->y(); }, [tile](double v) { tile->setY(v); }, to};
        };
        TweenStep up;
        up.properties = {y(rest - amplitude)};
        up.duration = rise;
        up.easing = QEasingCurve::InOutCubic;
        up.onUpdate = update;
        TweenStep down;
        down.properties = {y(rest)};
        down.duration = fall;
        down.easing = QEasingCurve::OutElastic;
        down.onUpdate = update;
        down.onComplete = [tile] { tile->userData.tween = 0; };
        tile->userData.tween = board_.tweens.start({std::move(up), std::move(down)});
        Particles& sparkle = board_.sprites.hintSparkle;
        sparkle.setPosition({tile->x(), tile->y() - sparkleAbove});
        sparkle.start(tileSparkle);
        board_.root.addChild(&sparkle.layer());
    }
    if (board_.host)
        board_.host->onHint();
}

void Hints::hintPot()
{
    DImage& arrow = board_.sprites.arrow;
    const Metrics& m = board_.metrics;
    // The fade of an earlier arrow must not run on: it would dim this one and take it off the
    // board.
    board_.tweens.stop(arrowMove_);
    arrow.setAlpha(1);
    arrow.setY(m.arrowY1);
    const QRectF shape = arrow.imageRect();
    const double bottom = arrow.y() + shape.top() + shape.height();

    const QRectF badge = board_.sprites.counter.bounds(&board_.root);
    double left = badge.isEmpty() ? board_.sprites.counter.x() : badge.left();
    bool reached = false; // a tile reaches up to the arrow left of the badge
    double left2 = noTileLeft;
    for (const Dom* t : board_.tiles.potHand) {
        const QRectF box = t->getBounds(board_.root);
        if (box.top() < bottom && box.left() < left) {
            left = box.left();
            reached = true;
        }
        left2 = std::min(left2, box.left());
    }
    const double gap = arrowGap * shape.width();
    const double nextSlot = m.domx2 + board_.tiles.myHand.size() * m.domd2;
    double target = left - gap;
    // The lower row is used when no tile reaches the upper one, or when the arrow would run into
    // the next free slot of my hand. An arrow 40 wide has a gap of 52, so a tile edge at 300 gives
    // 248, too far left if that slot is at 260.
    if (!reached || target < nextSlot) {
        target = left2 - gap;
        arrow.setY(m.arrowY2);
    }
    arrow.setX(target - arrowSlide);
    board_.root.addChild(&arrow);

    Particles& sparkle = board_.sprites.hintSparkle;
    const auto follow = [&arrow, &sparkle] { sparkle.setPosition(arrow.position() + arrowSparkle); };
    TweenStep move;
    move.properties = {{[&arrow] { return arrow.x(); }, [&arrow](double v) { arrow.setX(v); }, target}};
    move.duration = arrowMoveTime;
    move.easing = QEasingCurve::OutElastic;
    move.onUpdate = follow;
    TweenStep fade;
    fade.properties = {{[&arrow] { return arrow.alpha(); }, [&arrow](double v) { arrow.setAlpha(v); }, 0}};
    fade.duration = arrowFadeTime;
    fade.easing = QEasingCurve::OutCubic;
    fade.onComplete = [this] { removeArrow(); };
    arrowMove_ = board_.tweens.start({std::move(move), std::move(fade)});
    follow();
    sparkle.start(arrowSparkleTime);
    board_.root.addChild(&sparkle.layer());
    if (board_.host)
        board_.host->onHint();
}

void Hints::clear()
{
    removeArrow();
    board_.sprites.hintSparkle.stop(true);
}

void Hints::removeArrow()
{
    // This forgets the handle without stopping the tween: at the end of the fade there is nothing
    // left to stop, and clear needs the tweens stopped beforehand.
    arrowMove_ = 0;
    if (board_.sprites.arrow.parent())
        board_.sprites.arrow.parent()->removeChild(&board_.sprites.arrow);
}

} // namespace board
