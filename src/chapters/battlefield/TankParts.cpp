/*
 * Stateless helpers for moving tank parts; the callers keep the lists and pass in the speed and
 * the step length.
 */
#include "chapters/battlefield/TankParts.h"

#include "engine/anim/Animator.h"

namespace tw {

void RollWheels(const std::vector<GameObject*>& wheels, float degreesPerSecond, float seconds) {
    if (degreesPerSecond == 0.0f) {
        return;
    }
    for (GameObject* wheel : wheels) {
        // The angle accumulates: at 50 degrees a second, a step of 0.02 s adds 1 degree.
        wheel->transform().localRotation += degreesPerSecond * seconds;
    }
}

void AnimateTreads(const std::vector<Animator*>& treads, bool on) {
    for (Animator* anim : treads) {
        if (anim != nullptr) {
            anim->SetBool("animate", on);
        }
    }
}

std::vector<Animator*> AnimatorsOf(const std::vector<GameObject*>& objects) {
    std::vector<Animator*> out;
    out.reserve(objects.size());
    for (GameObject* object : objects) {
        // A missing animator is stored, not dropped, since dropping it would shift the later
        // entries and a soldier's number would reach the wrong man.
        out.push_back(object != nullptr ? object->GetComponent<Animator>() : nullptr);
    }
    return out;
}

}  // namespace tw
