// Sergeant Naolami's soul at the end of the second battlefield: his shape in soft golden light
// rises where he fell and paces the field to the left, looking for someone (dialogue 8, after which
// BFD02ItsAllOver is recorded and the soul can be touched). It walks on for 11 s and stops. Touched,
// it startles ("surprize"), does not know Kyle and cannot leave yet (dialogue 9), turns and walks
// away to the right; 1 s later event 0 fires, which ends the chapter.
//
// Object 0 is the soul's figure (`naolamiSoul`, controller with "play" and "surprize", its tap area
// `naolamiCol` off in the scene); sprite fade group 0 fades it in. Every physics step moves the soul
// along x by moveSpeed (units a second), never left of `walkMinX`, where it stops and waits, so
// that however long the player reads, it stays on the part of the field the player can reach.
// hidden -> walking in (dialogue 8) -> pacing (touchable) -> standing -> touched -> leaving
#pragma once

#include <limits>

#include "engine/Engine.h"

namespace tw {

class Animator;
class Collider2D;
class SmartSave;
class SmartUtilities;

class NaolamiSoulControl : public Component {
public:
    static constexpr int kSoulDialogue = 8;
    static constexpr int kTouchDialogue = 9;
    static constexpr float kFadeInSeconds = 3.0f;
    static constexpr float kWalkSpeed = -1.0f;
    static constexpr float kPaceSeconds = 11.0f;
    static constexpr float kLeaveSpeed = 1.0f;
    static constexpr float kLeaveSeconds = 1.0f;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    // Set in the scene; the controller and the tap area are taken from it when created.
    GameObject* naolamiSoul = nullptr;
    Animator* anim = nullptr;
    Collider2D* naolamiCol = nullptr;
    float walkMinX = -std::numeric_limits<float>::infinity();
    float moveSpeed = 0.0f;
    bool naolamiTouched = false;

    void ActivateNaolamiSoul();
    // The soul's tap; only the first does anything.
    void TouchNaolami();

    void Awake() override;
    void FixedUpdate() override;

private:
    Task StopAndTurn();
    Task NaolamiTouch();
};

}  // namespace tw
