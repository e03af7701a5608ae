#include "board/input/TouchInput.h"

#include "board/BoardHost.h"
#include "board/art/BoardArt.h"
#include "board/camera/Camera.h"
#include "board/hints/Hints.h"
#include "board/input/Preview.h"
#include "board/input/TowerTouch.h"
#include "board/match/Badge.h"
#include "board/match/Laying.h"
#include "board/physics/World.h"
#include "board/sprites/Dom.h"
#include "board/sprites/FixedSprites.h"
#include "board/tiles/Angles.h"
#include "board/tiles/BoardContext.h"
#include "board/tiles/Groups.h"
#include "platform/Tween.h"

#include <cmath>

namespace board {

namespace {

// A drawn tile hangs from this point of its body.
constexpr QPointF drawnHold{0, 8};
// A dragged tile is lifted once it is this far from its slot.
constexpr double liftDistance = 50; // units
// The first move over an empty table shifts the field so, and the preview's refit
// glides it back.
constexpr double firstMoveShift = 100; // units

bool shows(const Dom& tile, int digit) { return tile.n1 == digit || tile.n2 == digit; }

} // namespace

TouchInput::TouchInput(
    BoardContext& board, Laying& laying, Preview& preview, Camera& camera, Hints& hints, Badge& badge)
    : board_(board)
    , laying_(laying)
    , preview_(preview)
    , camera_(camera)
    , hints_(hints)
    , badge_(badge)
{ }

bool TouchInput::dragging() const { return board_.dragged != nullptr; }

void TouchInput::begin(QPointF point)
{
    mousePosition_ = point;
    if (board_.dragged)
        return;
    for (Body* body : board_.world.bodiesAt(point)) {
        auto* tile = static_cast<Dom*>(body->userData);
        if (!tile)
            continue;
        switch (body->touchGroup()) {
        case TouchGroup::SingleHand:
            dragStart(*tile, point, false);
            return;
        case TouchGroup::Tower:
            if (tower && tower->take(*tile, point))
                return;
            break;
        case TouchGroup::MyHand:
            if (board_.isMyTurn) {
                dragStart(*tile, point, true);
                return;
            }
            break;
        case TouchGroup::Pot:
            if (board_.isPulling) {
                draw(*tile, point);
                return;
            }
            // The boneyard is not mine to take now; a hand tile under it still is.
            if (board_.isMyTurn)
                hints_.hintCorrect();
            break;
        default:
            break;
        }
    }
}

void TouchInput::dragStart(Dom& tile, QPointF finger, bool hintCheck)
{
    board_.dragged = &tile;
    board_.tweens.stop(tile.userData.tween);
    tile.userData.tween = 0;
    if (hintCheck) {
        const Chain& chain = board_.chain;
        if (board_.isPulling)
            hints_.hintPot();
        else if (tile.opened && chain.empty() && tile.n1 != tile.n2 && board_.hasDouble)
            hints_.hintCorrect();
        else if (tile.opened && !chain.empty() && !shows(tile, chain.left().digit)
            && !shows(tile, chain.right().digit))
            hints_.hintCorrect();
    }
    board_.world.dragStart(tile.userData.body, finger);
    place_.reset();
}

void TouchInput::draw(Dom& tile, QPointF finger)
{
    board_.dragged = &tile;
    Body* body = tile.userData.body;
    body->setTouchGroup(TouchGroup::MyHand);
    body->setCollision(Groups::myHand, Groups::myHand);
    const QPointF slot = laying_.mySlot(static_cast<int>(board_.tiles.myHand.size()));
    body->setSlot(slot, drawnHold);
    body->setSlotEnabled(true);
    tile.userData.currentX = slot.x();
    tile.userData.currentY = slot.y();
    TileLists::take(board_.tiles.potHand, &tile);
    board_.tiles.myHand.push_back(&tile);
    // Without a value handed over the tile stays face down: the board never shows a
    // value it made up, and nothing is reported.
    if (!board_.pullingResult.empty()) {
        const TileValue value = board_.pullingResult.front();
        board_.pullingResult.pop_front();
        tile.replace(value.first, value.second, tile.id, true);
        if (board_.host)
            board_.host->pullDomino(tile.id - Groups::potIdBase);
        board_.isPulling = !board_.pullingResult.empty();
        tile.open();
    }
    body->setTransform(body->position(), nearTurn(body->angle()));
    board_.world.dragStart(body, finger);
    laying_.upTile(tile);
    badge_.tileLeft(board_.potCounter, tile.userData.pot, board_.waitingPot);
    place_.reset();
}

void TouchInput::move(QPointF point)
{
    const QPointF delta = point - mousePosition_;
    mousePosition_ = point;
    if (tower)
        tower->move(point);
    Dom* tile = board_.dragged;
    if (!tile)
        return;
    camera_.drift(delta);
    if (point.y() < board_.metrics.panel2y) {
        offer(*tile, point);
    } else {
        place_.reset();
        preview_.removeGhost();
    }
    if (tile->radius() > liftDistance && !tile->userData.zoomed)
        laying_.upTile(*tile);
    board_.world.dragMove(point);
}

std::optional<ChainRecord> TouchInput::target(const Dom& tile, QPointF fingerInField) const
{
    if (!tile.opened)
        return std::nullopt;
    const Chain& chain = board_.chain;
    if (!chain.empty())
        return chain.playerTarget(tile.n1, tile.n2, fingerInField);
    // While my dealt hand holds a double, only a double opens the chain.
    if (tile.n1 == tile.n2 || !board_.hasDouble || board_.gameType == singleGame)
        return Chain::firstRecord(tile.n1, tile.n2);
    return std::nullopt;
}

void TouchInput::offer(Dom& tile, QPointF point)
{
    place_.reset();
    if (!tile.opened)
        return;
    const bool empty = board_.chain.empty();
    if (empty && board_.waitingTable) {
        camera_.jumpX(camera_.origin().x() + firstMoveShift);
        board_.waitingTable = false;
    }
    fingerInField_ = board_.sprites.field.globalToLocal(point);
    place_ = target(tile, fingerInField_);
    if (place_)
        preview_.addGhost({place_->x, place_->y}, tile.n1, tile.n2, Chain::previewRotation(*place_));
    else if (empty)
        hints_.hintCorrect();
}

void TouchInput::end(QPointF point)
{
    mousePosition_ = point;
    release(true);
    if (tower)
        tower->release(true);
}

void TouchInput::cancel()
{
    release(false);
    if (tower)
        tower->release(false);
}

void TouchInput::release(bool mayPlace)
{
    Dom* tile = board_.dragged;
    if (!tile)
        return;
    preview_.removeGhost();
    board_.world.dragEnd();
    board_.tweens.stop(tile->userData.tween);
    tile->userData.tween = 0;
    board_.dragged = nullptr;
    // The chain may have changed under the finger since the last move (the turn went
    // over and came back): the offer is made again from the chain as it is now.
    if (place_)
        place_ = target(*tile, fingerInField_);
    // A reply that ended my turn during the drag leaves nothing to lay: the tile goes
    // home rather than onto the chain unreported.
    const bool laid = mayPlace && place_ && tile->opened && board_.isMyTurn;
    if (laid)
        laying_.placeTile(*tile, *place_, true, false);
    else
        laying_.sendHome(*tile);
    place_.reset();
    if (laid && onPlaced)
        onPlaced(*tile);
}

void TouchInput::forget()
{
    board_.dragged = nullptr;
    place_.reset();
}

} // namespace board
