/*
 * Guards the way into the pause and hint panels with one flag, `clicked`. A tap, or for the pause
 * panel a move to the background, sets the flag, stops time, tells the CanvasManager, fades the
 * bar out and messages the panel object. The flag then stays set until ActivateMainMenu is called
 * and its delay has run. Awake has to find the partners before any of this can work.
 */
#include "ui/PanelMainMenuController.h"

#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Partners.h"
#include "ui/CanvasManager.h"

namespace tw {

void PanelMainMenuController::Awake() {
    canvasS = &RequirePartner<CanvasManager>(*this, "CanvasManager");
    // hintS stays null when the canvas hides hints.
    if (!canvasS->hideHint) {
        hintS = FindWithTag("PanelHint");
    }
    pauseS = FindWithTag("PanelPause");
    anim = GetComponent<Animator>();
    Canvas_Base::Awake();
}

bool PanelMainMenuController::CanPause() const {
    return !clicked && !GameManager::instance->sceneIsChanging;
}

void PanelMainMenuController::DisplayPausePanel() {
    if (!CanPause()) {
        return;
    }
    PlaybuttonSound();
    OpenPausePanel();
}

// Does not test CanPause itself, so a caller must do that first. Setting the flag makes CanPause
// false for later requests until the bar is armed again.
void PanelMainMenuController::OpenPausePanel() {
    clicked = true;
    SetTimeScaleToZero();
    canvasS->PausePanelOpen();
    anim->SetBool("fadeOut", true);
    SendMessage(pauseS, "DisplayPausePanel");
}

void PanelMainMenuController::Start() {
    if (input().inBackground()) {
        PauseForBackground();
    }
}

void PanelMainMenuController::OnApplicationPause(bool paused) {
    if (paused) {
        PauseForBackground();
    }
}

void PanelMainMenuController::PauseForBackground() {
    // While this delay runs `clicked` is still true and CanPause would refuse. Stopping it also
    // keeps it from clearing the flag under the pause panel opened next: a move to the background
    // 0.2 s after a close would otherwise free the bar 0.3 s later.
    if (IsSequenceRunning("ActivateMainMenuDelay")) {
        StopSequence("ActivateMainMenuDelay");
        clicked = false;
    }
    if (CanPause()) {
        OpenPausePanel();
    }
}

void PanelMainMenuController::DisplayHintPanel() {
    const GameManager& gm = *GameManager::instance;
    // A tap while the button fades away (a dialogue opening, an intermission) would open a hint
    // that points past what the player is shown.
    if (clicked || gm.camZoomOn || gm.slowMotionOn || gm.dialogueActive || gm.hintInactive ||
        time().timeScale < 1.0f || gm.sceneIsChanging) {
        return;
    }
    clicked = true;
    PlaybuttonSound();
    SetTimeScaleToZero();
    anim->SetBool("fadeOut", true);
    canvasS->HintPanelOpen();
    SendMessage(hintS, "DisplayHintPanel");
}

// The bar fades back at once, its taps return only after the delay. Restoring the time scale is
// left to the caller.
void PanelMainMenuController::ActivateMainMenu() {
    anim->SetBool("fadeOut", false);
    StartSequence("ActivateMainMenuDelay", ActivateMainMenuDelay());
}

Task PanelMainMenuController::ActivateMainMenuDelay() {
    co_await WaitRealSeconds(kReactivateSeconds);
    clicked = false;
}

void PanelMainMenuController::FadeOut() {
    anim->SetBool("fadeOut", true);
}

TW_REGISTER_COMPONENT(PanelMainMenuController) {
    t.Base<Canvas_Base>();
    t.Op("DisplayPausePanel", &PanelMainMenuController::DisplayPausePanel);
    t.Op("DisplayHintPanel", &PanelMainMenuController::DisplayHintPanel);
    t.Op("ActivateMainMenu", &PanelMainMenuController::ActivateMainMenu);
    t.Op("FadeOut", &PanelMainMenuController::FadeOut);
}

}  // namespace tw
