// The developer overlay (--dev): a panel drawn over every scene with the engine's interface widgets,
// in the game's language, with pages for the saved state, the items, the dialogue tester and the
// checkpoint jump, a frame-time line, a screenshot button and a language switch. The key F1, or the
// small tab in the corner, shows and hides it. Errors of content reloaded on change appear in a
// banner across the top, over any scene, until the file is mended.
//
// The program creates it from prefabs/dev/DevOverlay only for --dev; the first one created lives for
// the whole run and a later one removes itself. Its pages are components of their own.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace tw {

class Image;
class Text;

class DevOverlay : public Component {
public:
    static DevOverlay* instance;
    static constexpr const char* kPrefab = "dev/DevOverlay";
    static constexpr const char* kToggleKey = "F1";

    // Line numbers of the overlay's text tables that code puts together with values.
    enum Line : int {
        kNone = 15,
        kSlot = 22,
        kNoDialogues = 23,
        kDialogue = 29,
        kRecords = 30,
        kChapterStart = 31,
        kFps = 33,
        kSlowest = 34,
        kScreenshotSaved = 35,
        kScreenshotFailed = 36,
        kCannotReload = 37,
        kHeldInSlot = 38,
        kNotHeld = 39,
        kUnsaved = 41,
        kNotWrittenYet = 8,
        kFrame = 44,
        kFrames = 45,
        kStoryDialogueOn = 46,
    };

    // Set in the prefab.
    GameObject* panel = nullptr;
    GameObject* tab = nullptr;
    GameObject* errorBanner = nullptr;
    Text* errorText = nullptr;
    // A line under the header for what the last button did.
    Text* statusText = nullptr;
    std::vector<GameObject*> pages;
    std::vector<Image*> tabs;
    Asset<TextAsset> textENG;
    Asset<TextAsset> textJPN;
    Color tabColor;
    Color selectedTabColor;

    // Shows the panel if it is hidden, hides it if it is shown.
    void Toggle();
    // Shows page `page` (0 state, 1 items, 2 dialogue, 3 jump).
    void ShowPage(int page);
    // Writes a PNG of the game without the overlay into <data folder>/screenshots/.
    void TakeScreenshot();
    // Switches the game's language as the settings panel does (stored and saved).
    void SwitchLanguage();
    // Reads the overlay's text tables again (after they changed on disk).
    void ReloadTables();

    // Line `line` of the table of the game's language ("" outside the table).
    const std::string& Word(int line) const;
    bool japanese() const { return japanese_; }
    // The font labels take in the game's language.
    const char* Font() const { return japanese_ ? "cjk" : "latin"; }
    // Shows `message` for a few seconds under the header.
    void SetStatus(const std::string& message);
    // The banner: a content error shown until ClearError, with the files saved that led to it.
    void ShowError(const std::string& message, const std::string& files = "");
    void ClearError();
    bool shown() const { return panel != nullptr && panel->activeSelf(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyLanguage();
    Task ScreenshotWithoutOverlay();
    Task ClearStatusLater();

    std::vector<std::string> engLines_;
    std::vector<std::string> jpnLines_;
    bool japanese_ = false;
    bool languageApplied_ = false;
    int page_ = 0;
};

}  // namespace tw
