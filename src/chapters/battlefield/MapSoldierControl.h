// The map soldier, who walks at the head of the brigade. His trigger area meeting a mine (tag
// "EvilBoundary") removes the mine, fires event 0 (every actor's live mine reaction), records
// BFDMineExploded and plays the explosion: shake and flash, event 1, the effects, a moment of slow
// motion in which he falls, then dialogue 0 and, once it has closed, object 2 and event 2. He lies
// wounded until Jikyle's first walk is over; then a tap sends Jikyle back out for him (event 3).
//
// One collider on his object is both the area that meets the mine and his tap area.
// Objects, effects and events index his own lists: object 0 appears after the blast (the crater),
// object 1 is gone after it (the mine in the mud), effect 2 lingers (the smoke).
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class Collider2D;
class SmartSave;
class SmartUtilities;
class SystemSoundControl;

class MapSoldierControl : public Component {
public:
    static constexpr const char* kMineTag = "EvilBoundary";
    static constexpr float kSlowMotionOnSeconds = 0.1f;
    static constexpr float kBlastSeconds = 0.5f;
    static constexpr float kEventTwoSeconds = 0.5f;
    // The pace at which Jikyle carries him, units a second to the right.
    static constexpr float kCarrySpeed = 0.5f;

    // Found when created: on his object, and the interface sounds on the object tagged "AudioPlayer".
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    SystemSoundControl* systemSoundS = nullptr;
    Animator* anim = nullptr;
    Collider2D* tapAreaS = nullptr;
    // Set in the scene: where he lies once Jikyle has carried him back (restored after the hit).
    GameObject* carriedPos = nullptr;
    // Set by the tap that sends Jikyle.
    bool clicked = false;

    void TimeToMove();
    void FirstDialogueSegment();
    // His tap: once BFDJikyle01Done is recorded, sends Jikyle (event 3) and records
    // BFDJikyle2Activated, once. A tap after BFDJikyle01Clicked, while Jikyle is still walking to
    // the ditch, does this as soon as BFDJikyle01Done is recorded.
    void SendJikyleToRescue();
    void AttachToJikyle();
    void DetatchFromJikyle();

    // Restores: lying wounded, with the crater smoking and the mine gone.
    // After BFDMineExploded, dialogue 0 runs again.
    void MineHasExploded();
    void FirstDialogueDone();
    void OneofItemsPickedup();
    // After BFDJikyle2Activated: no longer tappable.
    void JikyleIsSent();
    // After Jikyle is hit: where the carry left him.
    void CarriedBackHelper();

    void Awake() override;
    void OnTriggerEnter2D(GameObject* other) override;

private:
    void Send();
    Task SendOnceAtTheDitch();
    void Wounded();
    Task MineExplosion();
    Task FirstDialoguePart();
};

}  // namespace tw
