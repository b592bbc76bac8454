// What every tank actor of the battlefields does with its parts: wheels that turn while it rolls,
// treads whose animation ("animate") runs while it rolls, and the animation controllers of the
// people it carries, looked up once.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class Animator;

// Turns every wheel about its own centre by `degreesPerSecond` times `seconds` (counter-clockwise
// for positive speeds: a tank rolling left).
void RollWheels(const std::vector<GameObject*>& wheels, float degreesPerSecond, float seconds);
// Sets "animate" on every treads controller.
void AnimateTreads(const std::vector<Animator*>& treads, bool on);
// The animation controller on each object, index for index (nullptr where there is none).
std::vector<Animator*> AnimatorsOf(const std::vector<GameObject*>& objects);

}  // namespace tw
