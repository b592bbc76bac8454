// The player character (tag "Player"): walks left or right only, faces its way, clamps to its
// walking limits while walking, and drives its walk animation (boolean "walk").
//
// States: not yet commanded (no flag set; the body moves only by physics), standing (`idle`),
// walking left, walking right; at most one flag is set. Every physics step sets the velocity from
// the state; the limits apply only while walking and only horizontally.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class Animator;
class ParticleSystem;
class Rigidbody2D;

class PlayerControl : public Component {
public:
    // World units per second; replaced by this when the character first becomes active.
    static constexpr float kWalkSpeed = 4.0f;

    float walkSpeed = kWalkSpeed;
    bool walkLeft = false;
    bool walkRight = false;
    bool idle = false;
    // Set in the scene: whether the limits apply, and the limits (horizontal components only).
    bool playerClamp = false;
    Vec2 minPos;
    Vec2 maxPos;
    // Set in the scene: 0 standing, 1 scene start, 2 walking.
    std::vector<ParticleSystem*> pPortals;

    Rigidbody2D* rb = nullptr;
    Animator* anim = nullptr;

    void WalkLeft();
    void WalkRight();
    void Idle();
    void StartParticles();
    // Called by events of the character's animations.
    void IdleParticles();
    void WalkParticles();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void Face(bool right);
    void PlayPortal(size_t index);
    void Clamp();
};

}  // namespace tw
