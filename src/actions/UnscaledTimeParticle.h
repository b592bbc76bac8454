// Keeps the particle effect on its object animating while the game is paused: in every paused
// frame it advances the effect by the real time since the last paused frame (or since it became
// active). Unpaused, the effect runs on game time by itself.
#pragma once

#include "engine/Engine.h"

namespace tw {

class ParticleSystem;

class UnscaledTimeParticle : public Component {
public:
    // A time scale at or below this counts as paused.
    static constexpr float kPausedScale = 0.001f;

    ParticleSystem* particle = nullptr;
    // Seconds of real time.
    double lastTime = 0.0;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace tw
