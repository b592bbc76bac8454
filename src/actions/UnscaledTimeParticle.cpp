/*
 * Feeds the particle system real elapsed seconds by hand while the time scale is at or near zero,
 * measuring from lastTime, which Start sets first.
 */
#include "actions/UnscaledTimeParticle.h"

#include "engine/fx/ParticleSystem.h"

namespace tw {

void UnscaledTimeParticle::Awake() {
    particle = GetComponent<ParticleSystem>();
}

void UnscaledTimeParticle::Start() {
    lastTime = time().unscaledTime;
}

void UnscaledTimeParticle::Update() {
    if (time().timeScale > kPausedScale) {
        return;
    }
    double now = time().unscaledTime;
    particle->Simulate(static_cast<float>(now - lastTime));
    lastTime = now;
}

TW_REGISTER_COMPONENT(UnscaledTimeParticle) {}

}  // namespace tw
