// The pause panel (tag "PanelPause"), opened by the main menu bar with the game already stopped:
// resume, the progress or settings panel (which return straight to the game when they close), or
// back to the title screen through the loading scene. Taps in the first 0.5 s of real time after it
// opens are ignored, and after one choice it ignores every tap until it is opened again.
#pragma once

#include <cstdint>

#include "ui/Canvas_Base.h"

namespace tw {

class Animator;
class CanvasManager;
class PanelMainMenuController;
class PanelProgressController;
class PanelSettingsController;
class SplashImageController;

class PanelPauseController : public Canvas_Base {
public:
    static constexpr float kOpenGuardSeconds = 0.5f;
    static constexpr float kFadeSeconds = 2.0f;

    // Found when created, by their tags.
    CanvasManager* canvasS = nullptr;
    PanelMainMenuController* mainMenuS = nullptr;
    PanelSettingsController* settingsS = nullptr;
    PanelProgressController* progressS = nullptr;
    SplashImageController* splashS = nullptr;
    // Own controller: "fadeIn" shows the panel.
    Animator* anim = nullptr;
    bool clicked = false;
    int32_t sceneToLoad = 1;

    void DisplayPausePanel();
    void Resume();
    void DisplayProgressPanel();
    void DisplaySettingsPanel();
    void ToTitleScreen();

    void Awake() override;

private:
    // False when the tap is to be ignored; otherwise takes the guard.
    bool TakeChoice();
    Task DisplayPausePanelDelay();
    Task SceneTransit();
};

}  // namespace tw
