/*
 * Moves tiles between the hands, the boneyard and the chain, keeping sprite, physics body and tile
 * lists in step. The add functions make a tile with its body and file it in a list; placeTile
 * records a tile in the chain, flies it to the field and closes the gap it left, and placeBack
 * reverses the last own move. upTile lifts a tile, while sendHome shrinks it back and ends in
 * landTile. Turn, lists and world are shared through the board context, and a tile's current tween
 * is held in its userData.
 */
#include "board/match/Laying.h"

#include "board/BoardHost.h"
#include "board/art/BoardArt.h"
#include "board/camera/Camera.h"
#include "board/input/Preview.h"
#include "board/physics/World.h"
#include "board/sprites/Dom.h"
#include "board/sprites/FixedSprites.h"
#include "board/tiles/BoardContext.h"
#include "board/tiles/Groups.h"
#include "platform/Tween.h"

#include <cmath>

namespace board {

namespace {

constexpr auto flightBase = 150ms;
constexpr double flightUnitsPerMs = 10; // the flight takes a millisecond more per 10 units
constexpr auto liftTime = 800ms;
constexpr double liftScale = 0.8;
constexpr auto shrinkTime = 200ms;
// A hand closes up by pushing each tile after the gap towards its new slot.
constexpr QPointF closeUpImpulse{-3000, 0};
// Where the slot spring holds a tile that the server sent back.
constexpr QPointF returnedHold{0, 6};
constexpr double potDropLeft = 10; // units from the stage's right edge
constexpr double potDropSpread = 80; // units
constexpr double potDropTop = -100; // units
constexpr double potDropStep = 80; // units between tiles, upwards
// The single game's larger boneyard falls wider apart.
constexpr double singlePotDropSpread = 100; // units
constexpr double singlePotDropStep = 100; // units

// Ties one tweened value to a getter and setter of the tile. Both lambdas hold a reference, so the
// tile must outlive the tween or have it stopped first.
TweenProperty property(Dom& tile, double (Dom::*get)() const, void (Dom::*set)(double), double to)
{
    return {[&tile, get] { return (tile.*get)(); }, [&tile, set](double v) { (tile.*set)(v); }, to};
}

} // namespace

Laying::Laying(BoardContext& board, Preview& preview, Camera& camera)
    : board_(board)
    , preview_(preview)
    , camera_(camera)
{ }

// Slots lie in one row, domd2 apart. An index equal to the hand's size gives the free place after
// the last tile, which placeBack relies on.
QPointF Laying::mySlot(int i) const
{
    const Metrics& m = board_.metrics;
    return {m.domx2 + board_.shiftX() + i * m.domd2, m.domy2};
}

QPointF Laying::opponentSlot(int i) const
{
    const Metrics& m = board_.metrics;
    return {m.domx1 + i * m.domd1, m.domy1};
}

void Laying::placeTile(Dom& tile, const ChainRecord& record, bool ownMove, bool instant)
{
    // Read before repack erases the tile from the hand, since the host is told which place it was
    // played from.
    const int handIndex = TileLists::indexOf(board_.tiles.myHand, &tile);
    const Chain::Undo undo = board_.chain.place(record);
    if (ownMove) {
        // Only an own move can be taken back; other tiles laid later leave this record standing.
        lastTile_ = LastTile{undo, &tile};
        if (board_.host && board_.isMyTurn) {
            const auto [leftValue, rightValue] = Chain::leftToRight(record);
            board_.host->putDomino(Placement{leftValue, rightValue, record.toLeft, handIndex});
        }
    }
    fly(tile, record, instant);
    repack(tile);
    board_.tiles.fieldHand.push_back(&tile);
    // Laying a tile ends the turn, except in the single game, where the player keeps it. This must
    // follow the host call above, which is made only while the turn is still set.
    board_.isMyTurn = board_.gameType == singleGame;
    board_.isPulling = false;
}

void Laying::fly(Dom& tile, const ChainRecord& record, bool instant)
{
    Node& field = board_.sprites.field;
    // A lift or shrink still running would compete with the flight for the scale.
    board_.tweens.stop(tile.userData.tween);
    tile.userData.tween = 0;
    tile.setParent(field);
    const QPointF target{record.x, record.y};
    const double rotation = Chain::drawnRotation(record);
    Body* body = tile.userData.body;
    if (instant) {
        tile.setPosition(target);
        tile.setScale(1);
        tile.setRotation(rotation);
        if (body)
            body->setCollision(Groups::laid, body->mask());
    } else {
        const double distance = std::hypot(target.x() - tile.x(), target.y() - tile.y());
        TweenStep step;
        step.properties = {property(tile, &Dom::x, &Dom::setX, target.x()),
            property(tile, &Dom::y, &Dom::setY, target.y()), property(tile, &Dom::scale, &Dom::setScale, 1),
            property(tile, &Dom::rotation, &Dom::setRotation, rotation)};
        // A tile 600 units away flies for 150 + 600 / 10 = 210 ms.
        step.duration = flightBase + Clock::Ms(qRound64(distance / flightUnitsPerMs));
        step.easing = QEasingCurve::InCubic;
        step.onComplete = [&tile] {
            tile.userData.tween = 0;
            if (Body* b = tile.userData.body)
                b->setCollision(Groups::laid, b->mask());
        };
        tile.userData.tween = board_.tweens.start(std::move(step));
    }
    tile.userData.zoomed = false;
    // The body does not follow the flight: it jumps to the final place at once, in global
    // coordinates, and leaves the world. Its slot is switched off so that the spring no longer
    // draws it to the hand.
    if (body) {
        body->setSlotEnabled(false);
        body->setTransform(field.localToGlobal(target), rotation);
        body->setInWorld(false);
    }
}

// Takes a laid tile out of its hand and moves the later ones up by one step. If index 2 of five
// tiles goes, the old tiles 3 and 4 take slots 2 and 3. A tile that is not in the hand, such as
// one from addTable, changes nothing.
void Laying::repack(Dom& tile)
{
    const Body* body = tile.userData.body;
    // The touch group still tells whose tile it was, because fly leaves it alone. A tile without a
    // body counts as the opponent's.
    const bool mine
        = body && (body->touchGroup() == TouchGroup::MyHand || body->touchGroup() == TouchGroup::SingleHand);
    std::vector<Dom*>& hand = mine ? board_.tiles.myHand : board_.tiles.opHand;
    const int index = TileLists::indexOf(hand, &tile);
    if (index < 0)
        return;
    hand.erase(hand.begin() + index);
    const double step = mine ? board_.metrics.domd2 : board_.metrics.domd1;
    for (auto it = hand.begin() + index; it != hand.end(); ++it) {
        Dom& next = **it;
        next.userData.currentX -= step;
        if (Body* b = next.userData.body) {
            // The slot decides where the tile comes to rest, so it must shift by the same step as
            // currentX; the impulse only gets the tile moving.
            if (b->hasSlot())
                b->moveSlot(b->slot() - QPointF(step, 0));
            b->applyImpulse(closeUpImpulse);
        }
    }
}

bool Laying::placeBack()
{
    bool taken = false;
    if (lastTile_) {
        const LastTile last = *lastTile_;
        // The record is used once: a repeated refusal must not take a second tile off
        // the chain.
        lastTile_.reset();
        // If the chain cannot undo the move, no tile is touched, yet the turn is still given back
        // below.
        if (board_.chain.undo(last.undo)) {
            Dom& tile = *last.tile;
            // The answer may come while the tile is still flying, and the flight must not go on
            // moving it towards the field.
            board_.tweens.stop(tile.userData.tween);
            tile.setParent(board_.root);
            // Counted before the tile is pushed back: with six tiles in slots 0 to 5 it gets slot
            // 6, at the end of the hand, not the place it was played from.
            const QPointF slot = mySlot(static_cast<int>(board_.tiles.myHand.size()));
            TweenStep shrink;
            shrink.properties = {property(tile, &Dom::scale, &Dom::setScale, board_.metrics.doms2)};
            shrink.duration = shrinkTime;
            shrink.easing = QEasingCurve::InCubic;
            shrink.onComplete = [&tile] {
                tile.userData.tween = 0;
                if (Body* b = tile.userData.body)
                    b->setCollision(Groups::myHand, b->mask());
            };
            tile.userData.tween = board_.tweens.start(std::move(shrink));
            tile.userData.zoomed = false;
            tile.userData.currentX = slot.x();
            tile.userData.currentY = slot.y();
            if (Body* body = tile.userData.body) {
                // The tile hangs from the root by now, so its position goes to the body as it is,
                // without the conversion that fly needs for the field.
                body->setTransform(tile.position(), tile.rotation());
                // During the shrink the tile has a group of its own and a mask naming only the
                // hand; the end of the shrink puts it in the hand's group.
                body->setCollision(Groups::returning, Groups::myHand);
                body->setInWorld(true);
                body->setSlot(slot, returnedHold);
                body->setSlotEnabled(true);
                body->setTouchGroup(
                    board_.gameType == singleGame ? TouchGroup::SingleHand : TouchGroup::MyHand);
            }
            TileLists::take(board_.tiles.fieldHand, &tile);
            board_.tiles.myHand.push_back(&tile);
            taken = true;
        }
    }
    board_.isMyTurn = true;
    return taken;
}

// Rebuilds a stored chain, tile by tile in table order, without flights. Each target depends on
// the tiles already in the chain, so the order must be kept.
void Laying::addTable(const std::vector<TileValue>& table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The sprite starts in my panel, as every tile of a stored chain does.
        Dom& tile = *board_.tiles.make(0, false);
        tile.setScale(board_.metrics.doms2);
        tile.setPosition(mySlot(0));
        tile.setParent(board_.sprites.myPanel);
        TileBodyDef def;
        def.position = mySlot(0);
        def.scale = board_.metrics.doms2;
        def.group = def.mask = Groups::myHand;
        def.cancelWeight = true;
        def.touch = TouchGroup::MyHand;
        def.inWorld = false;
        tile.userData.body = board_.world.addTile(def);
        tile.userData.body->userData = &tile;

        const bool first = board_.chain.empty();
        int n1 = table[i].first;
        int n2 = table[i].second;
        // Only the opening tile is given its follower, and only if there is one; later tiles have
        // the chain itself to join.
        std::optional<TileValue> next;
        if (first && i + 1 < table.size())
            next = table[i + 1];
        const ChainRecord record = board_.chain.resumedTarget(n1, n2, next);
        // The field is set to the camera's origin once, before the first tile lands on it, and the
        // cleared flag keeps later calls from moving it again.
        if (first && board_.waitingTable) {
            board_.sprites.field.setPosition(camera_.origin());
            board_.waitingTable = false;
        }
        tile.replace(n1, n2, tile.id, false);
        preview_.place({record.x, record.y}, n1, n2, Chain::previewRotation(record));
        // As this is no own move, the host is not told and the undo record stays. Outside the
        // single game it also leaves isMyTurn false, so a caller restoring the turn must set it
        // afterwards.
        placeTile(tile, record, false, true);
    }
}

