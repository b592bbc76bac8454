/*
 * Holds the character's walking state in three flags and applies it on the physics step. WalkLeft,
 * WalkRight and Idle change flags, animation and facing at once, but the body's velocity follows
 * at the next FixedUpdate. That step also runs the footstep timer and, after a walking velocity is
 * set, the position limits. The portal particle calls stand apart from this state and just play
 * one entry of pPortals.
 */
#include "player/PlayerControl.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace tw {

namespace {

constexpr size_t kStandingPortal = 0;
constexpr size_t kStartPortal = 1;
constexpr size_t kWalkingPortal = 2;

}  // namespace

void PlayerControl::Awake() {
    rb = GetComponent<Rigidbody2D>();
    anim = GetComponent<Animator>();
}

void PlayerControl::Start() {
    walkSpeed = kWalkSpeed;
    // Starts the timer full, as standing does, so the first step of a walk is due immediately.
    sinceStep_ = footstepInterval;
    StartParticles();
}

void PlayerControl::WalkLeft() {
    walkLeft = true;
    idle = false;
    walkRight = false;
    if (anim != nullptr) {
        anim->SetBool("walk", true);
    }
    Face(false);
}

void PlayerControl::WalkRight() {
    walkRight = true;
    idle = false;
    walkLeft = false;
    if (anim != nullptr) {
        anim->SetBool("walk", true);
    }
    Face(true);
}

void PlayerControl::Idle() {
    if (anim != nullptr) {
        anim->SetBool("walk", false);
    }
    walkLeft = false;
    walkRight = false;
    idle = true;
}

void PlayerControl::FaceTowards(float x) {
    // An x equal to the character's own counts as right. Flags and velocity stay as they are, so a
    // walking character keeps its direction until the next walk call turns it again.
    Face(x >= gameObject()->position().x);
}

void PlayerControl::Face(bool right) {
    Vec2& scale = gameObject()->transform().localScale;
    // Positive x scale faces right. Taking the absolute value first keeps the size and makes
    // repeated calls harmless: -1.5 turned right gives 1.5, and turned right again still 1.5.
    scale.x = right ? std::fabs(scale.x) : -std::fabs(scale.x);
}

void PlayerControl::StartParticles() {
    PlayPortal(kStartPortal);
}
void PlayerControl::IdleParticles() {
    PlayPortal(kStandingPortal);
}
void PlayerControl::WalkParticles() {
    PlayPortal(kWalkingPortal);
}

void PlayerControl::PlayPortal(size_t index) {
    // A short list or an empty slot means no effect is played.
    if (index < pPortals.size() && pPortals[index] != nullptr) {
        pPortals[index]->Play();
    }
}

void PlayerControl::Footstep() {
    AudioPlayer* player = AudioPlayer::instance;
    // A step skipped here is not retried: Step has already wound its timer back, so the next
    // chance comes one interval later.
    if (footstepClip == nullptr || player == nullptr || player->sfxSource4 == nullptr ||
        player->sfxSource4->IsPlaying()) {
        return;
    }
    player->PlaySFX4(footstepClip);
}

// The first step sounds as the walk begins, then one every interval.
void PlayerControl::Step(float seconds) {
    if (!walkLeft && !walkRight) {
        sinceStep_ = footstepInterval;
        return;
    }
    sinceStep_ += seconds;
    if (sinceStep_ >= footstepInterval) {
        // Keeps the overshoot so the rhythm does not drift. With an interval of 0.4 and a 0.02 s
        // step, the first walking step reaches 0.42, sounds, and leaves 0.02.
        sinceStep_ = std::fmod(sinceStep_, footstepInterval);
        Footstep();
    }
}

void PlayerControl::FixedUpdate() {
    // Runs before the body check, so footsteps do not depend on having a Rigidbody2D.
    Step(time().fixedDeltaTime);
    if (rb == nullptr) {
        return;
    }
    if (idle) {
        // Written again on every step while standing, so speed gained from other forces does not
        // carry over.
        rb->SetVelocity({0.0f, 0.0f});
    }
    if (walkLeft) {
        rb->SetVelocity({-walkSpeed, 0.0f});
        Clamp();
    }
    if (walkRight) {
        rb->SetVelocity({walkSpeed, 0.0f});
        Clamp();
    }
}

void PlayerControl::Clamp() {
    if (!playerClamp) {
        return;
    }
    Vec3 position = gameObject()->position();
    // std::clamp needs minPos.x to be no greater than maxPos.x. With limits -5 and 5, an x of 5.3
    // goes back to 5 while y and z are kept.
    float clamped = std::clamp(position.x, minPos.x, maxPos.x);
    if (clamped != position.x) {
        gameObject()->SetPosition({clamped, position.y, position.z});
    }
}

TW_REGISTER_COMPONENT(PlayerControl) {
    t.Field("walkSpeed", &PlayerControl::walkSpeed);
    t.Field("playerClamp", &PlayerControl::playerClamp);
    t.Field("minPos", &PlayerControl::minPos);
    t.Field("maxPos", &PlayerControl::maxPos);
    t.Field("pPortals", &PlayerControl::pPortals).Required();
    t.Field("footstepClip", &PlayerControl::footstepClip);
    t.Field("footstepInterval", &PlayerControl::footstepInterval);
    t.Op("WalkLeft", &PlayerControl::WalkLeft);
    t.Op("WalkRight", &PlayerControl::WalkRight);
    t.Op("Idle", &PlayerControl::Idle);
    t.Op("StartParticles", &PlayerControl::StartParticles);
    t.Op("IdleParticles", &PlayerControl::IdleParticles);
    t.Op("WalkParticles", &PlayerControl::WalkParticles);
    t.Op("Footstep", &PlayerControl::Footstep);
}

}  // namespace tw
