#include "board/physics/Body.h"

#include "board/physics/Units.h"
#include "board/physics/World.h"

#include <cmath>
#include <numbers>

namespace board {

namespace {

// The slot spring: 3 Hz, critically damped. A weld joint is soft in its angle only,
// so the spring is made by hand and given each sub-step.
constexpr double slotOmega = 6 * std::numbers::pi; // rad/s
constexpr double speedCap = 6000; // units/s

// A held tile further than a width from home, or turned further than this, would jam
// between its neighbours on the way (they sit only a hair wider apart than a tile is
// wide), so it passes through them; once it is within half a width of home and nearly
// straight it touches them again and is nudged the last way.
constexpr double strayAngle = 0.35; // rad
constexpr double rejoinAngle = 0.1; // rad

} // namespace

Body::Body(World& world, b2Body* body, const TileBodyDef& def)
    : world_(world)
    , body_(body)
    , fixture_(body->GetFixtureList())
    , scale_(def.scale)
    , halfSize_(boxWidth / 2 * def.scale, boxLength / 2 * def.scale)
    , radius_(def.radius * def.scale)
    , group_(def.group)
    , mask_(def.mask)
    , touch_(def.touch)
{ }

QPointF Body::position() const { return units::toUnits(body_->GetPosition()); }

double Body::angle() const { return body_->GetAngle(); }

void Body::setTransform(QPointF position, double angle)
{
    body_->SetTransform(units::toMetres(position), static_cast<float>(angle));
}

QPointF Body::velocity() const { return units::toUnits(body_->GetLinearVelocity()); }

double Body::spin() const { return body_->GetAngularVelocity(); }

void Body::setVelocity(QPointF velocity, double spin)
{
    body_->SetLinearVelocity(units::toMetres(velocity));
    body_->SetAngularVelocity(static_cast<float>(spin));
}

void Body::applyImpulse(QPointF impulse)
{
    // Mass times units per second is a hundred times mass times metres per second.
    body_->ApplyLinearImpulseToCenter(units::toMetres(impulse), true);
}

void Body::setCollision(std::uint16_t group, std::uint16_t mask)
{
    group_ = group;
    mask_ = mask;
    b2Filter filter;
    filter.categoryBits = group;
    filter.maskBits = mask;
    fixture_->SetFilterData(filter);
}

bool Body::contains(QPointF point) const
{
    const b2Vec2 local = body_->GetLocalPoint(units::toMetres(point));
    const QPointF offset = units::toUnits(local);
    // A hair of float rounding on the box's edge still counts as on it.
    constexpr double edge = 1e-3; // units
    if (radius_ > 0)
        return std::hypot(offset.x(), offset.y()) <= radius_ + edge;
    return std::abs(offset.x()) <= halfSize_.x() + edge && std::abs(offset.y()) <= halfSize_.y() + edge;
}

bool Body::inWorld() const { return body_->IsEnabled(); }

void Body::setInWorld(bool inWorld)
{
    if (inWorld == body_->IsEnabled())
        return;
    if (!inWorld)
        for (int joint : {World::handDrag, World::towerDrag})
            if (world_.dragged(joint) == this)
                world_.dragEnd(joint);
    body_->SetEnabled(inWorld);
    if (inWorld)
        body_->SetAwake(true);
}

bool Body::awake() const { return body_->IsEnabled() && body_->IsAwake(); }

void Body::setAwake(bool awake) { body_->SetAwake(awake); }

void Body::setSlot(QPointF worldPoint, QPointF bodyPoint)
{
    hasSlot_ = true;
    slotEnabled_ = true;
    slot_ = worldPoint;
    slotBodyPoint_ = bodyPoint;
    body_->SetAwake(true);
}

void Body::moveSlot(QPointF worldPoint)
{
    slot_ = worldPoint;
    body_->SetAwake(true);
}

void Body::setSlotEnabled(bool enabled)
{
    slotEnabled_ = enabled;
    astray_ = astray_ && enabled;
    if (enabled)
        body_->SetAwake(true);
}

void Body::pullToSlot()
{
    const double mass = body_->GetMass();
    const double w2 = slotOmega * slotOmega;
    const b2Vec2 point = body_->GetWorldPoint(units::toMetres(slotBodyPoint_));
    const b2Vec2 toSlot = units::toMetres(slot_) - point;
    const b2Vec2 motion = body_->GetLinearVelocityFromWorldPoint(point);
    const b2Vec2 force(static_cast<float>(mass * (w2 * toSlot.x - 2 * slotOmega * motion.x)),
        static_cast<float>(mass * (w2 * toSlot.y - 2 * slotOmega * motion.y)));
    // A resting tile stays asleep: the spring only acts on bodies already moving.
    body_->ApplyForce(force, point, false);
    const double torque
        = -body_->GetInertia() * (w2 * body_->GetAngle() + 2 * slotOmega * body_->GetAngularVelocity());
    body_->ApplyTorque(static_cast<float>(torque), false);
}

QPointF Body::restPoint() const
{
    const double sag = World::gravity * body_->GetGravityScale() / (slotOmega * slotOmega);
    return slot_ + QPointF(0, sag);
}

void Body::watchStray(bool dragged)
{
    if (!slotEnabled() || dragged) {
        astray_ = false;
        return;
    }
    const QPointF held = units::toUnits(body_->GetWorldPoint(units::toMetres(slotBodyPoint_)));
    const QPointF off = held - restPoint();
    const double away = std::hypot(off.x(), off.y());
    const double turn = std::abs(angle());
    const double width = 2 * halfSize_.x();
    if (away > width || turn > strayAngle)
        astray_ = true;
    else if (away < width / 2 && turn < rejoinAngle)
        astray_ = false;
}

void Body::capSpeed()
{
    const b2Vec2 v = body_->GetLinearVelocity();
    const double cap = speedCap / units::perMetre;
    const double speed = v.Length();
    if (speed > cap)
        body_->SetLinearVelocity(static_cast<float>(cap / speed) * v);
}

} // namespace board
