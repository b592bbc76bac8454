// Advances every active, enabled Animator once per frame in the Animate phase (after the timed
// sequences), by game time or by real time for animators in UnscaledTime mode.
#pragma once

#include "engine/core/EngineSetup.h"
#include "engine/core/World.h"

namespace tw {

class AnimationSystem : public EngineSystem {
public:
    // `world` must outlive the system.
    explicit AnimationSystem(World& world);
    const char* Name() const override { return "animation"; }
    void Animate(float dt, float realDt) override;

private:
    ComponentList& animators_;
};

}  // namespace tw
