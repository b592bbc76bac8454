// Jikyle at the landmark: once the radio works, a tap on him plays his flashback. He speaks of his
// wife and their baby due in spring (dialogue 1); then a chime, a burst of light, the camera's
// close-up and the memory of his home fading in over the night (sprite fade group 1 replacing
// group 0); when the close-up has ended, LMKFlashBackHappened and event 0.
//
// Particle effect 0 is his shimmer while he waits to be tapped; effects 1 to 3 burst as the memory
// begins. Restore after LMKFlashBackHappened: the memory's pictures as they are after it, at once.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Collider2D;
class SmartSave;
class SmartUtilities;
class SystemSoundControl;

class FlashbackControl : public Component {
public:
    static constexpr int kMemoryDialogue = 1;
    // Game time: the flashback's steps (see FlashBack()).
    static constexpr float kDialogueDelaySeconds = 0.5f;
    static constexpr float kBurstDelaySeconds = 0.7f;
    static constexpr float kBurstSeconds = 2.0f;
    static constexpr float kZoomDelaySeconds = 2.0f;
    static constexpr float kMemorySeconds = 7.0f;
    static constexpr float kAfterZoomSeconds = 2.0f;
    // Game time of the memory's cross-fade.
    static constexpr float kFadeSeconds = 5.0f;

    // Found when created: on his own object, and the interface sounds on the object tagged
    // "AudioPlayer".
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    SystemSoundControl* systemSoundS = nullptr;
    Collider2D* tapAreaS = nullptr;
    bool clicked = false;

    // Tap on Jikyle: the flashback, once.
    void FlashBackScene();
    void StartFlashBackScene();
    // Makes Jikyle tappable (his tap area on).
    void ActivateJikyle();
    // The memory appears over 5 s, and goes again over 5 s.
    void FlashBackAppear();
    void FlashBackDisappear();
    // Restore after LMKFlashBackHappened.
    void FlashBackHasHappened();
    // A hook for the knife's pickup; Jikyle has nothing to do then.
    void KnifeHasBeenPickedup();

    void Awake() override;

private:
    Task FlashBack();
};

}  // namespace tw
