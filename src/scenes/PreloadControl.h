// The boot screen (scene 0): writes the four default settings, lets a player on a Japanese device
// pick the language before the first chapter, shows the disclaimer and then the headphones notice,
// each until a tap or its timeout, and fades straight to the title screen. Every step happens once,
// even when a tap and a timeout meet in the same frame.
//
// The boot scene has no LevelManager or sound player yet, so this panel does not take the panel
// base's creation step.
#pragma once

#include "ui/Canvas_Base.h"

namespace tw {

class Animator;
class Image;
class SplashImageController;
class SystemSettingsManager;

class PreloadControl : public Canvas_Base {
public:
    static constexpr float kButtonFadeSeconds = 0.5f;
    static constexpr float kDisclaimerDelay = 0.6f;
    static constexpr float kDisclaimerSeconds = 7.0f;
    static constexpr float kHeadphonesSeconds = 8.0f;
    static constexpr float kSceneChangeSeconds = 2.0f;

    // Set in the scene.
    SystemSettingsManager* systemS = nullptr;
    // Booleans "disclaimer" (true shows it, false swaps it for the headphones notice) and
    // "sceneChange" (takes the headphones notice away).
    Animator* anim = nullptr;
    SplashImageController* splashS = nullptr;
    // The language buttons: each picture with its label, shown only for the language choice.
    Image* eng = nullptr;
    Image* jpn = nullptr;
    bool langClicked = false;
    bool disclaimerClicked = false;
    bool headphonesClicked = false;

    void SwitchToEnglish();
    void SwitchToJapanese();
    void ClickOnDisclaimer();
    void ClickOnHeadphones();

    void Awake() override;
    void Start() override;

private:
    void ChooseLanguage(void (SystemSettingsManager::*apply)());
    // Fades a language button (its picture and label) and lets it take taps or not.
    void ShowLanguageButton(Image* button, bool shown, float seconds);
    void SceneChange();
    Task DisclaimerFadeIn();
    Task HeadphonesFadeIn();
    Task HideLanguageButtons();
    Task ChangeScene();
};

}  // namespace tw
