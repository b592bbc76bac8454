#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"

namespace tw {

void AnimationSystem::Animate(float dt, float realDt) {
    for (Animator* a : world_.FindObjectsOfType<Animator>()) {
        // An earlier animator's event may have switched this one off.
        if (a->IsActiveAndEnabled()) {
            a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? realDt : dt);
        }
    }
}

TW_REGISTER_SYSTEM(Animation, 500,
                   [](World& world, const EngineOptions&) { world.AddSystem<AnimationSystem>(world); });

}  // namespace tw
