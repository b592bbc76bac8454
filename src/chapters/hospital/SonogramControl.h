// The sonogram's screen. The first tap shakes and flashes the camera, closes up on the screen
// (close-up marker 0) and starts the glitch: the screen goes wild (animation boolean
// "startGlitch"), dialogue 1 runs, the printout is picked up, the close-up ends and the screen
// switches off. Later taps do nothing, and so does a tap while a dialogue is open
// (the screen waits for the room to be quiet). A continued chapter whose printout was taken
// never shows the screen again (its item pickup removes it).
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class SmartUtilities;

class SonogramControl : public Component {
public:
    // Found when created: the dispatcher and the animation controller beside it.
    SmartUtilities* smartS = nullptr;
    Animator* anim = nullptr;
    bool sonogramTouched = false;

    // The tap on the sonogram.
    void ItemPickup();

    void Awake() override;

private:
    Task SonogramGlitch();
};

}  // namespace tw
