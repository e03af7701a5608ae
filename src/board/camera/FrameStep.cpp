#include "board/camera/FrameStep.h"

#include "board/camera/Camera.h"
#include "board/match/Badge.h"
#include "board/physics/World.h"
#include "board/sprites/Dom.h"
#include "board/tiles/BoardContext.h"

#include <algorithm>

namespace board {

namespace {

constexpr double maxFrame = 0.05; // s of simulated time a displayed frame may take
// Tiles that left the stage on the right come back at a step that is a multiple of
// this, above the top right corner.
constexpr int recoverEvery = 30; // steps
constexpr double recoverSpread = 50; // units left of the right edge
constexpr double recoverTop = -100; // units
// A boneyard tile counts as landed below this line, or once it rests.
constexpr double landingLine = World::stageHeight / 3; // units
constexpr int matchPot = 14;
constexpr int singlePot = 21;

} // namespace

FrameStep::FrameStep(BoardContext& board, Camera& camera, Badge& badge)
    : board_(board)
    , camera_(camera)
    , badge_(badge)
{ }

void FrameStep::restart()
{
    prevTime_ = board_.clock.now();
    simulationTime_ = 0;
    waitingPhys_ = false;
}

void FrameStep::frame()
{
    const Clock::Ms now = board_.clock.now();
    if (now == prevTime_)
        return;
    const double delta = std::min(double((now - prevTime_).count()) / 1000, maxFrame);
    prevTime_ = now;
    simulationTime_ += delta;
    World& world = board_.world;
    while (world.elapsed() < simulationTime_) {
        if (waitingPhys_ && world.stepCount() % recoverEvery == 0)
            recover();
        world.step();
    }
    world.forEachAwake([](Body& body) {
        auto* tile = static_cast<Dom*>(body.userData);
        if (!tile)
            return;
        tile->setPosition(body.position());
        tile->setRotation(body.angle());
        if (tile->graphicUpdate)
            tile->graphicUpdate(*tile);
    });
    if (board_.waitingPot)
        count();
    camera_.glide();
}

void FrameStep::recover()
{
    for (Dom* tile : board_.tiles.potHand) {
        Body* body = tile->userData.body;
        if (!body || tile->x() <= World::stageWidth)
            continue;
        const QPointF back{World::stageWidth - recoverSpread * board_.random.next(), recoverTop};
        body->setTransform(back, body->angle());
        body->setVelocity({});
        body->setAwake(true);
        tile->setPosition(back);
    }
    waitingPhys_ = false;
}

void FrameStep::count()
{
    int more = 0;
    bool falling = false;
    const bool late = simulationTime_ >= countDeadline;
    for (Dom* tile : board_.tiles.potHand) {
        if (tile->userData.pot)
            continue;
        const Body* body = tile->userData.body;
        const bool resting = body && !body->awake();
        if (!late && tile->y() <= landingLine && !resting) {
            falling = true;
            continue;
        }
        if (!late && tile->x() > World::stageWidth) {
            waitingPhys_ = true;
            falling = true;
            continue;
        }
        tile->userData.pot = true;
        ++more;
    }
    if (more > 0)
        landed(more);
    // A tile drawn before it landed never reaches the badge, so the count may stop
    // short of the whole boneyard; the match must start all the same.
    if (board_.waitingPot && (late || !falling)) {
        board_.waitingPot = false;
        if (board_.gameType == matchGame && onCounted)
            onCounted();
    }
}

void FrameStep::landed(int more)
{
    for (int i = 0; i < more && board_.waitingPot; ++i) {
        ++board_.potCounter;
        if (board_.gameType == matchGame) {
            badge_.landed(board_.potCounter);
            if (board_.potCounter == matchPot) {
                board_.waitingPot = false;
                if (onCounted)
                    onCounted();
            }
        } else if (board_.gameType == singleGame && board_.potCounter == singlePot) {
            board_.waitingPot = false;
        }
    }
}

} // namespace board
