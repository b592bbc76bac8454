// The player character (tag "Player"): walks left or right only, faces its way, clamps to its
// walking limits while walking, and drives its walk animation (boolean "walk"). While it walks,
// its footsteps sound every `footstepInterval` seconds of game time.
//
// States: not yet commanded (no flag set; the body moves only by physics), standing (`idle`),
// walking left, walking right; at most one flag is set. Every physics step sets the velocity from
// the state; the limits apply only while walking and only horizontally.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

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
    // Set in the scene: the ground's footstep (none: silent), and the time between two steps.
    Asset<AudioClip> footstepClip;
    float footstepInterval = 0.4f;

    Rigidbody2D* rb = nullptr;
    Animator* anim = nullptr;

    void WalkLeft();
    void WalkRight();
    void Idle();
    // Turns to face the horizontal position x (someone he talks to), whatever he is doing.
    void FaceTowards(float x);
    void StartParticles();
    // Called by events of the character's animations.
    void IdleParticles();
    void WalkParticles();
    // One footstep on effect channel 4, unless that channel is busy: a step never cuts a sound.
    void Footstep();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void Face(bool right);
    void PlayPortal(size_t index);
    void Clamp();
    void Step(float seconds);
    float sinceStep_ = 0.0f;
};

}  // namespace tw
