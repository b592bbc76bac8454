// The title screen's start button: plays the start sound, presses the button's look in and runs
// action list 0 of the dispatcher beside it, which ends in StartScreenManager.SceneChange(). It
// also keeps the in-game interface groups hidden on the title by announcing a full-screen text.
// A second tap is not refused here: the scene transition ignores the main menu once it runs.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class CanvasManager;
class SmartUtilities;
class SystemSoundControl;

class StartScreenControl : public Component {
public:
    // Set in the scene; its controller's boolean "pressEffect" presses the button.
    GameObject* startButton = nullptr;
    // Found when created: the dispatcher on this object, the interface sounds (tag "AudioPlayer"),
    // the button's controller and the interface hub (tag "CanvasManager").
    SmartUtilities* smartS = nullptr;
    SystemSoundControl* systemSoundS = nullptr;
    Animator* anim = nullptr;
    CanvasManager* canvasS = nullptr;

    void TapToPlay();

    void Awake() override;
    void Start() override;
};

}  // namespace tw
