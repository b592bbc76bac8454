// The progress panel (tag "PanelProgress"), opened from the pause panel: one label per chapter
// scene, bright when reached, dimmed when not, orange for the chapter being played or the one
// selected. The current chapter or a reached one can be replayed from its beginning with its
// starting items after two confirmations; a locked one only shows why it cannot. Closing returns
// straight to the game.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/Canvas_Base.h"

namespace tw {

class Animator;
class CanvasManager;
class Image;
class PanelMainMenuController;
class SplashImageController;
class Text;

class PanelProgressController : public Canvas_Base {
public:
    static constexpr Color kOrange{245.0f / 255.0f, 145.0f / 255.0f, 25.0f / 255.0f, 1.0f};
    static constexpr float kLockedAlpha = 0.5f;
    static constexpr float kMessageFadeSeconds = 0.1f;
    static constexpr float kArrowAlpha = 0.5f;
    static constexpr float kConfirmedAlpha = 0.2f;
    static constexpr float kConfirmedFadeSeconds = 0.5f;
    static constexpr float kOpenGuardSeconds = 0.5f;
    static constexpr float kFadeSeconds = 2.0f;

    // Found when created, by their tags.
    CanvasManager* canvasS = nullptr;
    PanelMainMenuController* mainMenuS = nullptr;
    SplashImageController* splashS = nullptr;
    // Own controller: "fadeIn" shows the panel.
    Animator* anim = nullptr;
    // Set in the scene. Entry n is the label (and button) of scene n; entries 0 and 1 stay empty.
    std::vector<Text*> sceneNames;
    Text* currentSceneText = nullptr;
    Text* unlockedText = nullptr;
    Text* lockedText = nullptr;
    // The two confirmations, tapped in turn.
    Text* confirmationText = nullptr;
    Text* finalConfirmationText = nullptr;
    Image* arrow = nullptr;
    int32_t currentScene = 0;
    int32_t sceneToLoad = 0;
    bool english = false;
    bool japanese = false;
    bool clicked = false;

    void OpenProgressPanel();
    void SceneSelection(int selectedScene);
    void PreStartNewScene();
    void StartNewScene();
    void CloseProgressPanel();
    void ENG();
    void JPN();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Message { Current, Reached, Locked };

    // Colours every chapter label: `selected` orange, the others by whether they were reached.
    void ColourLabels(int32_t selected);
    void ShowMessage(Message message);
    Task OpenProgressPanelDelay();
    Task SceneTransit();

    int engListener_ = 0;
    int jpnListener_ = 0;
};

}  // namespace tw
