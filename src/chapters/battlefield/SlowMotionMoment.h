// How long the battlefield's actors hold a moment of slow motion before they ask for its end: time
// slows only kSlowMotionDelay of game time after it is asked for, and an end asked for sooner would
// cancel it, so each moment waits that long and then a little more (0.1 s of game time at 0.2
// speed). With the end's own second of real time, the player sees about 1.5 s of slow motion.
#pragma once

#include "core/TimeManager.h"

namespace tw {

inline constexpr float kSlowMotionHeldSeconds = 0.1f;
inline constexpr float kSlowMotionMomentSeconds = TimeManager::kSlowMotionDelay + kSlowMotionHeldSeconds;

}  // namespace tw
