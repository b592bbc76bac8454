// Delanna on the second battlefield. She tries the field radio (dialogue 0) and finds its battery
// flat; once the player has brought it to life with "Electricity" (the radio's own use records
// BFD02RadioWorked) she gets through: her waves play and the radio voice gives the ceasefire and the
// third tank's orders (dialogue 1). The shelling of the third tank kills her: DelanaIsDead() gives
// way from her living figure to her body.
//
// The component sits on her figure, whose controller has the boolean "useRadio". Objects index its
// own list: 0 her figure, 1 her body, 2 the light of her soul (both kept outside her object, so
// that they stay when it is switched off). Every physics step moves `delana2` along x by moveSpeed
// (units a second).
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class SmartSave;
class SmartUtilities;

class TheDelanaControl2 : public Component {
public:
    static constexpr int kRadioDeadDialogue = 0;
    static constexpr int kRadioWorksDialogue = 1;
    // Game time: before her first try; from the radio coming to life to her call; the waves play on
    // this long after it.
    static constexpr float kTryDelaySeconds = 0.9f;
    static constexpr float kCallDelaySeconds = 1.0f;
    static constexpr float kWavesAfterCallSeconds = 3.0f;
    static constexpr float kWalkSpeed = -0.4f;

    // Found on her object when created; her controller is driven through smartS.
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    // Set in the scene: what her walk moves, and her radio's waves (boolean "play").
    GameObject* delana2 = nullptr;
    GameObject* radioWaves = nullptr;
    Animator* radioWavesAnim = nullptr;
    float moveSpeed = 0.0f;

    // Her first try at the radio, from the scene's start.
    void DelanaRadioUse();
    // Waits for BFD02RadioWorked, then makes her call.
    void WaitForRadioToBeElectrified();
    void MoveDelana();
    void StopDelana();
    void DelanaIsDead();
    // Restores: at her post after the call (BFD02FinishedUsingRadio); gone (BFD02GournaomiHit).
    void FinishedUsingRadio();
    void GournamiHitHelper();

    void Awake() override;
    void FixedUpdate() override;

private:
    Task TryToUseRadio();
    Task WaitForRadioElectricution();
};

}  // namespace tw
