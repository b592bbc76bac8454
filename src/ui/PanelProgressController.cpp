/*
 * Lets the player pick a chapter and restart from it. Opening or tapping a label sets sceneToLoad,
 * recolours the labels and shows one of three messages; for a chapter that may be played, the
 * first confirmation leads to the second, and that one to SceneTransit. What can be tapped is
 * controlled by switching the confirmation labels on and off, so ShowMessage and PreStartNewScene
 * together keep the order of the steps. `clicked` guards only the closing of the panel.
 */
#include "ui/PanelProgressController.h"

#include <algorithm>

#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "core/SystemSettingsManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Partners.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/SceneFlow.h"
#include "scenes/SplashImageController.h"
#include "ui/CanvasManager.h"
#include "ui/PanelMainMenuController.h"

namespace tw {
namespace {

// A linear search; a scene missing from the list counts as locked.
bool Reached(int32_t scene) {
    const std::vector<int32_t>& unlocked = GameManager::instance->scenesUnlocked;
    return std::ranges::find(unlocked, scene) != unlocked.end();
}

// The confirmations are tapped through their labels and the buttons on them.
void SetTappable(Text* text, bool on) {
    text->raycastTarget = on;
    // The button is optional: a label without one only has its raycast flag changed.
    if (auto* button = text->gameObject()->GetComponent<Button>()) {
        button->SetInteractable(on);
    }
}

// A message element that appears: from nothing to `alpha` over the message fade, in real time.
void FadeInFromZero(Graphic* g, float alpha) {
    // The zero-length fade sets the starting point, so a message that is already visible also
    // fades in from nothing. The last argument makes both fades ignore the time scale, which is
    // zero while the game is stopped.
    g->CrossFadeAlpha(0.0f, 0.0f, true);
    g->CrossFadeAlpha(alpha, PanelProgressController::kMessageFadeSeconds, true);
}

void Hide(Graphic* g) {
    g->CrossFadeAlpha(0.0f, 0.0f, true);
}

}  // namespace

void PanelProgressController::Awake() {
    canvasS = &RequirePartner<CanvasManager>(*this, "CanvasManager");
    mainMenuS = &RequirePartner<PanelMainMenuController>(*this, "MainMenu");
    splashS = &RequirePartner<SplashImageController>(*this, "SplashImage");
    anim = GetComponent<Animator>();
    Canvas_Base::Awake();
}

// Takes the language from the game once; after that ENG and JPN keep it up to date, each writing
// both flags so that exactly one is true.
void PanelProgressController::Start() {
    japanese = GameManager::instance->IsJapanese();
    english = !japanese;
}

void PanelProgressController::OnEnable() {
    // The handlers capture `this`, so the tokens are kept for OnDisable to remove exactly these
    // two.
    engListener_ = SystemSettingsManager::OnENG.Add([this] { ENG(); });
    jpnListener_ = SystemSettingsManager::OnJPN.Add([this] { JPN(); });
}

void PanelProgressController::OnDisable() {
    SystemSettingsManager::OnENG.Remove(engListener_);
    SystemSettingsManager::OnJPN.Remove(jpnListener_);
    engListener_ = 0;
    jpnListener_ = 0;
}

void PanelProgressController::ENG() {
    english = true;
    japanese = false;
}

void PanelProgressController::JPN() {
    english = false;
    japanese = true;
}

// The chapter being played starts out as the selection, so confirming without touching a label
// replays it.
void PanelProgressController::OpenProgressPanel() {
    clicked = true;
    currentScene = GameManager::instance->systemInfo.at(GameManager::kSceneIndexKey);
    sceneToLoad = currentScene;
    anim->SetBool("fadeIn", true);
    ColourLabels(currentScene);
    ShowMessage(Message::Current);
    StartSequence("OpenProgressPanelDelay", OpenProgressPanelDelay());
}

Task PanelProgressController::OpenProgressPanelDelay() {
    co_await WaitRealSeconds(kOpenGuardSeconds);
    clicked = false;
}

void PanelProgressController::ColourLabels(int32_t selected) {
    // Starts at kOpening to pass over the leading empty entries. From there on each entry must be
    // set, as it is used directly, and its index must be the scene number.
    for (size_t i = SceneFlow::kOpening; i < sceneNames.size(); ++i) {
        const int32_t scene = static_cast<int32_t>(i);
        Color c = kWhite;
        // The selection is tested first, so a locked chapter turns full orange while selected.
        // With 4 selected and 5 not reached, 4 is orange and 5 is white at alpha 0.5.
        if (scene == selected) {
            c = kOrange;
        } else if (!Reached(scene)) {
            c.a = kLockedAlpha;
        }
        sceneNames[i]->SetColor(c);
    }
}

// Puts away whatever the last selection showed before showing one message. As this includes the
// final confirmation, choosing another chapter between the two confirmations leads back to the
// first.
void PanelProgressController::ShowMessage(Message message) {
    Hide(finalConfirmationText);
    SetTappable(finalConfirmationText, false);
    Hide(currentSceneText);
    Hide(unlockedText);
    Hide(lockedText);
    // With both confirmations untappable, a locked chapter cannot be started through them,
    // although sceneToLoad already holds its number.
    if (message == Message::Locked) {
        FadeInFromZero(lockedText, 1.0f);
        Hide(confirmationText);
        Hide(arrow);
        SetTappable(confirmationText, false);
        return;
    }
    FadeInFromZero(message == Message::Current ? currentSceneText : unlockedText, 1.0f);
    FadeInFromZero(confirmationText, 1.0f);
    FadeInFromZero(arrow, kArrowAlpha);
    SetTappable(confirmationText, true);
}

void PanelProgressController::SceneSelection(int selectedScene) {
    PlaybuttonSound();
    sceneToLoad = selectedScene;
    ColourLabels(selectedScene);
    // Compared before the unlocked list is searched, so the current chapter can be replayed even
    // if the list lacks it.
    if (selectedScene == currentScene) {
        ShowMessage(Message::Current);
    } else if (Reached(selectedScene)) {
        ShowMessage(Message::Reached);
    } else {
        ShowMessage(Message::Locked);
    }
}

void PanelProgressController::PreStartNewScene() {
    PlayStartSound();
    Hide(confirmationText);
    SetTappable(confirmationText, false);
    finalConfirmationText->CrossFadeAlpha(1.0f, 0.0f, true);
    SetTappable(finalConfirmationText, true);
}

// The label stops taking taps before its fade begins, so a second tap on it does not start the
// transition again.
void PanelProgressController::StartNewScene() {
    SetTappable(finalConfirmationText, false);
    finalConfirmationText->CrossFadeAlpha(kConfirmedAlpha, kConfirmedFadeSeconds, true);
    arrow->CrossFadeAlpha(kConfirmedAlpha, kConfirmedFadeSeconds, true);
    AudioPlayer::instance->ResetAllAudio();
    AudioPlayer::instance->StopAlsoBGM();
    StartSequence("SceneTransit", SceneTransit());
}

Task PanelProgressController::SceneTransit() {
    splashS->FadeOut();
    // Both values are handed over before the wait, so a label tapped during the two seconds of
    // fading no longer changes which scene opens.
    GameManager::instance->ResetInventory = true;
    GameManager::instance->sceneToOpen = sceneToLoad;
    co_await WaitRealSeconds(kFadeSeconds);
    world().LoadScene(SceneFlow::kLoadingScene);
}

// Skips the pause panel on the way back, so it has to restore time and the bar itself, as Resume
// does there. The flag stays set until the panel is opened again.
void PanelProgressController::CloseProgressPanel() {
    if (clicked) {
        return;
    }
    clicked = true;
    PlaybuttonSound();
    SetTimeScaleBack();
    anim->SetBool("fadeIn", false);
    mainMenuS->ActivateMainMenu();
    canvasS->ProgressPanelClose();
}

TW_REGISTER_COMPONENT(PanelProgressController) {
    t.Base<Canvas_Base>();
    t.Field("sceneNames", &PanelProgressController::sceneNames);
    t.Field("currentSceneText", &PanelProgressController::currentSceneText).Required();
    t.Field("unlockedText", &PanelProgressController::unlockedText).Required();
    t.Field("lockedText", &PanelProgressController::lockedText).Required();
    t.Field("confirmationText", &PanelProgressController::confirmationText).Required();
    t.Field("finalConfirmationText", &PanelProgressController::finalConfirmationText).Required();
    t.Field("arrow", &PanelProgressController::arrow).Required();
    t.Op("OpenProgressPanel", &PanelProgressController::OpenProgressPanel);
    t.Op("SceneSelection", &PanelProgressController::SceneSelection);
    t.Op("PreStartNewScene", &PanelProgressController::PreStartNewScene);
    t.Op("StartNewScene", &PanelProgressController::StartNewScene);
    t.Op("CloseProgressPanel", &PanelProgressController::CloseProgressPanel);
    t.Op("ENG", &PanelProgressController::ENG);
    t.Op("JPN", &PanelProgressController::JPN);
}

}  // namespace tw
