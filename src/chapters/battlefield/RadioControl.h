// Delanna's field radio on the second battlefield. Its battery is flat: once her first try has
// failed (BFD02RadioNotWorking), "Electricity" used on it brings it to life (item-use entry 0, whose
// checkpoint BFD02RadioWorked her waiting call listens for). When the shelling kills her she drops
// it: the set in its place gives way to the fallen one, whose waves crackle on, unanswered, for a
// while once time runs at normal speed again.
//
// Objects index its own list: 0 the radio in its place, 1 the dropped radio. A tap that does
// nothing else gets the radio's reply, if it has one.
// standing (tappable) -> working (clicked; tap area off) -> dropped (component off)
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class Collider2D;
class SmartReply;
class SmartUtilities;

class RadioControl : public Component {
public:
    static constexpr const char* kElectricity = "Electricity";
    // Game time the dropped radio's waves play; real time they play on a resumed scene.
    static constexpr float kDroppedWavesSeconds = 10.0f;
    static constexpr float kRestoredWavesSeconds = 5.0f;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    Collider2D* tapAreaS = nullptr;
    SmartReply* replyS = nullptr;
    // Set in the scene: the dropped radio's waves (boolean "play").
    GameObject* radioWaves = nullptr;
    Animator* radioWavesAnim = nullptr;
    bool clicked = false;

    // The radio's tap: uses the selected "Electricity" once Delanna's first try has failed.
    void ElectrifyRadio();
    // The radio has come to life: its tap area goes off.
    void RadioWorked();
    void DropRadio();
    // Restores: dropped (BFD02DelanaDead), and silent for good (BFD02BothDead).
    void DelanaIsDeadHelper();
    void BothDeadHelper();

    void Awake() override;

private:
    void ShowDropped();
    Task RadioWave();
    Task StopRadioWave();
};

}  // namespace tw
