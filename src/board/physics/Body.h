#pragma once

#include <QPointF>

#include <cstdint>

class b2Body;
class b2Fixture;

namespace board {

class World;

/// Which of the board's lists a body's tile belongs to. The groups never exclude a
/// contact; they only tell touch input what a body under the finger is.
enum class TouchGroup { None, MyHand, OpHand, Pot, Tower, SingleHand };

/// How a tile's body is made. The box is a tile's 56 x 116 units times `scale`, fixed
/// when the body is made; `group` and `mask` decide what it touches (see World).
struct TileBodyDef {
    QPointF position;
    double angle = 0;
    double scale = 1;
    std::uint16_t group = 1, mask = 1;
    /// Floats where it is put: gravity does not act on it.
    bool cancelWeight = false;
    /// How many times the world's gravity pulls it, unless its weight is cancelled.
    double weightScale = 1;
    /// Above 0: a ball of this radius times `scale`, rolling against a little
    /// resistance, instead of the tile's box.
    double radius = 0;
    TouchGroup touch = TouchGroup::Pot;
    /// False: made now, but neither moving nor touching until it enters.
    bool inWorld = true;
};

/// A tile's body in the world: its place, motion, collision filter, touch group and
/// slot spring. It knows nothing of the tile it carries; `userData` points back to it.
/// The world owns every body and ends it at `remove` or `rebuild`.
class Body {
public:
    /// A tile's box at scale 1, in units.
    static constexpr double boxWidth = 56;
    static constexpr double boxLength = 116;

    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body() = default;

    /// Stage units, and radians clockwise on screen.
    QPointF position() const;
    double angle() const;
    /// Puts the body there without waking it, so that a tween can carry a resting tile.
    void setTransform(QPointF position, double angle);
    /// Units per second.
    QPointF velocity() const;
    /// Radians per second, clockwise.
    double spin() const;
    void setVelocity(QPointF velocity, double spin = 0);
    /// In the board's units (mass times units per second); wakes the body.
    void applyImpulse(QPointF impulse);

    std::uint16_t group() const { return group_; }
    std::uint16_t mask() const { return mask_; }
    void setCollision(std::uint16_t group, std::uint16_t mask);
    TouchGroup touchGroup() const { return touch_; }
    void setTouchGroup(TouchGroup touch) { touch_ = touch; }
    double scale() const { return scale_; }
    /// The point lies on the tile's box or ball (its full size, edges included).
    bool contains(QPointF point) const;

    /// Out of the world a body keeps its transform, neither moves nor touches, and is
    /// not found under a finger. Entering wakes it; leaving ends a drag of it.
    bool inWorld() const;
    void setInWorld(bool inWorld);
    /// In the world and moving; a body at rest sleeps and costs nothing.
    bool awake() const;
    void setAwake(bool awake);

    /// The slot spring pulls bodyPoint (in the body's frame) towards worldPoint and the
    /// angle towards 0. Setting, moving or enabling it wakes the body.
    void setSlot(QPointF worldPoint, QPointF bodyPoint);
    void moveSlot(QPointF worldPoint);
    void setSlotEnabled(bool enabled);
    bool hasSlot() const { return hasSlot_; }
    bool slotEnabled() const { return hasSlot_ && slotEnabled_; }
    QPointF slot() const { return slot_; }
    QPointF slotBodyPoint() const { return slotBodyPoint_; }
    /// Far from its enabled slot and not dragged: it touches no other tile until it is
    /// nearly home.
    bool astray() const { return astray_; }

    /// The engine's tile; the world never reads it.
    void* userData = nullptr;

private:
    friend class World;
    Body(World& world, b2Body* body, const TileBodyDef& def);
    /// One sub-step's pull of the slot spring, given to awake bodies only.
    void pullToSlot();
    void capSpeed();
    /// Once a step, for an awake body: whether it is far enough from home to pass through
    /// the other tiles.
    void watchStray(bool dragged);
    /// Where the slot spring comes to rest: the held point, lowered by the body's weight.
    QPointF restPoint() const;

    World& world_;
    b2Body* body_;
    b2Fixture* fixture_;
    double scale_;
    QPointF halfSize_;
    double radius_;
    std::uint16_t group_, mask_;
    TouchGroup touch_;
    bool hasSlot_ = false;
    bool slotEnabled_ = false;
    QPointF slot_;
    QPointF slotBodyPoint_;
    // Out of its lane or turned across it: it passes through the other tiles until it is
    // nearly home, for its neighbours would jam it on the way.
    bool astray_ = false;
};

} // namespace board
