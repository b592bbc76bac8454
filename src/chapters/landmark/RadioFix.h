// The broken field radio at the landmark: "Piece of Metal" and "Duct Tape" are placed on it in
// either order. The first only shows its piece; the second completes the repair: the tap area goes
// off, LMKRadioFixed is recorded, the radio's waves play and dialogue 3 (the radio voice) runs;
// event 0 fires at once and again once the dialogue has closed. Any other tap before the repair gets
// the radio's reply (its SmartReply: Kyle says what it needs) and consumes nothing.
//
// Item-use entries: 0 the metal, 1 the tape. Sprite fade groups: 0 the metal piece, 1 the tape.
// none -> metal only | tape only -> fixed (tap area off, component off)
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class Collider2D;
class SmartReply;
class SmartSave;
class SmartUtilities;

class RadioFix : public Component {
public:
    static constexpr const char* kMetal = "Piece of Metal";
    static constexpr const char* kTape = "Duct Tape";
    static constexpr int kRadioVoiceDialogue = 3;
    // Game time: a placed piece fades in over this; the waves play this long after the dialogue.
    static constexpr float kPieceFadeSeconds = 1.0f;
    static constexpr float kWavesAfterDialogueSeconds = 5.0f;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    Collider2D* tapAreaS = nullptr;
    SmartReply* replyS = nullptr;
    // Set in the scene: the radio's waves, whose controller has the boolean "play".
    GameObject* radioWaves = nullptr;
    Animator* radioWavesAnim = nullptr;
    bool metalBarUsed = false;
    bool ductTapeUsed = false;
    bool radioFixed = false;

    // Tap on the radio: acts on GameManager.selectedItemName.
    void FixRadio();
    // Makes the radio take items (its tap area on).
    void ActivateRadio();
    // Restores after LMKMetalBarFixed, LMKDuctTapeFixed and LMKRadioFixed.
    void MetalBarIsOn();
    void DuctTapeIsOn();
    void RadioHasBeenFixed();

    void Awake() override;
    void Start() override;

private:
    void PlacePiece(int entry);
    void CompleteRepair(int entry);
    Task RadioIsFixed();
};

}  // namespace tw
