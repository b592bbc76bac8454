/*
 * Offers the choices of the paused game, each passing through TakeChoice so that one opening
 * yields one choice. DisplayPausePanel raises the guard and a delay lowers it; a choice raises it
 * again and leaves it up until the next opening. Resume undoes the pause itself, the progress and
 * settings choices hand the stopped game on to their panels, and the title choice leaves through
 * SceneTransit.
 */
#include "ui/PanelPauseController.h"

#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Partners.h"
#include "scenes/SceneFlow.h"
#include "scenes/SplashImageController.h"
#include "ui/CanvasManager.h"
#include "ui/PanelMainMenuController.h"
#include "ui/PanelProgressController.h"
#include "ui/PanelSettingsController.h"

namespace tw {

void PanelPauseController::Awake() {
    canvasS = &RequirePartner<CanvasManager>(*this, "CanvasManager");
    mainMenuS = &RequirePartner<PanelMainMenuController>(*this, "MainMenu");
    settingsS = &RequirePartner<PanelSettingsController>(*this, "PanelSettings");
    progressS = &RequirePartner<PanelProgressController>(*this, "PanelProgress");
    splashS = &RequirePartner<SplashImageController>(*this, "SplashImage");
    anim = GetComponent<Animator>();
    Canvas_Base::Awake();
}

void PanelPauseController::DisplayPausePanel() {
    clicked = true;
    anim->SetBool("fadeIn", true);
    StartSequence("DisplayPausePanelDelay", DisplayPausePanelDelay());
}

Task PanelPauseController::DisplayPausePanelDelay() {
    co_await WaitRealSeconds(kOpenGuardSeconds);
    clicked = false;
}

// Tests and sets the guard in one step. Each handler calls it before any sound or change, so an
// ignored tap has no effect at all.
bool PanelPauseController::TakeChoice() {
    if (clicked) {
        return false;
    }
    clicked = true;
    return true;
}

void PanelPauseController::Resume() {
    if (!TakeChoice()) {
        return;
    }
    PlaybuttonSound();
    SetTimeScaleBack();
    anim->SetBool("fadeIn", false);
    mainMenuS->ActivateMainMenu();
    canvasS->PausePanelClose();
}

// Time stays stopped and the main menu bar stays hidden, because closing the progress panel
// restores both.
void PanelPauseController::DisplayProgressPanel() {
    if (!TakeChoice()) {
        return;
    }
    PlaybuttonSound();
    anim->SetBool("fadeIn", false);
    progressS->OpenProgressPanel();
}

void PanelPauseController::DisplaySettingsPanel() {
    if (!TakeChoice()) {
        return;
    }
    PlaybuttonSound();
    anim->SetBool("fadeIn", false);
    settingsS->OpenSettingsPanel();
}

void PanelPauseController::ToTitleScreen() {
    if (!TakeChoice()) {
        return;
    }
    PlayStartSound();
    AudioPlayer::instance->ResetAllAudio();
    AudioPlayer::instance->StopAlsoBGM();
    StartSequence("SceneTransit", SceneTransit());
}

// The wait counts real time, since the game is stopped and scaled time would not advance. The
// target goes into sceneToOpen before the load, because what is loaded here is the loading scene
// and not the target itself.
Task PanelPauseController::SceneTransit() {
    splashS->FadeOut();
    co_await WaitRealSeconds(kFadeSeconds);
    GameManager::instance->sceneToOpen = sceneToLoad;
    world().LoadScene(SceneFlow::kLoadingScene);
}

TW_REGISTER_COMPONENT(PanelPauseController) {
    t.Base<Canvas_Base>();
    t.Field("sceneToLoad", &PanelPauseController::sceneToLoad);
    t.Op("DisplayPausePanel", &PanelPauseController::DisplayPausePanel);
    t.Op("Resume", &PanelPauseController::Resume);
    t.Op("DisplayProgressPanel", &PanelPauseController::DisplayProgressPanel);
    t.Op("DisplaySettingsPanel", &PanelPauseController::DisplaySettingsPanel);
    t.Op("ToTitleScreen", &PanelPauseController::ToTitleScreen);
}

}  // namespace tw
