#pragma once

#include "board/physics/Body.h"

#include <QPointF>

#include <memory>
#include <vector>

class b2World;
class b2Body;
class b2MouseJoint;
class b2RevoluteJoint;

namespace board {

/// The board's rigid-body world: the border of the stage, the tiles' bodies and the
/// finger's drag. Positions are stage units (730 x 538, y downwards), angles radians
/// clockwise. Two bodies touch only when the group of each meets the mask of the other;
/// the border is group 1 and lets every group through. Every tile moves through a thick
/// fluid, so that a flung tile slows down and a pile comes to rest. A tile held by a slot
/// that is far from it passes through the other tiles until it is nearly home.
///
/// The world owns the bodies and nothing else: which tile a body carries, and the lists
/// tiles are in, are the engine's. The world advances only when asked, one fixed step
/// at a time, and a world at rest costs nothing per step.
class World {
public:
    static constexpr double stageWidth = 730; // units
    static constexpr double stageHeight = 538; // units
    static constexpr double stepTime = 1.0 / 60; // s
    static constexpr double gravity = 3000; // units/s^2, downwards

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Ends every body (each Body* handed out dangles from here on) and the drag, builds
    /// the border afresh and starts the clock and the step count at 0.
    void rebuild();
    Body* addTile(const TileBodyDef& def);
    /// Ends the body, its drag if it is dragged and its pin if it hangs.
    void remove(Body* body);

    /// One step of stepTime.
    void step();
    /// Simulated seconds since the last rebuild.
    double elapsed() const { return steps_ * stepTime; }
    int stepCount() const { return steps_; }

    /// The bodies in the world whose box holds the point, oldest first.
    std::vector<Body*> bodiesAt(QPointF point) const;

    /// The hand's drag and the lottery tower's, which run side by side.
    static constexpr int handDrag = 0;
    static constexpr int towerDrag = 1;

    /// The finger holds the body at the point it touched, which stays fixed in the
    /// body's frame; the finger is kept on the stage. One drag at a time on each joint.
    void dragStart(Body* body, QPointF finger, int joint = handDrag);
    void dragMove(QPointF finger, int joint = handDrag);
    void dragEnd(int joint = handDrag);
    Body* dragged(int joint = handDrag) const { return drags_[joint].body; }

    /// Hangs the body from a fixed anchor at `anchor`, by its own point `bodyPoint`: a
    /// pin it turns about, which breaks when holding the body takes more than it can
    /// bear. One pin at a time; a new one replaces it.
    void pin(Body* body, QPointF anchor, QPointF bodyPoint);
    bool pinned() const { return pin_ != nullptr; }
    /// How far apart the pin's two points are, in units; 0 without a pin.
    double pinStretch() const;
    void unpin();

    template <class F> void forEachAwake(F&& visit) const
    {
        for (const auto& body : bodies_)
            if (body->awake())
                visit(*body);
    }
    int awakeCount() const;

private:
    class Contacts;

    void buildBorder();
    bool resting() const;

    // Before the world, which holds it and must end first.
    std::unique_ptr<Contacts> contacts_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::vector<std::unique_ptr<Body>> bodies_;
    int steps_ = 0;

    struct Drag {
        Body* body = nullptr;
        b2MouseJoint* joint = nullptr;
        // The finger's target at the end of the last step and its latest place; a step
        // walks the target from one to the other over its sub-steps.
        QPointF from;
        QPointF to;
    };
    Drag drags_[2];

    b2Body* pinAnchor_ = nullptr;
    b2RevoluteJoint* pin_ = nullptr;
    Body* pinned_ = nullptr;
};

} // namespace board
