#include "board/physics/World.h"

#include "board/physics/Units.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace board {

namespace {

// Measured to let piles settle and flung tiles stay inside: four sub-steps a step with
// this many solver iterations.
constexpr int subSteps = 4;
constexpr int velocityIterations = 20;
constexpr int positionIterations = 4;

// Tiles are glass-like; the numbers are in the solver's own units.
constexpr float tileDensity = 20; // kg/m^2
constexpr float tileFriction = 0.4f;
constexpr float tileRestitution = 0.3f; // above the solver's 1 m/s threshold
// Every tile moves through a viscous medium wherever it is.
constexpr float fluidDamping = 2; // 1/s, both linear and angular
// The solver keeps a skin around each box; a tile's core is that much smaller.
constexpr double tileSkin = 0.5; // units

// The border: a floor across the stage's bottom edge and two walls that rise well above
// it, thick enough that a tile at full speed cannot pass, their faces set back by the
// same skin.
constexpr double borderThickness = 500; // units
constexpr double borderInset = 0.5; // units
constexpr double borderStrip = 1; // units, the visible width of each border strip
constexpr double wallRise = 9 * World::stageHeight; // units above the stage's top
constexpr float floorFriction = 1;
constexpr float wallFriction = 0;
constexpr std::uint16_t borderGroup = 1;
constexpr std::uint16_t everyGroup = 0xFFFF;

// The finger's pull: stiff and critically damped, strong enough to lift a pile.
constexpr float dragFrequency = 100; // Hz
constexpr float dragDampingRatio = 1;
constexpr float dragMaxForce = 40000; // N

// A hung body's pin gives way above this load, averaged over a step.
constexpr double pinBreakingForce = 2000; // N

// A round body rolls against this torque per newton of its weight, or it would roll
// for ever on the floor and topple the towers it meets.
constexpr double rollingResistance = 0.005; // m

QPointF onStage(QPointF point)
{
    return {std::clamp(point.x(), 0.0, World::stageWidth), std::clamp(point.y(), 0.0, World::stageHeight)};
}

Body* owner(b2Fixture* fixture) { return reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer); }

} // namespace

/// Lets a tile on its way home pass through the other tiles, one step at a time: the
/// solver enables every contact afresh before it asks here.
class World::Contacts : public b2ContactListener {
public:
    void PreSolve(b2Contact* contact, const b2Manifold*) override
    {
        const Body* a = owner(contact->GetFixtureA());
        const Body* b = owner(contact->GetFixtureB());
        if (a && b && (a->astray() || b->astray()))
            contact->SetEnabled(false);
    }
};

World::World()
    : contacts_(std::make_unique<Contacts>())
{
    rebuild();
}

World::~World() = default;

void World::rebuild()
{
    for (Drag& drag : drags_)
        drag = Drag{};
    pin_ = nullptr;
    pinAnchor_ = nullptr;
    pinned_ = nullptr;
    bodies_.clear();
    world_ = std::make_unique<b2World>(units::toMetres({0, gravity}));
    world_->SetContactListener(contacts_.get());
    buildBorder();
    steps_ = 0;
}

void World::buildBorder()
{
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
    const auto addBox = [this](QPointF topLeft, QPointF bottomRight, float friction) {
        const QPointF centre = (topLeft + bottomRight) / 2;
        const QPointF half = (bottomRight - topLeft) / 2;
        b2PolygonShape box;
        box.SetAsBox(static_cast<float>(half.x() / units::perMetre),
            static_cast<float>(half.y() / units::perMetre), units::toMetres(centre), 0);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.friction = friction;
        fixture.filter.categoryBits = borderGroup;
        fixture.filter.maskBits = everyGroup;
        ground_->CreateFixture(&fixture);
    };
    const double floorFace = stageHeight - borderStrip + borderInset;
    const double leftFace = borderStrip - borderInset;
    const double rightFace = stageWidth - borderStrip + borderInset;
    const double bottom = floorFace + borderThickness;
    // The floor runs under both walls, so that no corner leaves a gap.
    addBox({leftFace - borderThickness, floorFace}, {rightFace + borderThickness, bottom}, floorFriction);
    addBox({leftFace - borderThickness, -wallRise}, {leftFace, bottom}, wallFriction);
    addBox({rightFace, -wallRise}, {rightFace + borderThickness, bottom}, wallFriction);
}

Body* World::addTile(const TileBodyDef& def)
{
    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    bodyDef.position = units::toMetres(def.position);
    bodyDef.angle = static_cast<float>(def.angle);
    bodyDef.linearDamping = fluidDamping;
    bodyDef.angularDamping = fluidDamping;
    bodyDef.gravityScale = def.cancelWeight ? 0.0f : static_cast<float>(def.weightScale);
    bodyDef.enabled = def.inWorld;
    b2Body* body = world_->CreateBody(&bodyDef);

    const double halfWidth = Body::boxWidth / 2 * def.scale - tileSkin;
    const double halfLength = Body::boxLength / 2 * def.scale - tileSkin;
    b2PolygonShape box;
    box.SetAsBox(
        static_cast<float>(halfWidth / units::perMetre), static_cast<float>(halfLength / units::perMetre));
    b2CircleShape circle;
    circle.m_radius = static_cast<float>((def.radius * def.scale - tileSkin) / units::perMetre);
    b2FixtureDef fixture;
    fixture.shape = def.radius > 0 ? static_cast<const b2Shape*>(&circle) : &box;
    fixture.density = tileDensity;
    fixture.friction = tileFriction;
    fixture.restitution = tileRestitution;
    fixture.filter.categoryBits = def.group;
    fixture.filter.maskBits = def.mask;
    body->CreateFixture(&fixture);

    if (def.radius > 0) {
        b2FrictionJointDef roll;
        roll.Initialize(ground_, body, body->GetWorldCenter());
        roll.maxForce = 0;
        const double weight = body->GetMass() * gravity / units::perMetre * bodyDef.gravityScale; // N
        roll.maxTorque = static_cast<float>(weight * rollingResistance);
        roll.collideConnected = true;
        world_->CreateJoint(&roll);
    }

    bodies_.push_back(std::unique_ptr<Body>(new Body(*this, body, def)));
    body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(bodies_.back().get());
    return bodies_.back().get();
}

