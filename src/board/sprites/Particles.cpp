/*
 * Runs a particle effect from a pool of images that grows on demand. Starting and stopping mostly
 * set flags; the work happens in step, in a fixed order: move and age the live particles, arm a
 * pending start, turn elapsed time into owed particles, spawn them, then end a timed emission. The
 * live count must match the pool entries marked alive, because it decides, with the emitting flag,
 * whether the system still wants frames.
 */
#include "board/sprites/Particles.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace board {

namespace {

// A stalled frame moves the particles no further than this, as the world's step does.
constexpr double longestStep = 0.1; // s
// So that a start shows at once, and a short start shows at all.
constexpr double firstParticle = 1;

double uniform(double low, double high)
{
    return low + (high - low) * QRandomGenerator::global()->generateDouble();
}

double lerp(double from, double to, double t) { return from + (to - from) * t; }

} // namespace

ParticleEffect ParticleEffect::hintSparkle()
{
    ParticleEffect e;
    e.rate = 28;
    e.lifeMin = 0.45;
    e.lifeMax = 0.8;
    e.speedMin = 30;
    e.speedMax = 90;
    e.direction = -std::numbers::pi / 2;
    e.spread = std::numbers::pi;
    e.gravity = -30;
    e.spin = 3;
    e.jitter = 10;
    e.startScale = 0.9;
    e.endScale = 0.2;
    e.startAlpha = 1;
    e.endAlpha = 0;
    e.maxParticles = 40;
    return e;
}

ParticleEffect ParticleEffect::turnIndicator()
{
    ParticleEffect e;
    e.rate = 22;
    e.lifeMin = 0.35;
    e.lifeMax = 0.7;
    e.speedMin = 25;
    e.speedMax = 55;
    e.direction = -std::numbers::pi / 2;
    e.spread = 0.35;
    e.gravity = -40;
    e.spin = 0;
    e.jitter = 6;
    e.startScale = 1;
    e.endScale = 0.3;
    e.startAlpha = 0.95;
    e.endAlpha = 0;
    e.maxParticles = 24;
    return e;
}

Particles::Particles(const BoardArt& art, const QString& piece, ParticleEffect effect)
    : art_(art)
    , piece_(piece)
    , effect_(effect)
{ }

void Particles::start(Ms duration)
{
    duration_ = duration;
    startPending_ = true;
    emitting_ = true;
}

void Particles::start()
{
    duration_.reset();
    startPending_ = true;
    emitting_ = true;
}

void Particles::stop(bool clear)
{
    emitting_ = false;
    startPending_ = false;
    owed_ = 0;
    if (!clear)
        return;
    for (Particle& particle : pool_) {
        particle.alive = false;
        particle.image->setVisible(false);
    }
    live_ = 0;
}

void Particles::step(Ms now)
{
    // The first step after a rest has no earlier time and counts as zero seconds, as does a clock
    // that goes backwards; a gap of 250 ms counts as 0.1 s.
    const double seconds = last_ ? std::clamp((now - *last_).count() / 1000.0, 0.0, longestStep) : 0.0;
    last_ = now;
    for (Particle& particle : pool_) {
        if (particle.alive)
            advance(particle, seconds);
    }
    if (startPending_) {
        startPending_ = false;
        // The end is reckoned from this step's time, so a wait between start and the first step
        // does not shorten the emission.
        emitUntil_ = duration_ ? std::optional<Ms>(now + *duration_) : std::nullopt;
        owed_ = firstParticle;
    } else if (emitting_) {
        // Fractions carry over: at a rate of 28 and 16 ms a step, 0.448 is added each time, so a
        // particle comes every second or third step.
        owed_ += effect_.rate * seconds;
    }
    // The debt falls before spawn can decline, so particles owed while the pool is full are
    // dropped, not saved up.
    while (emitting_ && owed_ >= 1) {
        owed_ -= 1;
        spawn();
    }
    // Checked after the spawning, so even a duration of zero lets the first particle out.
    if (emitting_ && emitUntil_ && now >= *emitUntil_)
        stop();
    // Forgetting the time at rest keeps the next start from counting the idle gap as movement.
    if (!running())
        last_.reset();
}

void Particles::advance(Particle& particle, double seconds)
{
    particle.age += seconds;
    DImage& image = *particle.image;
    if (particle.age >= particle.life) {
        particle.alive = false;
        image.setVisible(false);
        --live_;
        return;
    }
    particle.velocity.ry() += effect_.gravity * seconds;
    image.setPosition(image.position() + particle.velocity * seconds);
    image.setRotation(image.rotation() + effect_.spin * seconds);
    const double t = particle.age / particle.life;
    image.setScale(lerp(effect_.startScale, effect_.endScale, t));
    image.setAlpha(lerp(effect_.startAlpha, effect_.endAlpha, t));
}

void Particles::spawn()
{
    // Dead entries are reused first, so the pool grows only when all its particles are alive.
    auto free = std::find_if(pool_.begin(), pool_.end(), [](const Particle& p) { return !p.alive; });
    if (free == pool_.end()) {
        if (static_cast<int>(pool_.size()) >= effect_.maxParticles)
            return;
        Particle fresh;
        fresh.image = DImage::cut(art_, piece_, DImage::Anchor::Centre);
        layer_.addChild(fresh.image.get());
        pool_.push_back(std::move(fresh));
        free = pool_.end() - 1;
    }
    Particle& particle = *free;
    // The spread reaches to either side: pi covers the full circle, 0.35 about 20 degrees each
    // way.
    const double angle = effect_.direction + uniform(-effect_.spread, effect_.spread);
    const double speed = uniform(effect_.speedMin, effect_.speedMax);
    const double bearing = uniform(0, 2 * std::numbers::pi);
    const double distance = uniform(0, effect_.jitter);
    particle.velocity = QPointF(std::cos(angle), std::sin(angle)) * speed;
    particle.age = 0;
    particle.life = uniform(effect_.lifeMin, effect_.lifeMax);
    particle.alive = true;
    ++live_;
    DImage& image = *particle.image;
    image.setPosition(emitter_ + QPointF(std::cos(bearing), std::sin(bearing)) * distance);
    image.setRotation(uniform(0, 2 * std::numbers::pi));
    image.setScale(effect_.startScale);
    image.setAlpha(effect_.startAlpha);
    image.setVisible(true);
}

} // namespace board
