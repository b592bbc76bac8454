#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"

namespace tw {

AnimationSystem::AnimationSystem(World& world) : animators_(world.Tracked<Animator>()) {}

void AnimationSystem::Animate(float dt, float realDt) {
    // An earlier animator's event may switch a later one off; the walk then skips it.
    animators_.Walk([&](Component* c) {
        auto* a = static_cast<Animator*>(c);
        a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? realDt : dt);
    });
}

TW_REGISTER_SYSTEM(Animation, 500,
                   [](World& world, const EngineOptions&) { world.AddSystem<AnimationSystem>(world); });

}  // namespace tw
