/*
 * Runs a timed show: a burst at once, three side by side after 0.6 s and a large one 1.2 s later,
 * the last four with a sound. Each burst throws its particles in a ring, and each particle follows
 * a formula of its age, driven by its own tween, which destroys it at the end. The particles hang
 * under one scene object, which is switched on before the show and off 0.3 s after the stop call.
 */
#include "table/view/fireworks.h"

#include <cmath>
#include <numbers>

#include "platform/engine/tween.h"

namespace qorva::table {
namespace {

constexpr std::array kParticles{"star",       "star",       "spark",      "coin",
                                "confetti_0", "confetti_1", "confetti_2", "confetti_3"};
// The air stops a particle within a second, and from then on it sinks evenly.
constexpr double kDrag = 2.2;
constexpr double kSinkSpeed = 1.3;

}  // namespace

Fireworks::Fireworks(Device& device, SceneObject& scene)
    : device_(device), seekParticleSystem_(scene.child("seekParticleSystem")), scope_(device.clock()) {}

void Fireworks::showSeekParticleSystem() {
    seekParticleSystem_.setActive(true);
    scope_.start(runSeekExplodeSoundEffect());
}

void Fireworks::stopSeekExplodeSoundEffect() {
    scope_.invoke("stopSeekExplodeSoundEffect", 0.3, [this] {
        for (const int number : {1, 2, 3}) soundEffect(number).stop();
        seekParticleSystem_.setActive(false);
    });
}

Routine Fireworks::runSeekExplodeSoundEffect() {
    burst({0, 0.5}, 24, 7);
    co_await seconds(0.6);
    for (int number = 1; number <= 3; ++number) {
        soundEffect(number).play();
        burst({5.0 * (number - 2), number == 2 ? 3.0 : 1.5}, 28, 7);
    }
    co_await seconds(1.2);
    soundEffect(4).play();
    burst({0, 1.5}, 80, 17);
}

void Fireworks::burst(Vec2 from, int particles, double speed) {
    for (int i = 0; i < particles; ++i) {
        const double angle = 2 * std::numbers::pi * i / particles;
        // Directions are evenly spaced, 15 degrees apart for 24 particles; the random speeds fill
        // the ring's inside.
        launch(from, Vec2{std::cos(angle), std::sin(angle)} * device_.random().real(speed * 0.3, speed));
    }
}

void Fireworks::launch(Vec2 from, Vec2 velocity) {
    Random& random = device_.random();
    SceneObject& particle = device_.stage().instantiate("table/view/Particle.qml", seekParticleSystem_);
    particle.setSprite(std::string("table/particle_") + random.pick(kParticles));
    particle.setScale(random.real(0.5, 1));

    const double life = random.real(2, 2.9);
    const auto fly = [&particle, from, velocity, life, spin = random.real(-400, 400)](double time) {
        // Speed decays as exp(-kDrag * time), so its integral nears 1 / 2.2 = 0.45, and a particle
        // launched at 7 gets about 3.2 units far. The sinking starts at zero speed and nears
        // kSinkSpeed as the throw dies down.
        const double thrown = (1 - std::exp(-kDrag * time)) / kDrag;
        particle.setWorldPosition(from + velocity * thrown - Vec2{0, kSinkSpeed * (time - thrown)});
        particle.setRotation(spin * time);
        // Stays opaque until half a second before the end, then fades to zero.
        particle.setOpacity(std::min(1.0, 2 * (life - time)));
    };
    fly(0);
    tween::value(scope_, particle, 0, life, fly, {.time = life, .onComplete = [&particle] { particle.destroy(); }});
}

SoundSource Fireworks::soundEffect(int number) const {
    return {device_.audio(), "sounds/explosion_" + std::to_string(number)};
}

}  // namespace qorva::table
