/*
 * Leads the boot from default settings to the title scene as a chain of timed sequences that taps
 * can shorten. Start either opens the language choice, which waits without a timeout, or goes
 * straight to the disclaimer; the choice joins the same path afterwards. Each stage has a flag
 * shared by its tap handler and its timer, and whichever comes first sets it and starts the next
 * stage.
 */
#include "scenes/PreloadControl.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "core/SystemSettingsManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/DeviceServices.h"
#include "scenes/SceneFlow.h"
#include "scenes/SplashImageController.h"

namespace tw {

void PreloadControl::Awake() {
    GameManager::Required(*this);
    // Zero seconds hides the buttons at once, before Start decides whether they are needed.
    ShowLanguageButton(eng, false, 0.0f);
    ShowLanguageButton(jpn, false, 0.0f);
}

void PreloadControl::Start() {
    GameManager& gm = *GameManager::instance;
    // try_emplace writes a default only where the key is absent, so settings already stored
    // survive each boot.
    gm.systemInfo.try_emplace(GameManager::kSceneIndexKey, GameManager::kDefaultSceneIndex);
    gm.systemInfo.try_emplace(GameManager::kLanguageKey, GameManager::kDefaultLanguage);
    gm.volume.try_emplace(GameManager::kBgmVolKey, GameManager::kDefaultVolume);
    gm.volume.try_emplace(GameManager::kSfxVolKey, GameManager::kDefaultVolume);
    gm.Save();
    // The title's pictures and sounds are made ready while the notices show.
    world().PrepareScene(SceneFlow::kTitleScene);

    // LoadingSceneManager adds a chapter to scenesUnlocked when it is about to load it. Until the
    // first chapter has been entered, a Japanese device is therefore asked again at every boot.
    const bool firstChapterEntered =
        std::ranges::find(gm.scenesUnlocked, SceneFlow::kOpening) != gm.scenesUnlocked.end();
    if (firstChapterEntered ||
        GameServices::Current().device->SystemLanguage() != DeviceServices::kJapanese) {
        StartSequence("DisclaimerFadeIn", DisclaimerFadeIn());
        return;
    }
    ShowLanguageButton(eng, true, kButtonFadeSeconds);
    ShowLanguageButton(jpn, true, kButtonFadeSeconds);
}

void PreloadControl::ShowLanguageButton(Image* button, bool shown, float seconds) {
    GameObject* object = button->gameObject();
    if (shown) {
        // Kept switched off while unused, so that nothing can tap an invisible button.
        object->SetActive(true);
    }
    for (Image* image : object->GetComponentsInChildren<Image>(true)) {
        image->CrossFadeAlpha(shown ? 1.0f : 0.0f, seconds, false);
    }
    for (Text* label : object->GetComponentsInChildren<Text>(true)) {
        label->CrossFadeAlpha(shown ? 1.0f : 0.0f, seconds, false);
    }
    // Taps follow the new state at once, not at the end of the fade, so a button that is fading
    // out no longer responds.
    button->raycastTarget = shown;
    if (auto* tap = object->GetComponent<Button>()) {
        tap->SetInteractable(shown);
    }
}

void PreloadControl::SwitchToEnglish() {
    ChooseLanguage(&SystemSettingsManager::SwitchToENG);
}

void PreloadControl::SwitchToJapanese() {
    ChooseLanguage(&SystemSettingsManager::SwitchToJPN);
}

void PreloadControl::ChooseLanguage(void (SystemSettingsManager::*apply)()) {
    // The first choice wins; a second tap would otherwise switch the language again and start a
    // second disclaimer sequence.
    if (langClicked) {
        return;
    }
    langClicked = true;
    (systemS->*apply)();
    ShowLanguageButton(eng, false, kButtonFadeSeconds);
    ShowLanguageButton(jpn, false, kButtonFadeSeconds);
    // Both sequences start together: the buttons are switched off after 0.5 s and the disclaimer
    // appears after 0.6 s, so the two do not overlap.
    StartSequence("HideLanguageButtons", HideLanguageButtons());
    StartSequence("DisclaimerFadeIn", DisclaimerFadeIn());
}

Task PreloadControl::HideLanguageButtons() {
    // Waits as long as the fade lasts, since switching the objects off sooner would cut it short.
    co_await WaitSeconds(kButtonFadeSeconds);
    eng->gameObject()->SetActive(false);
    jpn->gameObject()->SetActive(false);
}

// With no taps, the path from here to the title takes 0.6 + 7 + 8 + 2 = 17.6 s.
Task PreloadControl::DisclaimerFadeIn() {
    co_await WaitSeconds(kDisclaimerDelay);
    anim->SetBool("disclaimer", true);
    co_await WaitSeconds(kDisclaimerSeconds);
    // A tap does not cancel this wait. After a tap 3 s into the notice, the timer still wakes at 7
    // s, finds the flag set and ends without starting the headphones notice twice.
    if (!disclaimerClicked) {
        disclaimerClicked = true;
        StartSequence("HeadphonesFadeIn", HeadphonesFadeIn());
    }
}

void PreloadControl::ClickOnDisclaimer() {
    if (disclaimerClicked) {
        return;
    }
    disclaimerClicked = true;
    StartSequence("HeadphonesFadeIn", HeadphonesFadeIn());
}

Task PreloadControl::HeadphonesFadeIn() {
    anim->SetBool("disclaimer", false);
    co_await WaitSeconds(kHeadphonesSeconds);
    // The same guard as for the disclaimer; without it, a tap followed by the timeout would run
    // SceneChange twice.
    if (!headphonesClicked) {
        headphonesClicked = true;
        SceneChange();
    }
}

void PreloadControl::ClickOnHeadphones() {
    if (headphonesClicked) {
        return;
    }
    headphonesClicked = true;
    SceneChange();
}

void PreloadControl::SceneChange() {
    anim->SetBool("sceneChange", true);
    StartSequence("ChangeScene", ChangeScene());
}

Task PreloadControl::ChangeScene() {
    splashS->FadeOut();
    // Gives the fade and the "sceneChange" animation time to show before the load replaces this
    // scene.
    co_await WaitSeconds(kSceneChangeSeconds);
    world().LoadScene(SceneFlow::kTitleScene);
}

TW_REGISTER_COMPONENT(PreloadControl) {
    t.Base<Canvas_Base>();
    // The code above uses these five references without a null test, so the scene has to supply
    // them.
    t.Field("systemS", &PreloadControl::systemS).Required();
    t.Field("anim", &PreloadControl::anim).Required();
    t.Field("splashS", &PreloadControl::splashS).Required();
    t.Field("eng", &PreloadControl::eng).Required();
    t.Field("jpn", &PreloadControl::jpn).Required();
    t.Op("SwitchToEnglish", &PreloadControl::SwitchToEnglish);
    t.Op("SwitchToJapanese", &PreloadControl::SwitchToJapanese);
    t.Op("ClickOnDisclaimer", &PreloadControl::ClickOnDisclaimer);
    t.Op("ClickOnHeadphones", &PreloadControl::ClickOnHeadphones);
}

}  // namespace tw
