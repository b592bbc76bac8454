// The bar on the game screen with the pause and the hint button (object tagged "MainMenu"). A tap
// stops the game, hides the bar and hands over to the pause or the hint panel, which call
// ActivateMainMenu when they close. One tap at a time: after the bar comes back its buttons stay
// inert for 0.5 s of real time, and neither reacts while a scene change is under way. The hint
// button also refuses during slow motion, a camera close-up, any slowed time, an open dialogue and
// while the button itself is hidden.
//
// Going to the background pauses as the pause button would (without its click): the pause panel
// opens unless a panel already holds the game or a scene change is under way. A bar that is only
// re-arming after a panel closed does not keep it from pausing. A scene that starts while the game
// is in the background pauses as soon as it has started.
#pragma once

#include "ui/Canvas_Base.h"

namespace tw {

class Animator;
class CanvasManager;

class PanelMainMenuController : public Canvas_Base {
public:
    static constexpr float kReactivateSeconds = 0.5f;

    // Of the object tagged "CanvasManager".
    CanvasManager* canvasS = nullptr;
    // The hint panel (tag "PanelHint", only in a scene that shows hints) and the pause panel (tag
    // "PanelPause"); they are reached by their operations DisplayHintPanel and DisplayPausePanel.
    GameObject* hintS = nullptr;
    GameObject* pauseS = nullptr;
    // Own controller: "fadeOut" hides the bar.
    Animator* anim = nullptr;
    bool clicked = false;

    void DisplayPausePanel();
    void DisplayHintPanel();
    void ActivateMainMenu();
    // Hides the bar; `clicked` is left as it is.
    void FadeOut();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    // Whether the pause button would answer a tap now.
    bool CanPause() const;
    void OpenPausePanel();
    void PauseForBackground();
    Task ActivateMainMenuDelay();
};

}  // namespace tw
