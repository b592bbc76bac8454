// The dialogue panel's mechanics: the face, name and line on screen, the blinking next-line cursor
// and the closing of the panel. All waits and fades run on real time, so a dialogue works while the
// game is paused or slowed.
#pragma once

#include <string>
#include <vector>

#include "dialogue/SpeakerList.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace tw {

class Animator;
class CanvasManager;
class HintManager;
class Image;
class Text;

class DialogueManager_Base : public Component {
public:
    // Found when created: the HintManager only in a scene that shows hints.
    HintManager* hintManagerS = nullptr;
    CanvasManager* canvasS = nullptr;
    // Children "FaceImage", "Name", "DialogueText" and "NextLineBtn" of the object tagged
    // "DialogueBg", and that object's own image, which takes the taps.
    Image* faceImage = nullptr;
    Text* talkerName = nullptr;
    Text* dialogueText = nullptr;
    Image* nextBtn = nullptr;
    Image* bgBtn = nullptr;
    // Optional children "FaceFrame" and "NamePlate" of "DialogueBg": the face's ring and the name's
    // plate, hidden with the face and name on a narration line.
    Image* faceFrame = nullptr;
    Image* namePlate = nullptr;
    // Set in the scene.
    Asset<SpeakerList> speakerListS;
    std::string fontENG = "latin";
    std::string fontJPN = "cjk";
    // The dialogue on screen, one entry per line.
    std::vector<Asset<Sprite>> faceImages;
    std::vector<std::string> talkerNames;
    std::vector<std::string> dialogueLines;
    int currentLine = 0;
    // Taps advance the dialogue.
    bool cursorActive = false;
    bool english = true;
    bool japanese = false;
    // The controller of the object tagged "PanelDialogue"; "fadeIn" shows the panel.
    Animator* anim = nullptr;

    void Awake() override;

    // The look of the line and the name per language, set when the panel opens (the content check
    // measures every line with it). Japanese reads as large as English.
    static constexpr int kTextSizeENG = 31;
    static constexpr int kTextSizeJPN = 30;
    static constexpr float kLineSpacingENG = 1.0f;
    static constexpr float kLineSpacingJPN = 1.25f;
    static constexpr int kNameSizeENG = 28;
    static constexpr int kNameSizeJPN = 28;

    static constexpr float kCloseDelaySeconds = 4.0f;
    static constexpr float kPanelFadeSeconds = 0.25f;
    static constexpr float kLineFadeSeconds = 1.5f;

protected:
    // Shows line `currentLine`'s face and name, and its text when `withText`.
    void ShowLine(bool withText);
    // Shows the panel with the fonts and sizes of the dialogue's language; over an open pause or
    // hint panel it stays hidden until that panel closes (the Dialogue group brings it back).
    void ActivatePanel();
    // Taps advance and the cursor blinks.
    void ActivateCursor();
    // The panel's image and button take taps together, or neither does.
    void SetBackgroundTappable(bool on);
    // Taps end and the panel closes 4.25 s later.
    void Deactivate();
    // Fades the next line in and makes it current.
    void AdvanceLine();
    // Ends an earlier dialogue's pending close and blinking, so that a new one is not hidden by it.
    void StopClosing();
    // Called right after a dialogue has closed (the close event raised), in the same frame.
    virtual void Closed() {}

private:
    Task CursorBlink();
    Task CloseDialogue();
};

}  // namespace tw
