/*
 * Runs the dialogue panel for a presenter derived from it: finds its parts, draws the current
 * line, blinks the next-line mark and closes the panel after a delay. The derived class fills the
 * line, face and name lists and sets currentLine before it calls ShowLine. ActivateCursor and
 * Deactivate switch cursorActive and the panel's taps together, so a dialogue takes taps just
 * while it has lines left. Deactivate also starts the timed close, which ends in Closed, where the
 * derived class takes over again.
 */
#include "dialogue/DialogueManager_Base.h"

#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hints/HintManager.h"
#include "ui/CanvasManager.h"

namespace tw {

namespace {

// The presenter cannot work without its panel; a scene that lacks part of it says which part.
GameObject* RequireTagged(const Component& self, const std::string& tag) {
    GameObject* found = self.FindWithTag(tag);
    if (found == nullptr) {
        throw ContentError(ContentProblem{"", self.gameObject()->Path(), self.type()->name,
                                          "no active scene object is tagged \"" + tag + "\""});
    }
    return found;
}

// Takes a null object as well and reports it like a missing component, so the result of FindChild
// can be passed in directly.
template <class T>
T* RequireOn(const Component& self, GameObject* object, const std::string& what) {
    T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (found == nullptr) {
        throw ContentError(
            ContentProblem{"", self.gameObject()->Path(), self.type()->name, what + " is missing"});
    }
    return found;
}

}  // namespace

// The CanvasManager comes first because its hideHint decides at the end whether a HintManager is
// needed. The face frame and name plate are optional and may stay null; the other parts stop the
// start with an error. The next-line mark and the panel's taps begin switched off.
void DialogueManager_Base::Awake() {
    canvasS = RequireOn<CanvasManager>(*this, RequireTagged(*this, "CanvasManager"), "the CanvasManager");
    GameObject* bg = RequireTagged(*this, "DialogueBg");
    faceImage = RequireOn<Image>(*this, bg->FindChild("FaceImage"), bg->Path() + "/FaceImage with an Image");
    talkerName = RequireOn<Text>(*this, bg->FindChild("Name"), bg->Path() + "/Name with a Text");
    dialogueText =
        RequireOn<Text>(*this, bg->FindChild("DialogueText"), bg->Path() + "/DialogueText with a Text");
    nextBtn =
        RequireOn<Image>(*this, bg->FindChild("NextLineBtn"), bg->Path() + "/NextLineBtn with an Image");
    bgBtn = RequireOn<Image>(*this, bg, bg->Path() + " with an Image");
    if (GameObject* frame = bg->FindChild("FaceFrame")) {
        faceFrame = frame->GetComponent<Image>();
    }
    if (GameObject* plate = bg->FindChild("NamePlate")) {
        namePlate = plate->GetComponent<Image>();
    }
    anim = RequireOn<Animator>(*this, RequireTagged(*this, "PanelDialogue"), "the PanelDialogue's Animator");
    nextBtn->CrossFadeAlpha(0.0f, 0.0f, true);
    SetBackgroundTappable(false);
    if (!canvasS->hideHint) {
        hintManagerS = RequireOn<HintManager>(*this, RequireTagged(*this, "HintManager"), "the HintManager");
    }
}

// currentLine must be a valid index into all three lists; nothing is tested here. Without withText
// the caller sets the text itself, as ContinueDialogue does after AdvanceLine.
void DialogueManager_Base::ShowLine(bool withText) {
    const auto line = static_cast<size_t>(currentLine);
    faceImage->SetSprite(faceImages[line]);
    // A narration line has no face: an image without a picture would show as a blank square, and
    // an empty ring or plate as a speaker nobody is.
    const bool face = faceImages[line] != nullptr;
    faceImage->SetEnabled(face);
    if (faceFrame != nullptr) {
        faceFrame->SetEnabled(face);
    }
    if (namePlate != nullptr) {
        namePlate->SetEnabled(!talkerNames[line].empty());
    }
    talkerName->SetText(talkerNames[line]);
    if (withText) {
        dialogueText->SetText(dialogueLines[line]);
    }
}

// Font, sizes and spacing are set on each opening, since the language may have changed since the
// last dialogue.
void DialogueManager_Base::ActivatePanel() {
    if (japanese) {
        dialogueText->SetFont(fontJPN);
        dialogueText->SetFontSize(kTextSizeJPN);
        talkerName->SetFontSize(kNameSizeJPN);
        dialogueText->SetLineSpacing(kLineSpacingJPN);
    } else {
        dialogueText->SetFont(fontENG);
        dialogueText->SetFontSize(kTextSizeENG);
        talkerName->SetFontSize(kNameSizeENG);
        dialogueText->SetLineSpacing(kLineSpacingENG);
    }
    if (!CanvasManager::PanelOpen()) {
        anim->SetBool("fadeIn", true);
    }
}

// A Button takes taps on its rectangle by itself, so the panel's button is switched with the
// image: left on, the hidden panel would swallow every tap on the world beneath it.
void DialogueManager_Base::SetBackgroundTappable(bool on) {
    bgBtn->raycastTarget = on;
    if (auto* button = bgBtn->gameObject()->GetComponent<Button>()) {
        button->SetEnabled(on);
    }
}

// cursorActive is set before the blink starts, because CursorBlink's loop runs only while it is
// true.
void DialogueManager_Base::ActivateCursor() {
    SetBackgroundTappable(true);
    cursorActive = true;
    nextBtn->SetEnabled(true);
    StartSequence("CursorBlink", CursorBlink());
}

// The blink is not stopped here: it finishes its round, at most 2.3 s, and ends when it next tests
// cursorActive.
void DialogueManager_Base::Deactivate() {
    SetBackgroundTappable(false);
    cursorActive = false;
    StartSequence("CloseDialogue", CloseDialogue());
}

// The text drops to invisible at once and then fades in, so the new line appears gradually in
// place of the old one.
void DialogueManager_Base::AdvanceLine() {
    dialogueText->CrossFadeAlpha(0.0f, 0.0f, true);
    dialogueText->CrossFadeAlpha(1.0f, kLineFadeSeconds, true);
    ++currentLine;
    ShowLine(false);
}

// A blink stopped half-way would leave the mark partly visible, so its alpha is set back to 0 by
// hand.
void DialogueManager_Base::StopClosing() {
    StopSequence("CloseDialogue");
    StopSequence("CursorBlink");
    cursorActive = false;
    nextBtn->CrossFadeAlpha(0.0f, 0.0f, true);
}

// One round takes 2.3 s: 1 s fading up to 0.7, 0.3 s held there, then 1 s fading out.
Task DialogueManager_Base::CursorBlink() {
    while (cursorActive) {
        nextBtn->CrossFadeAlpha(0.7f, 1.0f, true);
        co_await WaitRealSeconds(1.3f);
        nextBtn->CrossFadeAlpha(0.0f, 1.0f, true);
        co_await WaitRealSeconds(1.0f);
    }
}

// The first wait leaves the last line readable and the second lets the fade finish before the
// canvas is told. Closed comes last because it may open the next dialogue: called earlier,
// DialogueClose would follow that dialogue's DialogueOpen.
Task DialogueManager_Base::CloseDialogue() {
    co_await WaitRealSeconds(kCloseDelaySeconds);
    anim->SetBool("fadeIn", false);
    co_await WaitRealSeconds(kPanelFadeSeconds);
    canvasS->DialogueClose();
    Closed();
}

// The speaker list is marked as required; the two fonts are not.
TW_REGISTER_COMPONENT(DialogueManager_Base) {
    t.Field("speakerListS", &DialogueManager_Base::speakerListS).Required();
    t.Field("fontENG", &DialogueManager_Base::fontENG);
    t.Field("fontJPN", &DialogueManager_Base::fontJPN);
}

}  // namespace tw
