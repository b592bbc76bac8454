// The arrival's captions: while the camera glides to its first marker, captions 0 to 4 fade in and
// out in four stages. Each stage opens a tap window once it has been shown; a tap in the window
// moves on at once, otherwise the stage moves on by itself when the window runs out. The end fires
// event 0. All waits and fades are in game time.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace tw {

class CanvasManager;
class SmartUtilities;
class Text;
class UIRect;

class ArrivalTextControl : public Component {
public:
    static constexpr float kFadeSeconds = 2.0f;
    static constexpr int kCaptionCount = 5;
    // Caption 3 and 4 sizes (reference pixels) for English and for Japanese, whose lines are
    // shorter and read better in a narrower block.
    static constexpr Vec2 kText3English{805.0f, 350.0f};
    static constexpr Vec2 kText4English{760.0f, 350.0f};
    static constexpr Vec2 kText3Japanese{600.0f, 350.0f};
    static constexpr Vec2 kText4Japanese{580.0f, 350.0f};

    // Found when created: the dispatcher on this object, the hub on the object tagged
    // "CanvasManager".
    SmartUtilities* smartS = nullptr;
    CanvasManager* canvasS = nullptr;
    // Set in the scene: captions 0 to 4, the two caption tables (one caption a line, in caption
    // order) and the fonts they are shown in.
    std::vector<Text*> arrivalTexts;
    Asset<TextAsset> captionsENG;
    Asset<TextAsset> captionsJPN;
    std::string fontENG = "latin";
    std::string fontJPN = "cjk";
    UIRect* text3Rect = nullptr;
    UIRect* text4Rect = nullptr;
    // False exactly while that stage's tap window is open.
    bool clickOne = true;
    bool clickTwo = true;
    bool clickThree = true;
    bool clickFour = true;

    // Tap on the screen: closes the one open window and starts the next stage at once.
    void ClickForTextChange();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Puts the tables' lines and font of the current language on the captions.
    void ShowLanguage(bool japanese);
    void FadeCaption(int caption, float alpha);
    Task Arrival();
    Task WarOverText();
    Task HeavyCasualtiesText();
    Task ReturnHomeText();
    Task SceneChange();

    int shownLanguage_ = -1;  // 0 English, 1 Japanese, -1 not yet shown
};

}  // namespace tw
