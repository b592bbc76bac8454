// The third tank of the second battlefield, sent out with three soldiers to bring in the wounded
// once the radio has given the order. Tapped after BFD02FinishedUsingRadio it rolls left at 1 unit a
// second, its soldiers walking beside it at 1.7, until it runs onto the mine (object 4, event 0:
// the enemy mortar is launched at it). The shell's blow stops it, fells the soldiers (their souls
// rise) and turns the tank into its wreck; a second shell, with the camera close and time slowed,
// lands by Delanna (event 2 is her death), and dialogue 2 follows before BFD02DelanaDead.
//
// Objects index its own list: 0 the tank, 1 its wreck, 2 and 3 its running engine's smoke and dust,
// 4 the mine's blast, 5 the mine, 6 the second shell falling, 7 the parapet by the radio, 8 and 9
// what the second shell leaves (the broken parapet, the crater). Particle effects: 0 and 1 the
// wreck's fire and smoke, 2 the mine's earth, 3 and 4 the blow at the tank, 5 to 8 the blast by
// Delanna. Camera zoom target 0 frames the wreck and the radio.
//
// Every physics step sets the tank's velocity to (moveSpeed, 0), turns every wheel by tankWheelSpeed
// degrees a second and moves every soldier's container along x by moveSpeedSol.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class Animator;
class Collider2D;
class Rigidbody2D;
class SmartReply;
class SmartSave;
class SmartUtilities;
class SystemSoundControl;

class Brigade3Control2 : public Component {
public:
    static constexpr const char* kMineTag = "EvilBoundary";
    static constexpr const char* kMortarTag = "EnemyMortar";
    static constexpr float kTankSpeed = -1.0f;
    static constexpr float kWheelSpeed = 100.0f;
    static constexpr float kSoldierSpeed = -1.7f;
    static constexpr int kDeathDialogue = 2;
    // Where the wreck rests.
    static constexpr float kWreckX = -4.0f;

    // Found when created: on its own object, and the interface sounds on the object tagged
    // "AudioPlayer".
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    SystemSoundControl* systemSoundS = nullptr;
    Rigidbody2D* tankRB = nullptr;
    Collider2D* tapAreaS = nullptr;
    SmartReply* replyS = nullptr;
    // Set in the scene.
    std::vector<GameObject*> tankWheels;
    GameObject* tankTreads = nullptr;
    GameObject* threeSoldiers = nullptr;
    std::vector<GameObject*> soldierContainers;
    std::vector<GameObject*> soldiers;
    std::vector<GameObject*> souls;
    // Taken when created.
    Animator* treadsAnim = nullptr;
    std::vector<Animator*> soldierAnims;
    // Units (degrees for the wheels) a second.
    float moveSpeed = 0.0f;
    float tankWheelSpeed = 0.0f;
    float moveSpeedSol = 0.0f;
    bool clicked = false;

    // The tank's tap: sends it out once Delanna's call is done, once.
    void MoveBrigade3();
    void Move();
    // Restores: the drive again from the tank's place (BFD02Tank3Activated); the wreck at rest
    // (BFD02DelanaDead).
    void Tank3IsActivated();
    void AfterDelanaDeathSegment();

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(GameObject* other) override;
    void OnCollisionEnter2D(GameObject* other) override;

private:
    void SetSoldiersWalking(bool on);
    Task MortarHit();
};

}  // namespace tw
