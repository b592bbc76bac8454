/*
 * Turns taps on the settings panel into animator flags, language and volume changes, and calls to
 * the link methods of Canvas_Base. `clicked` is shared by opening, how-to-play, links and closing:
 * each sets it, and all but closing start a delay that clears it, so one of these actions briefly
 * blocks the others. Tabs, languages and sliders do not use the flag. Volumes go straight to the
 * audio sources and are then saved through the SystemSettingsManager.
 */
#include "ui/PanelSettingsController.h"

#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "core/SystemSettingsManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Partners.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/CanvasManager.h"
#include "ui/PanelMainMenuController.h"

namespace tw {

void PanelSettingsController::Awake() {
    canvasS = &RequirePartner<CanvasManager>(*this, "CanvasManager");
    mainMenuS = &RequirePartner<PanelMainMenuController>(*this, "MainMenu");
    systemS = &RequirePartner<SystemSettingsManager>(*this, "LevelManager");
    audioPlayerS = &RequirePartner<AudioPlayer>(*this, "AudioPlayer");
    anim = GetComponent<Animator>();
    Canvas_Base::Awake();
}

void PanelSettingsController::OpenSettingsPanel() {
    clicked = true;
    anim->SetBool("fadeIn", true);
    // Whatever tab or page the panel was left on, it opens as the settings tab does.
    anim->SetBool("settings", true);
    anim->SetBool("share", false);
    anim->SetBool("credits", false);
    anim->SetBool("reset", false);
    anim->SetBool("howToPlay", false);
    HighlightTitle(0);
    MarkLanguage();
    StartSequence("OpenSettingsPanelDelay", ClearClickedAfter(kOpenGuardSeconds));
}

// In a Japanese game `current` is 1, so button 0 gets the unselected sprite and button 1 the
// selected one. The language is asked for anew on each call and not remembered, so this has to run
// after every switch made here.
void PanelSettingsController::MarkLanguage() {
    const size_t current = GameManager::instance->IsJapanese() ? 1 : 0;
    for (size_t i = 0; i < languageButtons.size(); ++i) {
        languageButtons[i]->SetSprite(i == current ? languageSelected : languageUnselected);
    }
}

// Serves the opening, how-to-play and link guards, each with its own length. Real time is needed
// because the game is stopped while the panel is open.
Task PanelSettingsController::ClearClickedAfter(float seconds) {
    co_await WaitRealSeconds(seconds);
    clicked = false;
}

// The title of the open tab takes no taps, and the others get theirs back, so this must run with
// each change of tab. The index is compared as a signed int, which lets -1 match no title and
// leave them all white and tappable.
void PanelSettingsController::HighlightTitle(int active) {
    for (size_t i = 0; i < titleTexts.size(); ++i) {
        const bool isActive = static_cast<int>(i) == active;
        titleTexts[i]->SetColor(isActive ? kOrange : kWhite);
        titleTexts[i]->raycastTarget = !isActive;
        if (auto* button = titleTexts[i]->gameObject()->GetComponent<Button>()) {
            button->SetInteractable(!isActive);
        }
    }
}

void PanelSettingsController::MenuSelect(int menuIndex) {
    PlaybuttonSound();
    // The sound has already played for an index that is turned away here.
    if (menuIndex < 0 || menuIndex > 3) {
        return;
    }
    // 0 to 2 each name a tab. 3 is accepted as well but names none: HighlightTitle gets -1 and the
    // three tab flags below all become false.
    HighlightTitle(menuIndex < 3 ? menuIndex : -1);
    anim->SetBool("settings", menuIndex == 0);
    anim->SetBool("share", menuIndex == 1);
    anim->SetBool("credits", menuIndex == 2);
    // Only a return to the settings tab clears "reset"; the other choices leave it as it was.
    if (menuIndex == 0) {
        anim->SetBool("reset", false);
    }
}

void PanelSettingsController::SwitchToEnglish() {
    PlaybuttonSound();
    // The switch comes first, because MarkLanguage reads the language back from the GameManager.
    systemS->SwitchToENG();
    MarkLanguage();
}

void PanelSettingsController::SwitchToJapanese() {
    PlaybuttonSound();
    systemS->SwitchToJPN();
    MarkLanguage();
}

// The slider's value goes unscaled to all eight sources, system sounds and loops included, so they
// share one level. A source added to the player must be listed here too, or it will not follow the
// slider.
void PanelSettingsController::SFXValueChanged() {
    const float v = sfxSlider->value();
    for (AudioSource* source :
         {audioPlayerS->sysSource, audioPlayerS->sfxSource1, audioPlayerS->sfxSource2,
          audioPlayerS->sfxSource3, audioPlayerS->sfxSource4, audioPlayerS->sfxLoopSource1,
          audioPlayerS->sfxLoopSource2, audioPlayerS->sfxLoopSource3}) {
        source->SetVolume(v);
    }
    systemS->VolumeSFXSave();
}

// Both soundtrack sources get the value, so the level is the same whichever of them is playing.
void PanelSettingsController::BGMValueChanged() {
    const float v = bgmSlider->value();
    audioPlayerS->soundtrackSource->SetVolume(v);
    audioPlayerS->soundtrackSource2->SetVolume(v);
    systemS->VolumeBGMSave();
}

void PanelSettingsController::DisplayHowToPlay() {
    SetHowToPlay(true);
}

void PanelSettingsController::CloseHowToPlay() {
    SetHowToPlay(false);
}

// Opening and closing the page share one guard: a tap within 0.25 s of the last accepted one is
// dropped before it makes a sound.
void PanelSettingsController::SetHowToPlay(bool shown) {
    if (clicked) {
        return;
    }
    clicked = true;
    PlaybuttonSound();
    anim->SetBool("howToPlay", shown);
    StartSequence("HowToPlayDelay", ClearClickedAfter(kHowToPlayGuardSeconds));
}

// `open` is a Canvas_Base method called on this object, which lets the link handlers share one
// guard. The flag is set before the call, so a second tap within 0.5 s does not open a page again.
void PanelSettingsController::Link(void (Canvas_Base::*open)()) {
    if (clicked) {
        return;
    }
    clicked = true;
    (this->*open)();
    StartSequence("LinkDelay", ClearClickedAfter(kLinkGuardSeconds));
}

void PanelSettingsController::VisitOurWebsite() {
    Link(&Canvas_Base::Website);
}

void PanelSettingsController::GoToPrivacyPage() {
    Link(&Canvas_Base::PrivacyPage);
}

void PanelSettingsController::GooglePlayLink() {
    Link(&Canvas_Base::GooglePlay);
}

void PanelSettingsController::FaceBookLink() {
    Link(&Canvas_Base::FaceBook);
}

void PanelSettingsController::TwitterLink() {
    Link(&Canvas_Base::Twitter);
}

void PanelSettingsController::GooglePlusLink() {
    Link(&Canvas_Base::GooglePlus);
}

void PanelSettingsController::YouTubeLink() {
    Link(&Canvas_Base::YouTube);
}

void PanelSettingsController::InstagramLink() {
    Link(&Canvas_Base::Instagram);
}

// No delay is started here, so the flag stays set until the next opening clears it. Time is
// restored before the bar is asked back, as ActivateMainMenu does not do that.
void PanelSettingsController::CloseSettingsPanel() {
    if (clicked) {
        return;
    }
    clicked = true;
    PlaybuttonSound();
    SetTimeScaleBack();
    anim->SetBool("fadeIn", false);
    // Clears the tab flags so that no tab stays selected on a closed panel; OpenSettingsPanel sets
    // them anew.
    anim->SetBool("settings", false);
    anim->SetBool("share", false);
    anim->SetBool("credits", false);
    mainMenuS->ActivateMainMenu();
    canvasS->SettingsPanelClose();
}

TW_REGISTER_COMPONENT(PanelSettingsController) {
    t.Base<Canvas_Base>();
    t.Field("titleTexts", &PanelSettingsController::titleTexts).Required();
    t.Field("sfxSlider", &PanelSettingsController::sfxSlider).Required();
    t.Field("bgmSlider", &PanelSettingsController::bgmSlider).Required();
    t.Field("languageButtons", &PanelSettingsController::languageButtons);
    t.Field("languageSelected", &PanelSettingsController::languageSelected);
    t.Field("languageUnselected", &PanelSettingsController::languageUnselected);
    t.Op("OpenSettingsPanel", &PanelSettingsController::OpenSettingsPanel);
    t.Op("MenuSelect", &PanelSettingsController::MenuSelect);
    t.Op("SwitchToEnglish", &PanelSettingsController::SwitchToEnglish);
    t.Op("SwitchToJapanese", &PanelSettingsController::SwitchToJapanese);
    t.Op("SFXValueChanged", &PanelSettingsController::SFXValueChanged);
    t.Op("BGMValueChanged", &PanelSettingsController::BGMValueChanged);
    t.Op("DisplayHowToPlay", &PanelSettingsController::DisplayHowToPlay);
    t.Op("CloseHowToPlay", &PanelSettingsController::CloseHowToPlay);
    t.Op("VisitOurWebsite", &PanelSettingsController::VisitOurWebsite);
    t.Op("GoToPrivacyPage", &PanelSettingsController::GoToPrivacyPage);
    t.Op("GooglePlayLink", &PanelSettingsController::GooglePlayLink);
    t.Op("FaceBookLink", &PanelSettingsController::FaceBookLink);
    t.Op("TwitterLink", &PanelSettingsController::TwitterLink);
    t.Op("GooglePlusLink", &PanelSettingsController::GooglePlusLink);
    t.Op("YouTubeLink", &PanelSettingsController::YouTubeLink);
    t.Op("InstagramLink", &PanelSettingsController::InstagramLink);
    t.Op("CloseSettingsPanel", &PanelSettingsController::CloseSettingsPanel);
}

}  // namespace tw