// The index sets the slot and the id, while the tile is appended to the list, so i should equal
// the hand's present size. Ids here start at 1, the opponent's run down from -1, and stored chain
// tiles use 0. Without a value the tile keeps the face it was made with.
Dom& Laying::addMyTile(int i, std::optional<TileValue> value)
{
    Dom& tile = *board_.tiles.make(i + 1, false);
    if (value)
        tile.replace(value->first, value->second, tile.id, false);
    tile.setScale(board_.metrics.doms2);
    tile.setRotation(0);
    tile.setPosition(mySlot(i));
    tile.setParent(board_.sprites.myPanel);
    TileBodyDef def;
    def.position = mySlot(i);
    def.scale = board_.metrics.doms2;
    def.group = def.mask = Groups::myHand;
    def.cancelWeight = true;
    def.touch = board_.gameType == singleGame ? TouchGroup::SingleHand : TouchGroup::MyHand;
    def.inWorld = false;
    tile.userData.body = board_.world.addTile(def);
    tile.userData.body->userData = &tile;
    board_.tiles.myHand.push_back(&tile);
    return tile;
}

Dom& Laying::addOpponentTile(int i)
{
    Dom& tile = *board_.tiles.make(-(i + 1), true);
    tile.setScale(board_.metrics.doms1);
    tile.setRotation(0);
    tile.setPosition(opponentSlot(i));
    tile.setParent(board_.sprites.opPanel);
    TileBodyDef def;
    def.position = opponentSlot(i);
    def.scale = board_.metrics.doms1;
    def.group = def.mask = Groups::opHand;
    def.cancelWeight = true;
    def.touch = TouchGroup::OpHand;
    def.inWorld = false;
    tile.userData.body = board_.world.addTile(def);
    tile.userData.body->userData = &tile;
    board_.tiles.opHand.push_back(&tile);
    return tile;
}

