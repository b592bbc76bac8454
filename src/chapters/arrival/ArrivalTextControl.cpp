/*
 * Plays the captions as a chain of sequences, each starting the next. A stage and
 * ClickForTextChange share one click flag: whichever finds the window open closes it and starts
 * the following stage, so no stage starts twice. Update runs beside this and keeps text, font and
 * block size matched to the current language, even in mid-sequence. Without taps, the chain takes
 * about 7 + 8 + 9.5 + 9.5 + 1 = 35 s to reach event 0.
 */
#include "chapters/arrival/ArrivalTextControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "core/SystemSettingsManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "ui/CanvasManager.h"

namespace tw {

void ArrivalTextControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    GameObject* hub = FindWithTag("CanvasManager");
    canvasS = hub != nullptr ? hub->GetComponent<CanvasManager>() : nullptr;
    // Captions 3 and 4 are indexed below and the stages use all five, so a shorter list must stop
    // here.
    if (arrivalTexts.size() < kCaptionCount) {
        throw ContentError(ContentProblem{"", gameObject()->Path(), "ArrivalTextControl",
                                          "arrivalTexts needs the five captions"});
    }
    // The stages cross-fade the labels' opacity factor, so that is what starts at 0; the colour
    // keeps its own alpha.
    for (Text* caption : arrivalTexts) {
        caption->CrossFadeAlpha(0.0f, 0.0f, false);
    }
    text3Rect = arrivalTexts[3]->gameObject()->GetComponent<UIRect>();
    text4Rect = arrivalTexts[4]->gameObject()->GetComponent<UIRect>();
}

void ArrivalTextControl::Start() {
    clickOne = clickTwo = clickThree = clickFour = true;
    if (canvasS != nullptr) {
        canvasS->GenericTextOpen();
    }
    StartSequence("Arrival", Arrival());
}

void ArrivalTextControl::Update() {
    const bool japanese = GameManager::instance->IsJapanese();
    text3Rect->SetSizeDelta(japanese ? kText3Japanese : kText3English);
    text4Rect->SetSizeDelta(japanese ? kText4Japanese : kText4English);
    // Texts and fonts are replaced only when the language differs from the one shown; the initial
    // -1 matches neither 0 nor 1, so the first update fills them.
    if (shownLanguage_ != int(japanese)) {
        ShowLanguage(japanese);
    }
}

void ArrivalTextControl::ShowLanguage(bool japanese) {
    shownLanguage_ = int(japanese);
    const Asset<TextAsset>& table = japanese ? captionsJPN : captionsENG;
    const std::vector<std::string> lines =
        table ? SystemSettingsManager::SplitLines(table->text) : std::vector<std::string>{};
    // A caption with no line in the table keeps its old text but still takes the language's font.
    for (size_t i = 0; i < arrivalTexts.size(); ++i) {
        if (i < lines.size()) {
            arrivalTexts[i]->SetText(lines[i]);
        }
        arrivalTexts[i]->SetFont(japanese ? fontJPN : fontENG);
    }
}

void ArrivalTextControl::ClickForTextChange() {
    // Counts the open windows, where a false flag means open. With none open, as during a fade,
    // the tap is dropped.
    const int open = int(!clickOne) + int(!clickTwo) + int(!clickThree) + int(!clickFour);
    if (open != 1) {
        return;
    }
    if (!clickOne) {
        clickOne = true;
        StartSequence("WarOverText", WarOverText());
    } else if (!clickTwo) {
        clickTwo = true;
        StartSequence("HeavyCasualtiesText", HeavyCasualtiesText());
    } else if (!clickThree) {
        clickThree = true;
        StartSequence("ReturnHomeText", ReturnHomeText());
    } else {
        clickFour = true;
        StartSequence("SceneChange", SceneChange());
    }
}

void ArrivalTextControl::FadeCaption(int caption, float alpha) {
    arrivalTexts[size_t(caption)]->CrossFadeAlpha(alpha, kFadeSeconds, false);
}

Task ArrivalTextControl::Arrival() {
    smartS->MasterCameraMove(0);
    co_await WaitSeconds(3.0f);
    FadeCaption(0, 1.0f);
    FadeCaption(1, 1.0f);
    co_await WaitSeconds(2.0f);
    clickOne = false;
    co_await WaitSeconds(2.0f);
    // Still false means no tap came during the wait; a tap would have set the flag and started
    // WarOverText already, and this sequence then just ends.
    if (!clickOne) {
        clickOne = true;
        StartSequence("WarOverText", WarOverText());
    }
}

Task ArrivalTextControl::WarOverText() {
    FadeCaption(0, 0.0f);
    FadeCaption(1, 0.0f);
    smartS->MasterPlayAudioClip(0);
    // This wait equals the fade time, so captions 0 and 1 are gone before caption 2 appears; the
    // next one lets caption 2 show fully before the window opens.
    co_await WaitSeconds(2.0f);
    FadeCaption(2, 1.0f);
    smartS->MasterPlayAudioClip(0);
    co_await WaitSeconds(2.0f);
    clickTwo = false;
    co_await WaitSeconds(4.0f);
    if (!clickTwo) {
        clickTwo = true;
        StartSequence("HeavyCasualtiesText", HeavyCasualtiesText());
    }
}

Task ArrivalTextControl::HeavyCasualtiesText() {
    FadeCaption(2, 0.0f);
    smartS->MasterPlayAudioClip(0);
    co_await WaitSeconds(2.0f);
    FadeCaption(3, 1.0f);
    co_await WaitSeconds(2.0f);
    clickThree = false;
    co_await WaitSeconds(5.5f);
    if (!clickThree) {
        clickThree = true;
        StartSequence("ReturnHomeText", ReturnHomeText());
    }
}

Task ArrivalTextControl::ReturnHomeText() {
    FadeCaption(3, 0.0f);
    co_await WaitSeconds(2.0f);
    FadeCaption(4, 1.0f);
    co_await WaitSeconds(2.0f);
    clickFour = false;
    co_await WaitSeconds(5.5f);
    if (!clickFour) {
        clickFour = true;
        StartSequence("SceneChange", SceneChange());
    }
}

Task ArrivalTextControl::SceneChange() {
    FadeCaption(4, 0.0f);
    // Shorter than the 2 s fade, so event 0 fires while caption 4 is still fading.
    co_await WaitSeconds(1.0f);
    smartS->MasterEventCallBack(0);
}

TW_REGISTER_COMPONENT(ArrivalTextControl) {
    t.Field("arrivalTexts", &ArrivalTextControl::arrivalTexts).Required();
    t.Field("captionsENG", &ArrivalTextControl::captionsENG).Required();
    t.Field("captionsJPN", &ArrivalTextControl::captionsJPN).Required();
    t.Field("fontENG", &ArrivalTextControl::fontENG);
    t.Field("fontJPN", &ArrivalTextControl::fontJPN);
    t.Op("ClickForTextChange", &ArrivalTextControl::ClickForTextChange);
}

}  // namespace tw
