/*
 * Polls the GameManager each frame for a save problem that has not been announced, picks the text
 * for its kind, sets it in the current language and fades it in and out. The saveProblemAnnounced
 * flag on the GameManager is what keeps one problem from being shown again on each frame.
 */
#include "ui/SaveWarning.h"

#include "core/GameManager.h"
#include "core/TextLocalizer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tw {

void SaveWarning::Awake() {
    // The other methods use these without a check, so an incomplete element has to fail here.
    if (backing == nullptr || label == nullptr || label->GetComponent<Text>() == nullptr) {
        throw ContentError(
            ContentProblem{"", gameObject()->Path(), "SaveWarning",
                           "needs a backing image and a label with a Text and a TextLocalizer"});
    }
    text_ = label->GetComponent<Text>();
    SetShown(0.0f, 0.0f);
}

void SaveWarning::Update() {
    GameManager* gm = GameManager::instance;
    if (gm == nullptr || gm->saveProblemKind() == SaveProblem::None || gm->saveProblemAnnounced) {
        return;
    }
    gm->saveProblemAnnounced = true;
    switch (gm->saveProblemKind()) {
        case SaveProblem::DiskFull:
            label->textID = diskFullText;
            break;
        case SaveProblem::NotAllowed:
            label->textID = notAllowedText;
            break;
        default:
            label->textID = otherText;
            break;
    }
    // Runs after textID is set, so that the label is refreshed with the new line.
    if (gm->IsJapanese()) {
        label->JPN();
    } else {
        label->ENG();
    }
    StartSequence("Show", Show());
}

void SaveWarning::SetShown(float alpha, float seconds) {
    backing->CrossFadeAlpha(alpha, seconds, true);
    text_->CrossFadeAlpha(alpha, seconds, true);
}

// Real time, so that the line also comes and goes while the game is paused.
Task SaveWarning::Show() {
    SetShown(1.0f, kFadeSeconds);
    // Counted from the start of the fade-in: 0.5 + 6 = 6.5 s, which leaves 6 s at full strength
    // before a fade-out of 1 s.
    co_await WaitRealSeconds(kFadeSeconds + kShownSeconds);
    SetShown(0.0f, kFadeSeconds * 2.0f);
}

TW_REGISTER_COMPONENT(SaveWarning) {
    t.Field("diskFullText", &SaveWarning::diskFullText);
    t.Field("notAllowedText", &SaveWarning::notAllowedText);
    t.Field("otherText", &SaveWarning::otherText);
    t.Field("backing", &SaveWarning::backing).Required();
    t.Field("label", &SaveWarning::label).Required();
}

}  // namespace tw