Dom& Laying::addPotTile(int i, int k)
{
    Dom& tile = *board_.tiles.make(Groups::potIdBase + k, true);
    tile.setScale(board_.metrics.doms2);
    const bool single = board_.gameType == singleGame;
    const double spread = single ? singlePotDropSpread : potDropSpread;
    // For a random number from 0 to 1 the tile starts 10 to 90 units inside the right edge, or 10
    // to 110 in the single game.
    const double x = World::stageWidth - potDropLeft - spread * board_.random.next();
    // Tiles start above the stage, each higher than the last, so they do not all begin in one
    // spot: i = 3 gives -100 - 80 * 3 = -340, or -400 in the single game.
    const double y = potDropTop - (single ? singlePotDropStep : potDropStep) * i;
    const double angle = board_.random.next() * M_PI;
    tile.setPosition({x, y});
    tile.setRotation(angle);
    TileBodyDef def;
    def.position = {x, y};
    def.angle = angle;
    def.scale = board_.metrics.doms2;
    def.group = def.mask = Groups::pot;
    def.touch = TouchGroup::Pot;
    tile.userData.body = board_.world.addTile(def);
    tile.userData.body->userData = &tile;
    board_.tiles.potHand.push_back(&tile);
    return tile;
}

void Laying::addMyHand(const std::vector<TileValue>& hand)
{
    for (std::size_t i = 0; i < hand.size(); ++i)
        addMyTile(static_cast<int>(i), hand[i]);
}

