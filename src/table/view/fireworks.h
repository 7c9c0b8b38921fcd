#pragma once

#include "platform/device.h"

namespace qorva::table {

// The bursts of stars, coins and confetti that greet a seek, and their explosions.
class Fireworks {
public:
    Fireworks(Device& device, SceneObject& scene);

    void showSeekParticleSystem();
    // The last explosion rings on.
    void stopSeekExplodeSoundEffect();

private:
    Routine runSeekExplodeSoundEffect();
    void burst(Vec2 from, int particles, double speed);
    void launch(Vec2 from, Vec2 velocity);
    SoundSource soundEffect(int number) const;

    Device& device_;
    SceneObject& seekParticleSystem_;
    Scope scope_;
};

}  // namespace qorva::table
