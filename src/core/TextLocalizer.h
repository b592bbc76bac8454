// A fixed interface label that shows line `textID` of the current language's table and follows
// every language switch while it is enabled.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SystemSettingsManager;
class Text;

class TextLocalizer : public Component {
public:
    // The per-language look of a label.
    static constexpr int kFontSizeENG = 31;
    static constexpr float kLineSpacingENG = 1.0f;
    static constexpr int kFontSizeJPN = 26;
    static constexpr float kLineSpacingJPN = 1.3f;

    // Set in the scene: the line number in both tables.
    int textID = 0;
    // Found when created: the settings of the object tagged "LevelManager", the label beside it.
    SystemSettingsManager* systemS = nullptr;
    Text* text = nullptr;

    // Show the label in English / Japanese: that table's line, font, size and spacing.
    void ENG();
    void JPN();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool japanese);
    int engListener_ = 0;
    int jpnListener_ = 0;
};

}  // namespace tw
