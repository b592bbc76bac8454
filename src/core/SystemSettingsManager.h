// The scene's settings store: the two interface text tables and fonts, the language switch with
// its listeners, and the storing of the two volume sliders. Sits on the object tagged
// "LevelManager" beside the scene's TimeManager.
//
// Text tables are split at every line feed and nothing else: line i is the text with identifier i,
// a carriage return before a line feed stays in the line, and a final line feed gives an empty
// last entry. The tables are built when the component is created, before any label first becomes
// active. The listener lists are static and outlive scenes; a listener removes its own entry when
// it is disabled.
#pragma once

#include <string>
#include <vector>

#include "core/EventList.h"
#include "engine/Engine.h"

namespace tw {

class Slider;
class SystemSoundControl;

// A language listener: no arguments, no result.
using ClickAction = std::function<void()>;

class SystemSettingsManager : public Component {
public:
    static constexpr int32_t kEnglish = 0;
    static constexpr int32_t kJapanese = 1;

    static EventList OnENG;
    static EventList OnJPN;

    // Set in the scene.
    Asset<TextAsset> tAsset_ENG;
    Asset<TextAsset> tAsset_JPN;
    // "latin", "cjk" or a font path under content/fonts.
    std::string fontENG = "latin";
    std::string fontJPN = "cjk";

    std::vector<std::string> engTexts;
    std::vector<std::string> jpnTexts;

    // Found by tag ("BGMSlider", "SFXSlider", "AudioPlayer") in every scene but the boot scene; a
    // scene without the settings panel has no sliders, and then they stay null and unused.
    Slider* bgmSlider = nullptr;
    Slider* sfxSlider = nullptr;
    SystemSoundControl* systemSoundS = nullptr;

    // Stores the language (systemInfo "language") and saves, then notifies that language's
    // listeners, if any. Outside the boot scene the button sound plays first.
    void SwitchToENG();
    void SwitchToJPN();
    // Stores the slider's current value as volume "bgmVol" / "sfxVol" and saves; nothing without
    // that slider.
    void VolumeBGMSave();
    void VolumeSFXSave();

    // Line `textID` of the table of that language, or nullptr when the table has no such line.
    const std::string* TextFor(int textID, bool japanese) const;

    // The table format above.
    static std::vector<std::string> SplitLines(const std::string& text);

    void Awake() override;
    void Start() override;

private:
    void Switch(int32_t language, EventList& listeners);
};

}  // namespace tw
