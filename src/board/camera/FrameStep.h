#pragma once

#include "platform/Clock.h"

#include <functional>

namespace board {

class Badge;
class Camera;
struct BoardContext;

/// One displayed frame of the board's model: the world advanced in fixed steps up to
/// the clock's time (a stalled frame advances it by a capped amount only), the sprites
/// of awake bodies brought to their bodies, the count of boneyard tiles landing during
/// an intro, with the recovery of tiles that fell off the stage's right edge, and the
/// camera's glide. It owns the simulation's clock and the landing count's state.
class FrameStep {
public:
    /// A boneyard count is complete at the latest this long into a deal: a pile that
    /// rests above the landing line must not hold the match back.
    static constexpr double countDeadline = 5; // simulated seconds

    FrameStep(BoardContext& board, Camera& camera, Badge& badge);

    /// A deal or resume: the simulation starts again now.
    void restart();
    void frame();

    /// Called when a match's boneyard count is complete.
    std::function<void()> onCounted;

private:
    void recover();
    void count();
    void landed(int more);

    BoardContext& board_;
    Camera& camera_;
    Badge& badge_;
    Clock::Ms prevTime_{0};
    double simulationTime_ = 0; // s
    bool waitingPhys_ = false;
};

} // namespace board
