// Sergeant Naolami (working name Gournami) in the final act of the second battlefield. Tapped once
// Delanna has fallen (BFD02DelanaDead), he climbs out of his tank ("getOutOfTank") and his running
// figure (`gournami2`, tagged "GournamiFinal", controller with "runToDelana") dashes right to her,
// calling out (dialogue 3), until time slows and the aimed bullet strikes him; the bullet's event
// calls WaitForHit(): time returns to normal, he falls and Kyle cries out (dialogue 4).
//
// The component sits on his figure in the tank's hatch, whose controller has "getOutOfTank" and the
// states "BFD_Shooting_HalfStandLoop_D&G" and "Soldier_LookAtDelana". Objects index its own list:
// 0 the running figure's container, 1 what is left in the hatch. Every physics step moves
// `gournami2Container` along x by moveSpeed (units a second). A tap that does nothing else gets his
// reply, if he has one.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class SmartReply;
class SmartSave;
class SmartUtilities;
class SystemSoundControl;

class TheGournamiControl2 : public Component {
public:
    static constexpr int kRunDialogue = 3;
    static constexpr int kHitDialogue = 4;
    // Game time: from the tap to the hatch, from the hatch to the run, from the run to the slow
    // motion; how long the moment of the hit is held.
    static constexpr float kClimbSeconds = 2.0f;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kSlowMotionAfterSeconds = 1.0f;
    static constexpr float kHitSeconds = 1.0f;
    static constexpr float kRunSpeed = 1.0f;
    static constexpr float kCreepSpeed = -0.2f;

    // Found when created: on his object, and the interface sounds on the object tagged
    // "AudioPlayer". His own controller is driven through smartS.
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    SystemSoundControl* systemSoundS = nullptr;
    SmartReply* replyS = nullptr;
    // Set in the scene: the running figure and what moves it; its controller is taken when created.
    GameObject* gournami2 = nullptr;
    GameObject* gournami2Container = nullptr;
    Animator* anim2 = nullptr;
    bool clicked = false;

    // His tap: the final act begins, once Delanna has fallen.
    void StartFinalAct();
    void GournamiFlip();
    // The aimed bullet has struck.
    void WaitForHit();
    void MoveGournami();
    void StopGournami();
    // Restore after BFD02GournaomiHit: gone.
    void GournamiHitHelper();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    Task SaveDelana();
    Task HitPart();
    float moveSpeed = 0.0f;
};

}  // namespace tw
