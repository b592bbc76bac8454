// The enemy soldier at the landmark, a lost boy from the other side. The first tap makes him step
// out of the dark (dialogue 5, a walk of 8 units to the left, event 0, LMKEnemyAppeared). When the
// flashback has ended he walks on to the signal position (LMKEnemyInPosition); a second tap there
// starts his light signals (events 1 and 2, dialogue 6), after which he leaves his knife (object
// 1), records LMKKnifeCanBePickup and is gone 5 s later.
//
// waiting -> walking in -> standing (tap area off) -> walking to the signal position -> waiting
// at x = -12 (tap area on) -> signalling -> walking off -> gone.
// Restores place him directly, one per scene start, the latest state first.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class Collider2D;
class SmartSave;
class SmartUtilities;
class SystemSoundControl;

class ForestSoldierControl : public Component {
public:
    static constexpr int kStepOutDialogue = 5;
    static constexpr int kSignalDialogue = 6;
    // World units per second, to the left.
    static constexpr float kWalkSpeed = 2.0f;
    // Game time from setting off (walking animation) to moving.
    static constexpr float kMoveDelaySeconds = 0.5f;
    // Game time of the first walk (moving for 4 of them), and from stopping to his event 0.
    static constexpr float kStepOutSeconds = 4.5f;
    static constexpr float kAppearedSeconds = 1.0f;
    // Game time of the walk to the signal position (moving 8.5 s: 17 units).
    static constexpr float kToSignalSeconds = 9.0f;
    // Where he stands once he has stepped out, and at the signal position.
    static constexpr float kAppearedX = 4.7f;
    static constexpr float kSignalX = -12.0f;
    // Game time from event 1 to dialogue 6, from it to event 2, and from leaving to gone.
    static constexpr float kSignalDialogueSeconds = 1.0f;
    static constexpr float kSignalOffSeconds = 7.0f;
    static constexpr float kGoneSeconds = 5.0f;

    // Found when created: on his own object, and the interface sounds on the object tagged
    // "AudioPlayer".
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    SystemSoundControl* systemSoundS = nullptr;
    Animator* anim = nullptr;
    Collider2D* tapAreaS = nullptr;
    bool initialMoveDone = false;
    // The tap that starts the first walk, and the one that starts the signals.
    bool secondClicked = false;
    bool clicked = false;

    // Tap on the soldier.
    void TouchEnemySoldier();
    void ActivateSoldier();
    // Walking animation at once, moving 0.5 s of game time later.
    void MoveSoldier();
    void Move();
    void StopSoldier();
    void SoldierMoveToLeftEdge();
    void ActivateLightSignal();
    // Restores after LMKEnemyAppeared, LMKFlashBackHappened (also the live end of the flashback:
    // the walk to the signal position starts again from x = 4.7), LMKEnemyInPosition and
    // LMKKnifeCanBePickup.
    void EnemySoldierHasAppeared();
    void FlashBackHasHappened();
    void EnemySoldierAtSignalPosition();
    void KnifeCanBePickedup();

    void Awake() override;

private:
    void PlaceAt(float x);
    Task SoldierActivation();
    Task SoldierMoveToLeft();
    Task LightSignals();
};

}  // namespace tw