void World::remove(Body* body)
{
    const auto found = std::find_if(
        bodies_.begin(), bodies_.end(), [body](const auto& held) { return held.get() == body; });
    if (found == bodies_.end())
        return;
    for (int joint : {handDrag, towerDrag})
        if (dragged(joint) == body)
            dragEnd(joint);
    if (pinned_ == body)
        unpin();
    world_->DestroyBody(body->body_);
    bodies_.erase(found);
}

bool World::resting() const
{
    return std::none_of(bodies_.begin(), bodies_.end(), [](const auto& body) { return body->awake(); });
}

void World::step()
{
    ++steps_;
    // Nothing moves, and the solver would only walk its lists to find that out.
    if (resting())
        return;
    for (const auto& body : bodies_)
        if (body->awake())
            body->watchStray(body.get() == dragged(handDrag) || body.get() == dragged(towerDrag));
    const float subStep = static_cast<float>(stepTime / subSteps);
    double pinLoad = 0; // N, summed over the sub-steps
    for (int i = 0; i < subSteps; ++i) {
        for (Drag& drag : drags_) {
            if (!drag.joint)
                continue;
            const double travelled = (i + 1.0) / subSteps;
            drag.joint->SetTarget(units::toMetres(drag.from + (drag.to - drag.from) * travelled));
        }
        for (const auto& body : bodies_) {
            if (!body->awake())
                continue;
            if (body->slotEnabled())
                body->pullToSlot();
            body->capSpeed();
        }
        world_->Step(subStep, velocityIterations, positionIterations);
        if (pin_)
            pinLoad += pin_->GetReactionForce(1 / subStep).Length();
    }
    for (const auto& body : bodies_)
        if (body->awake())
            body->capSpeed();
    for (Drag& drag : drags_)
        drag.from = drag.to;
    // A single sub-step's peak is solver noise; the load held over the whole step is
    // what breaks the pin.
    if (pin_ && pinLoad / subSteps > pinBreakingForce)
        unpin();
}

std::vector<Body*> World::bodiesAt(QPointF point) const
{
    std::vector<Body*> found;
    for (const auto& body : bodies_)
        if (body->inWorld() && body->contains(point))
            found.push_back(body.get());
    return found;
}

void World::dragStart(Body* body, QPointF finger, int joint)
{
    dragEnd(joint);
    if (!body || !body->inWorld())
        return;
    Drag& drag = drags_[joint];
    b2MouseJointDef def;
    def.bodyA = ground_;
    def.bodyB = body->body_;
    // The joint keeps the touched point in the body's frame from here on.
    def.target = units::toMetres(finger);
    def.maxForce = dragMaxForce;
    b2LinearStiffness(def.stiffness, def.damping, dragFrequency, dragDampingRatio, def.bodyA, def.bodyB);
    // The border belongs to the ground: without this the dragged body would pass into it.
    def.collideConnected = true;
    drag.joint = static_cast<b2MouseJoint*>(world_->CreateJoint(&def));
    drag.body = body;
    drag.from = drag.to = onStage(finger);
    drag.joint->SetTarget(units::toMetres(drag.to));
    body->body_->SetAwake(true);
}

void World::dragMove(QPointF finger, int joint)
{
    Drag& drag = drags_[joint];
    if (!drag.joint)
        return;
    drag.to = onStage(finger);
    // A body held still may have gone to sleep; the step must see it move again.
    drag.body->body_->SetAwake(true);
}

void World::dragEnd(int joint)
{
    Drag& drag = drags_[joint];
    if (drag.joint)
        world_->DestroyJoint(drag.joint);
    drag = Drag{};
}

void World::pin(Body* body, QPointF anchor, QPointF bodyPoint)
{
    unpin();
    if (!body)
        return;
    b2BodyDef anchorDef;
    anchorDef.position = units::toMetres(anchor);
    pinAnchor_ = world_->CreateBody(&anchorDef);
    b2RevoluteJointDef def;
    def.bodyA = pinAnchor_;
    def.bodyB = body->body_;
    def.localAnchorA = b2Vec2(0, 0);
    def.localAnchorB = units::toMetres(bodyPoint);
    def.collideConnected = true;
    pin_ = static_cast<b2RevoluteJoint*>(world_->CreateJoint(&def));
    pinned_ = body;
}

double World::pinStretch() const
{
    if (!pin_)
        return 0;
    const QPointF gap = units::toUnits(pin_->GetAnchorA() - pin_->GetAnchorB());
    return std::hypot(gap.x(), gap.y());
}

void World::unpin()
{
    if (pinAnchor_)
        world_->DestroyBody(pinAnchor_); // ends the pin with it
    pinAnchor_ = nullptr;
    pin_ = nullptr;
    if (pinned_)
        pinned_->body_->SetAwake(true);
    pinned_ = nullptr;
}

int World::awakeCount() const
{
    return static_cast<int>(
        std::count_if(bodies_.begin(), bodies_.end(), [](const auto& body) { return body->awake(); }));
}

} // namespace board
