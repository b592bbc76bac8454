// The settings panel (tag "PanelSettings"), opened from the pause panel: three tabs (settings with
// the language buttons, the two volume sliders and the how-to-play page; share with the outside
// pages; credits). The pages are laid out in the scene and switched by the panel's controller;
// this component picks the tab, forwards the settings and opens links. Closing returns straight to
// the game.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "ui/Canvas_Base.h"

namespace tw {

class Animator;
class AudioPlayer;
class Image;
class CanvasManager;
class PanelMainMenuController;
class Slider;
class SystemSettingsManager;
class Text;

class PanelSettingsController : public Canvas_Base {
public:
    static constexpr Color kOrange{245.0f / 255.0f, 145.0f / 255.0f, 25.0f / 255.0f, 1.0f};
    static constexpr float kOpenGuardSeconds = 0.5f;
    static constexpr float kHowToPlayGuardSeconds = 0.25f;
    static constexpr float kLinkGuardSeconds = 0.5f;

    // Found when created, by their tags.
    CanvasManager* canvasS = nullptr;
    PanelMainMenuController* mainMenuS = nullptr;
    SystemSettingsManager* systemS = nullptr;
    AudioPlayer* audioPlayerS = nullptr;
    // Set in the scene: the tab titles (0 settings, 1 share, 2 credits), each its tab's button.
    std::vector<Text*> titleTexts;
    // Set in the scene: the two language buttons (0 English, 1 Japanese) and their looks; the
    // current language's button wears `languageSelected`.
    std::vector<Image*> languageButtons;
    Asset<Sprite> languageSelected;
    Asset<Sprite> languageUnselected;
    // Own controller: "fadeIn", "settings", "share", "credits", "howToPlay", "reset".
    Animator* anim = nullptr;
    Slider* sfxSlider = nullptr;
    Slider* bgmSlider = nullptr;
    bool clicked = false;

    // Opens on the settings page with the how-to-play page closed, whatever was left open.
    void OpenSettingsPanel();
    void MenuSelect(int menuIndex);
    void SwitchToEnglish();
    void SwitchToJapanese();
    void SFXValueChanged();
    void BGMValueChanged();
    void DisplayHowToPlay();
    void CloseHowToPlay();
    void VisitOurWebsite();
    void GoToPrivacyPage();
    void GooglePlayLink();
    void FaceBookLink();
    void TwitterLink();
    void GooglePlusLink();
    void YouTubeLink();
    void InstagramLink();
    void CloseSettingsPanel();

    void Awake() override;

private:
    // Colours the titles: `active` orange and untappable (-1 for none), the others white.
    void HighlightTitle(int active);
    // Marks the button of the language the game is in.
    void MarkLanguage();
    void SetHowToPlay(bool shown);
    void Link(void (Canvas_Base::*open)());
    Task ClearClickedAfter(float seconds);
};

}  // namespace tw
