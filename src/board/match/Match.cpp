/*
 * Runs a two-player match from the host's calls. A deal or a resume makes the tiles, then moves
 * both panels out of view. Each panel that slides back in hands its tiles over to the board and to
 * physics when it arrives. My hand's arrival ends the intro; until then turn states only set
 * flags, and an opponent's placement is held back. After that, each non-empty player state passes
 * through state() to resetTimers(), which moves the turn indicator and tells the host. The tiles,
 * the chain and the turn flags live in the shared board context.
 */
#include "board/match/Match.h"

#include "board/BoardHost.h"
#include "board/art/BoardArt.h"
#include "board/camera/Camera.h"
#include "board/hints/Hints.h"
#include "board/input/Preview.h"
#include "board/match/Badge.h"
#include "board/match/Laying.h"
#include "board/physics/World.h"
#include "board/sprites/Dom.h"
#include "board/sprites/FixedSprites.h"
#include "board/tiles/BoardContext.h"
#include "board/tiles/Groups.h"
#include "platform/Tween.h"

#include <QRandomGenerator>

#include <stdexcept>

namespace board {

namespace {

// Two hands of 7 and a boneyard of 14 make the 28 tiles of a deal.
constexpr int dealtPerHand = 7;
constexpr int dealtToPot = 14;
constexpr auto panelSlide = 500ms;
// The opponent's panel slides first; mine follows this much later.
constexpr auto myPanelLag = 500ms;
// A hand wobbles into its slots from this push.
constexpr QPointF shakeImpulse{2000, 0};
// A drawn tile hangs from this point of its body.
constexpr QPointF drawnHold{0, 8};
// A placement held back by the intro comes this long after it, plus a random part.
constexpr auto heldDelay = 200ms;
constexpr double heldDelayRandomMs = 1000;
// The turn indicator sits this far from the corner of the panel of the side to move.
constexpr double indicatorX = 45; // units
constexpr double indicatorBelow = 10; // units
// A resumed chain comes in a little large and to the right, and settles.
constexpr double resumeZoom = 1.1;
constexpr double resumeShift = 50; // units
// The camera jumps right by this much when the opponent's tile opens the chain.
constexpr double firstOpponentShift = 50; // units

const QString pullState = QStringLiteral("PULL");
const QString putState = QStringLiteral("PUT");

void check(bool condition, const char* what)
{
    if (!condition)
        throw std::invalid_argument(what);
}

} // namespace

Match::Match(
    BoardContext& board, Laying& laying, Camera& camera, Preview& preview, Hints& hints, Badge& badge)
    : board_(board)
    , laying_(laying)
    , camera_(camera)
    , preview_(preview)
    , hints_(hints)
    , badge_(badge)
{ }

void Match::deal()
{
    startIntro();
    // On a fresh deal nothing has been drawn, so the drop order and the boneyard index are the
    // same number.
    for (int i = 0; i < dealtToPot; ++i)
        laying_.addPotTile(i, i);
    board_.root.addChild(&board_.sprites.myPanel);
    board_.root.addChild(&board_.sprites.field);
    board_.potCounter = 0;
    board_.waitingPot = true;
    waitingGame_ = true;
    for (int i = 0; i < dealtPerHand; ++i) {
        laying_.addOpponentTile(i);
        // My values are not known yet; tiles() fills them in later, in slot order.
        laying_.addMyTile(i, std::nullopt);
    }
    panelsOut();
}

void Match::resume(const SavedMatch& saved)
{
    startIntro();
    // The boneyard is what remains of the set: if the set has 28 tiles, 5 on the table, 4 in my
    // hand and 6 with the opponent leave 13. Nothing here guards against a negative count, so the
    // saved numbers must add up.
    const int pot = TileLists::setSize - static_cast<int>(saved.table.size() + saved.hand.size())
        - saved.opponentHandSize;
    laying_.addPotHand(pot, saved.pulledIndexes);
    board_.root.addChild(&board_.sprites.myPanel);
    board_.root.addChild(&board_.sprites.field);
    board_.potCounter = 0;
    board_.waitingPot = true;
    waitingGame_ = true;
    laying_.addOpponentHand(saved.opponentHandSize);
    laying_.addMyHand(saved.hand);
    laying_.addTable(saved.table);
    if (saved.pulledTiles)
        board_.pullingResult.assign(saved.pulledTiles->begin(), saved.pulledTiles->end());
    panelsOut();
    camera_.startFloat();
    Node& field = board_.sprites.field;
    // Set after startFloat() so that the field begins off its target. With a target scale of 0.8
    // it starts at 0.88, 50 units to the right.
    field.setScale(resumeZoom * camera_.targetScale());
    field.setPosition(camera_.target() + QPointF(resumeShift, 0));
    // The intro is still running, so this sets only the turn flags. The indicator and the host's
    // timer wait for shakeMyHand().
    state(saved.playerState);
    showPanels();
}

void Match::startIntro()
{
    waitingAnimation_ = true;
    waitingGame_ = true;
    panelsShown_ = false;
    // A placement held back in an earlier intro must not land in this match.
    waitingTile_.reset();
    for (Node* panel : {&board_.sprites.opPanel, &board_.sprites.myPanel}) {
        panel->setX(0);
        panel->setVisible(true);
    }
    const Metrics& m = board_.metrics;
    if (board_.gameType == singleGame)
        camera_.setMode({m.floatX2, m.floatY2}, {m.floatWidth2, m.floatHeight2});
    else
        camera_.setMode({m.floatX1, m.floatY1}, {m.floatWidth1, m.floatHeight1});
}

void Match::panelsOut()
{
    // Out by the width of the panel's own image: the tiles it carries may stick out.
    board_.sprites.opPanel.setX(-board_.sprites.opPanelImage.imageRect().width());
    board_.sprites.myPanel.setX(-board_.sprites.myPanelImage.imageRect().width());
    board_.root.addChild(&board_.sprites.counter);
    board_.sprites.exitButton.setVisible(true);
}

void Match::tiles(const std::vector<TileValue>& values)
{
    // Every value is checked before the first tile changes, so a bad one throws with the hand
    // untouched.
    for (const TileValue& v : values)
        check(validValue(v), "Engine; tiles; value outside 0 to 6");
    const auto& hand = board_.tiles.myHand;
    // The shorter of the two lists decides: surplus values are ignored, and surplus tiles stay as
    // they are.
    for (std::size_t i = 0; i < values.size() && i < hand.size(); ++i) {
        Dom& tile = *hand[i];
        tile.replace(values[i].first, values[i].second, tile.id, false);
        if (!tile.opened)
            tile.open();
        if (values[i].first == values[i].second)
            board_.hasDouble = true;
    }
}

void Match::state(const QString& playerState)
{
    if (playerState.isEmpty())
        return;
    // PULL sets both flags, since drawing is part of my turn. PUT sets only isMyTurn, and any
    // other text clears both.
    board_.isPulling = playerState == pullState;
    board_.isMyTurn = board_.isPulling || playerState == putState;
    resetTimers();
}

void Match::resetTimers()
{
    if (waitingGame_)
        return;
    hints_.restart();
    const Side side = board_.isMyTurn ? Side::me : Side::opponent;
    FixedSprites& sprites = board_.sprites;
    const QPointF at = side == Side::me
        ? QPointF(indicatorX + board_.shiftX(), sprites.myPanel.y() + indicatorBelow)
        : QPointF(indicatorX, sprites.opPanel.y() + indicatorBelow);
    // The host hears only of a change of side. Two PUT states in a row restart the hints and the
    // indicator, but not the host's timer.
    if (indicator_ != side && board_.host) {
        board_.host->onTransition();
        board_.host->startTimer(side == Side::me ? 0 : 1);
    }
    indicator_ = side;
    sprites.turnIndicator.setPosition(at);
    sprites.turnIndicator.start();
    board_.root.addChild(&sprites.turnIndicator.layer());
    // Cleared before the host is told, so that waiting() already answers false if the host asks
    // from within the call.
    waitingAnimation_ = false;
    if (board_.host)
        board_.host->animationsAreDone();
}

void Match::pull(int index, const QString& playerState)
{
    auto& pot = board_.tiles.potHand;
    const auto it = std::find_if(
        pot.begin(), pot.end(), [index](const Dom* t) { return t->id - Groups::potIdBase == index; });
    // An index that matches no boneyard tile moves nothing, but the player state below still
    // applies.
    if (it != pot.end()) {
        Dom& tile = **it;
        pot.erase(it);
        // The hand's size before the tile joins it is the new tile's slot: with 7 tiles in slots 0
        // to 6, it goes to slot 7.
        const QPointF slot = laying_.opponentSlot(static_cast<int>(board_.tiles.opHand.size()));
        if (Body* body = tile.userData.body) {
            body->setCollision(Groups::opHand, Groups::opHand);
            body->setTouchGroup(TouchGroup::OpHand);
            body->setSlot(slot, drawnHold);
            body->setSlotEnabled(true);
        }
        tile.userData.currentX = slot.x();
        tile.userData.currentY = slot.y();
        board_.tiles.opHand.push_back(&tile);
        badge_.tileLeft(board_.potCounter, tile.userData.pot, board_.waitingPot);
    }
    state(playerState);
}

void Match::put(const OpponentTile& tile, bool left, const QString& playerState,
    const std::optional<std::vector<TileValue>>& pulledTiles)
{
    check(validValue(tile.value), "Engine; put; value outside 0 to 6");
    check(!board_.tiles.opHand.empty(), "Engine; put; the opponent holds no tile");
    if (pulledTiles)
        for (const TileValue& v : *pulledTiles)
            check(validValue(v), "Engine; put; pulled value outside 0 to 6");
    // The checks above have already passed, so bad values throw at once and not later from the
    // delayed call. A second placement during the intro would replace the held one.
    if (waitingGame_) {
        waitingTile_ = Held{tile, left, playerState, pulledTiles};
        board_.isMyTurn = false;
        return;
    }
    auto& hand = board_.tiles.opHand;
    // In a hand of 6, index 2 takes the third tile, while index 6, a negative index or none takes
    // the sixth. The check for an empty hand above keeps size - 1 valid.
    const int size = static_cast<int>(hand.size());
    // Without a usable index the most recently drawn tile is taken.
    const int at = tile.index && *tile.index >= 0 && *tile.index < size ? *tile.index : size - 1;
    Dom& dom = *hand[at];
    const auto [a, b] = tile.value;
    const ChainRecord record = board_.chain.opponentTarget(a, b, left);
    // This has to be asked before placeTile() lays the tile, for afterwards the chain is no longer
    // empty.
    if (board_.chain.empty() && board_.waitingTable) {
        camera_.jumpX(camera_.origin().x() + firstOpponentShift);
        board_.waitingTable = false;
    }
    const bool wasOpen = dom.opened;
    dom.replace(record.n1, record.n2, dom.id, !wasOpen);
    if (!wasOpen)
        dom.open();
    preview_.place({record.x, record.y}, record.n1, record.n2, Chain::previewRotation(record));
    camera_.startFloat();
    laying_.placeTile(dom, record, false, false);
    if (playerState.isEmpty())
        return;
    if (playerState == pullState) {
        // Cleared even when no values came along, so that draws from an earlier turn are not used
        // again.
        board_.pullingResult.clear();
        if (pulledTiles)
            board_.pullingResult.assign(pulledTiles->begin(), pulledTiles->end());
    }
    state(playerState);
}

void Match::opponentHand(const std::vector<TileValue>& values)
{
    for (const TileValue& v : values)
        check(validValue(v), "Engine; opponentHand; value outside 0 to 6");
    const auto& hand = board_.tiles.opHand;
    for (std::size_t i = 0; i < values.size() && i < hand.size(); ++i) {
        Dom& tile = *hand[i];
        const bool wasOpen = tile.opened;
        tile.replace(values[i].first, values[i].second, tile.id, !wasOpen);
        if (!wasOpen)
            tile.open();
    }
}

void Match::showPanels()
{
    // Both ways of showing panels share this flag, so whichever comes first decides which panels
    // slide in.
    if (!waitingGame_ || panelsShown_)
        return;
    panelsShown_ = true;
    slide(board_.sprites.opPanel, &Match::shakeOpHand);
    // The opponent's panel arrives at 500 ms, when mine sets off; mine arrives at about 1000 ms.
    board_.tweens.delay(myPanelLag, [this] { slide(board_.sprites.myPanel, &Match::shakeMyHand); });
}

void Match::showMyPanel()
{
    if (!waitingGame_ || panelsShown_)
        return;
    panelsShown_ = true;
    slide(board_.sprites.myPanel, &Match::shakeMyHand);
}

void Match::slide(Node& panel, void (Match::*then)())
{
    TweenStep step;
    // Zero is where startIntro() puts a panel; panelsOut() left it at minus its image's width.
    step.properties = {{[&panel] { return panel.x(); }, [&panel](double x) { panel.setX(x); }, 0}};
    step.duration = panelSlide;
    step.easing = QEasingCurve::InCubic;
    step.onComplete = [this, then] { (this->*then)(); };
    board_.tweens.start(std::move(step));
}

bool Match::inPanel(const Dom& tile)
{
    // A tile drawn while the intro ran is on the board already, held at its own slot.
    const Body* body = tile.userData.body;
    // A tile without a body counts as still in the panel: it moves to the board, and only the
    // physics is skipped.
    return !body || !body->inWorld();
}

void Match::shakeOpHand()
{
    for (Dom* tile : board_.tiles.opHand) {
        if (!inPanel(*tile))
            continue;
        tile->setParent(board_.root);
        if (Body* body = tile->userData.body) {
            // The transform is set before the body enters, so that it appears where the tile is
            // drawn. The slot is that same point, so the impulse pushes the tile off it and the
            // spring pulls it back, which makes the wobble.
            body->setTransform(tile->position(), 0);
            body->setInWorld(true);
            body->applyImpulse(shakeImpulse);
            body->setSlot(tile->position(), {});
            body->setSlotEnabled(true);
        }
    }
}

void Match::shakeMyHand()
{
    for (Dom* tile : board_.tiles.myHand) {
        if (!inPanel(*tile))
            continue;
        tile->setParent(board_.root);
        // The panel's index is read anew for each tile, since moving tiles among the root's
        // children can shift it.
        tile->goUp(board_.root.childIndex(&board_.sprites.myPanel) + 1);
        if (Body* body = tile->userData.body) {
            body->setTransform(tile->position(), 0);
            body->setInWorld(true);
            body->applyImpulse(shakeImpulse);
            body->setSlot(tile->position(), {});
            body->setSlotEnabled(true);
        }
    }
    // This must come before what follows: with the flag still set, put() would hold the placement
    // again and resetTimers() would do nothing.
    waitingGame_ = false;
    if (waitingTile_) {
        // The random part runs from 0 to 1000 ms; a draw of 0.5 gives 700 ms in all.
        const auto delay = heldDelay
            + Clock::Ms(qRound64(heldDelayRandomMs * QRandomGenerator::global()->generateDouble()));
        board_.tweens.delay(delay, [this] { waitingTilePut(); });
        return;
    }
    resetTimers();
}

void Match::waitingTilePut()
{
    // The placement may have been dropped during the delay, by clear() or by a new intro.
    if (!waitingTile_)
        return;
    // Copied out first, because put() takes references that the reset would leave dangling.
    const Held held = *waitingTile_;
    waitingTile_.reset();
    put(held.tile, held.left, held.playerState, held.pulledTiles);
    // put() returns without touching the timers when the player state is empty, so this call makes
    // sure that the wait ends. After a non-empty state the side is unchanged, and the host's timer
    // is not started twice.
    resetTimers();
}

void Match::finish()
{
    board_.sprites.turnIndicator.stop();
    hints_.stop();
}

void Match::clear()
{
    indicator_ = Side::none;
    waitingTile_.reset();
}

} // namespace board
