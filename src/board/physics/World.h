#pragma once

#include "board/physics/Body.h"

#include <QPointF>

#include <memory>
#include <vector>

class b2World;
class b2Body;
class b2MouseJoint;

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
    /// Ends the body, and its drag if it is dragged.
    void remove(Body* body);

    /// One step of stepTime.
    void step();
    /// Simulated seconds since the last rebuild.
    double elapsed() const { return steps_ * stepTime; }
    int stepCount() const { return steps_; }

    /// The bodies in the world whose box holds the point, oldest first.
    std::vector<Body*> bodiesAt(QPointF point) const;

    /// The finger holds the body at the point it touched, which stays fixed in the
    /// body's frame; the finger is kept on the stage. One drag at a time.
    void dragStart(Body* body, QPointF finger);
    void dragMove(QPointF finger);
    void dragEnd();
    Body* dragged() const { return dragged_; }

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

    Body* dragged_ = nullptr;
    b2MouseJoint* dragJoint_ = nullptr;
    // The finger's target at the end of the last step and its latest place; a step
    // walks the target from one to the other over its sub-steps.
    QPointF dragFrom_;
    QPointF dragTo_;
};

} // namespace board
