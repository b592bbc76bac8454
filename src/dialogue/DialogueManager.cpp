/*
 * Decides which dialogue is on screen and fills the panel's lines from its script. A request
 * either goes straight to Show or joins waiting_, depending on cursorActive, which stays true from
 * the opening of a dialogue of several lines until its last line is shown. Taps then step through
 * the lines; the last one starts two sequences side by side, the base class's close and the
 * checkpoint's recording. When the close is done it calls Closed, which opens the next waiting
 * dialogue.
 */
#include "dialogue/DialogueManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/SystemSettingsManager.h"
#include "dialogue/DialogueScript.h"
#include "engine/ui/Text.h"
#include "hints/HintManager.h"
#include "ui/CanvasManager.h"

namespace tw {

// The list is looked up first and its absence is an error, because the other methods use dList
// without testing it.
void DialogueManager::Awake() {
    dList = GetComponent<DialogueList>();
    if (dList == nullptr) {
        throw ContentError(ContentProblem{"", gameObject()->Path(), "DialogueManager",
                                          "the object needs a DialogueList beside its DialogueManager"});
    }
    DialogueManager_Base::Awake();
}

// The listeners hold a bare this pointer, so their numbers are kept for OnDisable to remove them;
// one left behind could call a destroyed presenter.
void DialogueManager::OnEnable() {
    engListener_ = SystemSettingsManager::OnENG.Add([this] { ENG(); });
    jpnListener_ = SystemSettingsManager::OnJPN.Add([this] { JPN(); });
}

void DialogueManager::OnDisable() {
    SystemSettingsManager::OnENG.Remove(engListener_);
    SystemSettingsManager::OnJPN.Remove(jpnListener_);
}

void DialogueManager::ENG() {
    english = true;
    japanese = false;
}

void DialogueManager::JPN() {
    english = false;
    japanese = true;
}

void DialogueManager::DisplayDialogue(int dialogueID) {
    if (dialogueID < 0 || static_cast<size_t>(dialogueID) >= dList->dialogueUnits.size()) {
        throw ContentError(ContentProblem{"", gameObject()->Path(), "DialogueList.dialogueUnits",
                                          "dialogue " + std::to_string(dialogueID) +
                                              " was asked for; the list has " +
                                              std::to_string(dList->dialogueUnits.size())});
    }
    if (cursorActive) {
        // With dialogue 3 being read and 5 waiting, asking for 3 or 5 adds nothing, while 7 goes
        // in behind 5.
        if (dialogueID != dialogueListID &&
            std::find(waiting_.begin(), waiting_.end(), dialogueID) == waiting_.end()) {
            waiting_.push_back(dialogueID);
        }
        return;
    }
    Show(dialogueID, true);
}

// An unknown number gives false here, where DisplayDialogue throws. A story dialogue already on
// its last line no longer has cursorActive set, so it can be replaced; story dialogues still
// waiting stay in the queue and open after the preview closes.
bool DialogueManager::PreviewDialogue(int dialogueID) {
    if (dialogueID < 0 || static_cast<size_t>(dialogueID) >= dList->dialogueUnits.size() ||
        (cursorActive && recordCheckpoint_)) {
        return false;
    }
    Show(dialogueID, false);
    return true;
}

// Opens one dialogue per close; the rest wait for that one's own close. Waiting dialogues come
// from DisplayDialogue, so they record their checkpoints.
void DialogueManager::Closed() {
    if (waiting_.empty()) {
        return;
    }
    int next = waiting_.front();
    waiting_.erase(waiting_.begin());
    Show(next, true);
}

void DialogueManager::Show(int dialogueID, bool recordCheckpoint) {
    // An earlier dialogue may still be closing; its close would hide this one half-way.
    StopClosing();
    canvasS->DialogueOpen();
    dialogueListID = dialogueID;
    recordCheckpoint_ = recordCheckpoint;
    japanese = GameManager::instance->IsJapanese();
    english = !japanese;

    const DialogueUnit& unit = dList->dialogueUnits[static_cast<size_t>(dialogueID)];
    const Asset<TextAsset>& script = japanese ? unit.textAssetJPN : unit.textAssetENG;
    // Without a script in this language the other one is better than an empty panel.
    const Asset<TextAsset>& shown =
        script != nullptr ? script : (japanese ? unit.textAssetENG : unit.textAssetJPN);
    if (shown != nullptr) {
        std::vector<ScriptLine> lines = ParseDialogueScript(shown->text, speakerIdentifiers);
        // The three lists run in parallel, one entry per line, because ShowLine reads them all
        // with the same index.
        dialogueLines.clear();
        faceImages.clear();
        talkerNames.clear();
        for (ScriptLine& line : lines) {
            dialogueLines.push_back(std::move(line.text));
            // A line without a known speaker still gets its entries, a null face and an empty
            // name, which ShowLine takes as the sign to hide the picture and the name plate.
            if (line.speaker >= 0 && speakerListS != nullptr &&
                static_cast<size_t>(line.speaker) < speakerListS->speakers.size()) {
                const Speaker& speaker = speakerListS->speakers[static_cast<size_t>(line.speaker)];
                faceImages.push_back(speaker.speakerFace);
                talkerNames.push_back(japanese ? speaker.speakerName_JPN : speaker.speakerName_ENG);
            } else {
                faceImages.push_back(nullptr);
                talkerNames.emplace_back();
            }
        }
    }
    // ShowLine reads entry 0 without testing, so a script that parses to no lines is given one
    // blank line.
    if (dialogueLines.empty()) {
        dialogueLines.emplace_back();
        faceImages.push_back(nullptr);
        talkerNames.emplace_back();
    }

    currentLine = 0;
    ShowLine(true);
    ActivatePanel();
    // A single line is already the last one: it gets no cursor and no tap, and starts closing at
    // once.
    if (dialogueLines.size() > 1) {
        ActivateCursor();
    } else {
        Deactivate();
        StartSaveCheckPoint();
    }
}

void DialogueManager::ContinueDialogue() {
    const int n = static_cast<int>(dialogueLines.size());
    if (currentLine >= n - 2 && cursorActive) {
        AdvanceLine();
        dialogueText->SetText(dialogueLines[static_cast<size_t>(currentLine)]);
        Deactivate();
        StartSaveCheckPoint();
    }
    // Ends the tap that has just shown the last line, and makes later taps do nothing.
    if (currentLine > n - 3) {
        return;
    }
    AdvanceLine();
    dialogueText->SetText(dialogueLines[static_cast<size_t>(currentLine)]);
}

// SelectCheckpoint counts as having none to save. StopClosing does not stop this sequence, so a
// replaced dialogue's pending checkpoint is not cancelled by it.
void DialogueManager::StartSaveCheckPoint() {
    CheckPoints checkpoint = dList->dialogueUnits[static_cast<size_t>(dialogueListID)].checkpointToSave;
    if (recordCheckpoint_ && checkpoint != CheckPoints::SelectCheckpoint) {
        StartSequence("SaveCheckPoint", SaveCheckPoint(checkpoint));
    }
}

// The checkpoint is taken when the dialogue ends, so a dialogue started during the wait cannot
// put its own checkpoint in place of this one.
Task DialogueManager::SaveCheckPoint(CheckPoints checkpoint) {
    co_await WaitRealSeconds(kCloseDelaySeconds);
    if (!GameManager::instance->RecordCheckPoint(checkpoint)) {
        co_return;
    }
    // Awake looks up hintManagerS only when hints are not hidden, so the pointer must not be used
    // otherwise.
    if (!canvasS->hideHint) {
        hintManagerS->UpdateHintID();
    }
}

TW_REGISTER_COMPONENT(DialogueManager) {
    // The speaker list and the fonts are registered by the base class; this adds the operations.
    t.Base<DialogueManager_Base>();
    t.Op("DisplayDialogue", &DialogueManager::DisplayDialogue);
    t.Op("PreviewDialogue", &DialogueManager::PreviewDialogue);
    t.Op("ContinueDialogue", &DialogueManager::ContinueDialogue);
    t.Op("ENG", &DialogueManager::ENG);
    t.Op("JPN", &DialogueManager::JPN);
}

}  // namespace tw
