/*
 * Drives the hint panel from opening to close. DisplayHintPanel picks one of three looks; the hint
 * is then shown by ShowHintNow, reached either after a delay or from a finished video's result.
 * Closing goes through CloseHintPanel for an offer, CloseThisHint for a shown hint and CloseNoAds
 * for the offline notice. The flag `clicked` is shared by the taps and the sequences: while it is
 * true, the video and the first two closes are refused.
 */
#include "ui/PanelHintController.h"

#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "core/GameServices.h"
#include "core/SystemSettingsManager.h"
#include "core/TimeManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Partners.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "hints/Cam_Hint.h"
#include "hints/HintManager.h"
#include "platform/DeviceServices.h"
#include "ui/CanvasManager.h"
#include "ui/PanelMainMenuController.h"

namespace tw {

void PanelHintController::Awake() {
    canvasS = &RequirePartner<CanvasManager>(*this, "CanvasManager");
    mainMenuS = &RequirePartner<PanelMainMenuController>(*this, "MainMenu");
    // The interface prefab carries this panel into scenes without hints too; there it is never
    // opened (the main menu bar does not look for it) and has no hint manager.
    if (GameObject* hints = FindWithTag("HintManager")) {
        hintManagerS = hints->GetComponent<HintManager>();
    }
    if (Camera* camera = Camera::Main(world())) {
        hintCam = camera->gameObject()->GetComponent<Cam_Hint>();
    }
    anim = GetComponent<Animator>();
    Canvas_Base::Awake();
}

void PanelHintController::DisplayHintPanel() {
    // Blocks taps while the panel opens; DisplayHintPanelDelay lifts the block after 0.5 s of real
    // time. This also clears the value a previous close left at true.
    clicked = true;
    const GameServices& services = GameServices::Current();
    // A missing video service counts as no video ready, so the choice falls through to the network
    // check.
    if (services.rewardedVideo != nullptr && services.rewardedVideo->IsReady(kPlacement)) {
        anim->SetBool("fadeIn", true);
    } else if (services.device->IsInternetReachable()) {
        anim->SetBool("justShowHint", true);
        // Remembered so that CloseThisHint lowers "justShowHint", the boolean raised on this path,
        // instead of "fadeIn".
        noAdAndHintShown = true;
        StartSequence("NoAdAndShowHintDelay", NoAdAndShowHintDelay());
    } else {
        anim->SetBool("noInternet", true);
    }
    StartSequence("DisplayHintPanelDelay", DisplayHintPanelDelay());
}

Task PanelHintController::NoAdAndShowHintDelay() {
    // As long as the opening guard, so close taps start to count at about the time the hint
    // appears. Real time is needed because the game is stopped.
    co_await WaitRealSeconds(kShowHintDelay);
    ShowHintNow();
}

void PanelHintController::ShowHintNow() {
    hintManagerS->ShowHint();
    if (hintClip != nullptr && AudioPlayer::instance != nullptr) {
        AudioPlayer::instance->PlaySYS(hintClip);
    }
    const bool japanese = GameManager::instance->IsJapanese();
    std::string words = hintManagerS->CurrentHintText();
    if (words.empty()) {
        // The settings component is looked up on the time manager's own object. If it or the table
        // line is missing, the labels are set to an empty text.
        auto* settings = timeManagerS->gameObject()->GetComponent<SystemSettingsManager>();
        const std::string* fallback =
            settings != nullptr ? settings->TextFor(kDefaultTextID, japanese) : nullptr;
        words = fallback != nullptr ? *fallback : std::string();
    }
    // The font is chosen again for each showing, since it has to match the language the words were
    // just fetched in.
    for (Text* message : hintMessages) {
        message->SetFont(japanese ? "cjk" : "latin");
        message->SetText(words);
    }
}

Task PanelHintController::DisplayHintPanelDelay() {
    co_await WaitRealSeconds(kOpenGuardSeconds);
    clicked = false;
}

void PanelHintController::ShowRewardedAd() {
    if (clicked) {
        return;
    }
    // Stays true until HandleShowResult, so a second request or a close tap does nothing while the
    // video is on.
    clicked = true;
    // Takes away the message of an earlier failed try before the new one starts.
    anim->SetBool("videoFailed", false);
    // The service answers later from its own update, never inside Show; a panel that has gone by
    // then (the scene changed under the video) must not be called.
    ComponentHandle<PanelHintController> self(this);
    GameServices::Current().rewardedVideo->Show(kPlacement, [self](VideoResult result) {
        if (PanelHintController* panel = self.Get()) {
            panel->HandleShowResult(result);
        }
    });
    // May follow Show because the result arrives later; otherwise this would overwrite the false
    // that HandleShowResult sets.
    anim->SetBool("prepareForHint", true);
}

void PanelHintController::HandleShowResult(VideoResult result) {
    anim->SetBool("prepareForHint", false);
    if (result == VideoResult::Finished) {
        ShowHintNow();
        // From now on CloseHintPanel hands over to CloseThisHint, so the hint itself is ended
        // whichever close button is tapped.
        videoHintShowing_ = true;
    } else {
        anim->SetBool("videoFailed", true);
    }
    // Reopens taps for both outcomes: to close the hint, or to try again or leave after a failure.
    clicked = false;
}

void PanelHintController::CloseHintPanel() {
    if (videoHintShowing_) {
        CloseThisHint();
        return;
    }
    if (clicked) {
        return;
    }
    // Left true on purpose of the close: further taps are refused until DisplayHintPanel opens the
    // panel again and its delay clears the flag.
    clicked = true;
    PlaybuttonSound();
    SetTimeScaleBack();
    anim->SetBool("fadeIn", false);
    anim->SetBool("videoFailed", false);
    mainMenuS->ActivateMainMenu();
    canvasS->HintPanelClose();
}

void PanelHintController::CloseThisHint() {
    if (clicked) {
        return;
    }
    // Also keeps a second tap from starting another TimeScaleBack while the camera is still
    // returning.
    clicked = true;
    PlaybuttonSound();
    hintManagerS->CloseHint();
    videoHintShowing_ = false;
    if (noAdAndHintShown) {
        anim->SetBool("justShowHint", false);
        noAdAndHintShown = false;
    } else {
        anim->SetBool("fadeIn", false);
    }
    StartSequence("TimeScaleBack", TimeScaleBack());
}

Task PanelHintController::TimeScaleBack() {
    // Checks once a frame. Until the camera is back, time stays stopped, the menu stays inactive
    // and the close event is held, so no interface group returns early.
    while (!hintCam->camBackInPosition) {
        co_await NextFrame{};
    }
    SetTimeScaleBack();
    mainMenuS->ActivateMainMenu();
    canvasS->HintPanelClose();
}

// Closes at once, since no hint was shown and there is no camera move to wait for. It does not
// look at `clicked`, so it also works during the opening guard.
void PanelHintController::CloseNoAds() {
    anim->SetBool("noInternet", false);
    anim->SetBool("noAds", false);
    SetTimeScaleBack();
    canvasS->HintPanelClose();
    mainMenuS->ActivateMainMenu();
}

TW_REGISTER_COMPONENT(PanelHintController) {
    t.Base<Canvas_Base>();
    t.Field("hintMessages", &PanelHintController::hintMessages);
    t.Field("hintClip", &PanelHintController::hintClip);
    t.Op("DisplayHintPanel", &PanelHintController::DisplayHintPanel);
    t.Op("ShowRewardedAd", &PanelHintController::ShowRewardedAd);
    t.Op("CloseHintPanel", &PanelHintController::CloseHintPanel);
    t.Op("CloseThisHint", &PanelHintController::CloseThisHint);
    t.Op("CloseNoAds", &PanelHintController::CloseNoAds);
}

}  // namespace tw
