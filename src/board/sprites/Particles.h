#pragma once

#include "board/sprites/DImage.h"
#include "board/sprites/Node.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace board {

class BoardArt;

/// How a particle effect looks: how often it emits, how long a particle lives, and
/// how it moves, turns, shrinks and fades. Board units and seconds; angles in
/// radians, clockwise from the right, so -pi/2 is straight up.
struct ParticleEffect {
    double rate = 0;
    double lifeMin = 0;
    double lifeMax = 0;
    double speedMin = 0;
    double speedMax = 0;
    double direction = 0;
    double spread = 0;
    /// Added to the vertical speed each second; negative rises.
    double gravity = 0;
    double spin = 0;
    /// How far from the emitter a particle may be born.
    double jitter = 0;
    double startScale = 1;
    double endScale = 1;
    double startAlpha = 1;
    double endAlpha = 0;
    int maxParticles = 0;

    /// Warm stars bursting around a point: the hint.
    static ParticleEffect hintSparkle();
    /// Short-lived embers rising from a point: whose turn it is.
    static ParticleEffect turnIndicator();
};

/// A particle system: an emitter at a point and the particles it has let go, each a
/// child node of its layer with the effect's image. Nothing moves by itself: the owner
/// calls `step` with the clock's time once a frame. The layer stays where it is put;
/// particles already out stay where they were born when the emitter moves. Looks draw
/// on the platform's unseeded random source.
class Particles {
public:
    using Ms = std::chrono::milliseconds;

    Particles(const BoardArt& art, const QString& piece, ParticleEffect effect);
    Particles(const Particles&) = delete;
    Particles& operator=(const Particles&) = delete;

    Node& layer() { return layer_; }
    const Node& layer() const { return layer_; }

    /// Emits for duration from the next step.
    void start(Ms duration);
    /// Emits until stopped.
    void start();
    /// Ends the emission; the particles out die away unless clear is set.
    void stop(bool clear = false);
    bool emitting() const { return emitting_; }
    /// True while it emits or a particle lives: the board then wants frames.
    bool running() const { return emitting_ || live_ > 0; }
    int liveCount() const { return live_; }

    /// The emitter.
    QPointF position() const { return emitter_; }
    void setPosition(QPointF point) { emitter_ = point; }

    void step(Ms now);

private:
    struct Particle {
        std::unique_ptr<DImage> image;
        QPointF velocity;
        double age = 0;
        double life = 0;
        bool alive = false;
    };

    void advance(Particle& particle, double seconds);
    void spawn();

    const BoardArt& art_;
    QString piece_;
    ParticleEffect effect_;
    Node layer_;
    std::vector<Particle> pool_;
    QPointF emitter_;
    int live_ = 0;
    bool emitting_ = false;
    bool startPending_ = false;
    std::optional<Ms> duration_;
    std::optional<Ms> emitUntil_;
    std::optional<Ms> last_;
    double owed_ = 0;
};

} // namespace board
