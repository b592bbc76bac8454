// The line that tells the player their progress cannot be saved ("Progress cannot be saved: the
// device is full."), shown for a few seconds the first time a save fails, and again only after
// saving has worked in between. The game plays on either way. Sits on an interface element with a
// backing image and a label that carries a TextLocalizer; the three lines are text identifiers.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Image;
class Text;
class TextLocalizer;

class SaveWarning : public Component {
public:
    // Set in the scene: the line for a full device, for a folder the game may not write to, and
    // for any other failure.
    int diskFullText = 0;
    int notAllowedText = 0;
    int otherText = 0;
    // Set in the scene.
    Image* backing = nullptr;
    TextLocalizer* label = nullptr;

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kShownSeconds = 6.0f;

    void Awake() override;
    void Update() override;

private:
    void SetShown(float alpha, float seconds);
    Task Show();

    Text* text_ = nullptr;
};

}  // namespace tw
