// The oak's birds and acorns. At start the birds and the acorns are off and the acorns' bodies
// kinematic (held in the crown). When it is time to fly away the birds come on with "flyAway" set
// and rise towards two points high above bird 3 (birds 0 and 3 to the right, 1 and 2 to the
// left), covering a growing share of the remaining way each frame so the flight starts slowly and
// speeds up; the acorns come on and fall. The birds are switched off 5 s of game time later.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class AcornsControlHelper : public Component {
public:
    static constexpr float kLerpSeconds = 60.0f;
    static constexpr float kBirdsGoneSeconds = 5.0f;
    static inline const Vec3 kRightTarget{1.0f, 10.0f, 0.0f};
    static inline const Vec3 kLeftTarget{-2.0f, 10.0f, 0.0f};

    // Set in the scene: at least four birds sharing one parent, each with an Animator; the acorns,
    // each with a Rigidbody2D.
    std::vector<GameObject*> birds;
    std::vector<GameObject*> acorns;
    // The flight targets in the birds' local coordinates, from bird 3 when first active.
    Vec3 endPos;
    Vec3 endPos2;
    float lerpTime = kLerpSeconds;
    float currentLerpTime = 0.0f;
    bool timeToFlyAway = false;

    void TimeToFlyAway();

    void Start() override;
    void Update() override;

private:
    Task BirdsDestroy();
};

}  // namespace tw
