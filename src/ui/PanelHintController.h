// The hint panel (tag "PanelHint"), opened by the hint button with the game already stopped. With
// a rewarded video ready it offers the video first (readiness is asked before the network); online
// without one it shows the hint at once; offline it says so. The hint itself is shown and closed
// by the hint manager; the game resumes only once the hint camera is back in place.
//
// After a video that failed or was skipped the panel stays on the offer, says the video did not
// finish (boolean "videoFailed") and takes taps again, so the player can try again or close it.
// After a finished video the hint is showing, and any close button ends the hint first. When the
// hint shows, the bar's labels (`hintMessages`) take the current hint's few words (or the table's
// "Here is your hint." when the step has none).
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "platform/RewardedVideoService.h"
#include "ui/Canvas_Base.h"

namespace tw {

class Animator;
class Cam_Hint;
class CanvasManager;
class HintManager;
class PanelMainMenuController;
class Text;

class PanelHintController : public Canvas_Base {
public:
    static constexpr const char* kPlacement = "rewardedVideo";
    static constexpr float kOpenGuardSeconds = 0.5f;
    static constexpr float kShowHintDelay = 0.5f;
    // The text-table line shown for a hint without words of its own.
    static constexpr int kDefaultTextID = 54;

    // Found when created: by their tags, and the hint camera on the main camera.
    CanvasManager* canvasS = nullptr;
    PanelMainMenuController* mainMenuS = nullptr;
    HintManager* hintManagerS = nullptr;
    Cam_Hint* hintCam = nullptr;
    // Own controller: "fadeIn" (the offer), "justShowHint", "noInternet", "noAds",
    // "prepareForHint" (a video is on), "videoFailed" (the last video did not finish).
    Animator* anim = nullptr;
    bool clicked = false;
    bool noAdAndHintShown = false;
    // Set in the scene: the labels of the hint bars that say what to do, and the chime the finger
    // appears with (on the interface channel).
    std::vector<Text*> hintMessages;
    Asset<AudioClip> hintClip;

    void DisplayHintPanel();
    void ShowRewardedAd();
    void HandleShowResult(VideoResult result);
    void CloseHintPanel();
    void CloseThisHint();
    void CloseNoAds();

    void Awake() override;

private:
    Task DisplayHintPanelDelay();
    Task NoAdAndShowHintDelay();
    Task TimeScaleBack();
    // Shows the hint and its words in the bars.
    void ShowHintNow();

    // A finished video's hint is on screen and has not been closed.
    bool videoHintShowing_ = false;
};

}  // namespace tw