void Laying::addOpponentHand(int count)
{
    for (int i = 0; i < count; ++i)
        addOpponentTile(i);
}

// Numbers already drawn are skipped for the id but not for the height. With count 3 and drawn {1,
// 2} the tiles get k = 0, 3, 4 and i = 0, 1, 2, so the falling column has no gaps and exactly
// count tiles are made.
void Laying::addPotHand(int count, const std::vector<int>& drawn)
{
    int k = 0;
    for (int i = 0; i < count; ++i, ++k) {
        while (std::find(drawn.begin(), drawn.end(), k) != drawn.end())
            ++k;
        addPotTile(i, k);
    }
}

void Laying::upTile(Dom& tile)
{
    board_.tweens.stop(tile.userData.tween);
    TweenStep grow;
    grow.properties = {property(tile, &Dom::scale, &Dom::setScale, liftScale)};
    grow.duration = liftTime;
    grow.easing = QEasingCurve::OutCubic;
    grow.onComplete = [&tile] { tile.userData.tween = 0; };
    tile.userData.tween = board_.tweens.start(std::move(grow));
    tile.userData.zoomed = true;
    if (Body* body = tile.userData.body)
        body->setCollision(Groups::lifted, body->mask());
    // The number of children as index puts the tile in front of everything else in its container.
    tile.goUp(tile.container().numChildren());
}

void Laying::sendHome(Dom& tile)
{
    board_.tweens.stop(tile.userData.tween);
    TweenStep shrink;
    shrink.properties = {property(tile, &Dom::scale, &Dom::setScale, board_.metrics.doms2)};
    shrink.duration = shrinkTime;
    shrink.easing = QEasingCurve::InCubic;
    // The tile stays in the lifted group until it has shrunk, and only then joins the hand's. The
    // callback also uses this object, which must outlive the tween.
    shrink.onComplete = [this, &tile] {
        tile.userData.tween = 0;
        landTile(tile);
    };
    tile.userData.tween = board_.tweens.start(std::move(shrink));
    tile.userData.zoomed = false;
}

void Laying::landTile(Dom& tile)
{
    if (Body* body = tile.userData.body)
        body->setCollision(Groups::myHand, body->mask());
    // The index is counted among the root's children and puts the tile just in front of my panel,
    // undoing the raise to the top made by upTile.
    tile.goUp(board_.root.childIndex(&board_.sprites.myPanel) + 1);
}

} // namespace board
