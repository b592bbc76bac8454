/*
 * Lets a developer step through the dialogues of the running scene and read both languages side by
 * side. Step and PlayDialogue act on dialogueID, while Update compares the scene, dialogue, line
 * and language with what was last shown and rewrites the texts when one differs. The scene's
 * DialogueManager is looked up again for every use, so no pointer to it is kept across a scene
 * change.
 */
#include "devtools/DevDialogueTester.h"

#include "core/GameManager.h"
#include "core/SystemSettingsManager.h"
#include "devtools/DevOverlay.h"
#include "dialogue/DialogueManager.h"
#include "dialogue/DialogueScript.h"
#include "dialogue/SpeakerList.h"
#include "engine/ui/Text.h"

namespace tw {

namespace {

// Every line of `script` as "Speaker: text", the line `marked` (0-based, -1 none) with an arrow.
std::string Column(const Asset<TextAsset>& script, const Asset<SpeakerList>& speakers, bool japanese,
                   int marked) {
    // A dialogue without a script in this language shows a dash instead of an empty column.
    if (script == nullptr) {
        return "-";
    }
    std::string out;
    std::vector<ScriptLine> lines = ParseDialogueScript(script->text, kSpeakerTags);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.empty() && i + 1 == lines.size()) {
            break;  // the empty entry after a final line feed
        }
        std::string speaker;
        // The speaker number comes from the script, so it is checked against the list; a line
        // whose speaker is not in range is shown without a name.
        if (speakers != nullptr && lines[i].speaker >= 0 &&
            size_t(lines[i].speaker) < speakers->speakers.size()) {
            const Speaker& s = speakers->speakers[size_t(lines[i].speaker)];
            speaker = (japanese ? s.speakerName_JPN : s.speakerName_ENG) + (japanese ? "：" : ": ");
        }
        out += (int(i) == marked ? "\u25B6 " : "") + speaker + lines[i].text + "\n";
    }
    return out;
}

}  // namespace

DialogueManager* DevDialogueTester::Presenter() const {
    GameObject* object = FindWithTag("DialogueManager");
    return object != nullptr ? object->GetComponent<DialogueManager>() : nullptr;
}

void DevDialogueTester::Step(int by) {
    DialogueManager* presenter = Presenter();
    if (presenter == nullptr || presenter->dList == nullptr || presenter->dList->dialogueUnits.empty()) {
        return;
    }
    const int count = int(presenter->dList->dialogueUnits.size());
    // Wraps at both ends. In C++ the remainder of a negative number is negative, hence the added
    // count: with 5 dialogues, stepping by -1 from 0 gives -1, then 4.
    dialogueID = ((dialogueID + by) % count + count) % count;
    // While a dialogue is on screen, stepping plays the new one at once; otherwise it just changes
    // the selection.
    if (GameManager::instance != nullptr && GameManager::instance->dialogueActive) {
        PlayDialogue();
    }
}

void DevDialogueTester::PreviousDialogue() {
    Step(-1);
}

void DevDialogueTester::NextDialogue() {
    Step(1);
}

void DevDialogueTester::PlayDialogue() {
    DialogueManager* presenter = Presenter();
    if (presenter != nullptr && presenter->dList != nullptr && dialogueID >= 0 &&
        size_t(dialogueID) < presenter->dList->dialogueUnits.size()) {
        // PreviewDialogue can refuse by returning false, and the overlay's status line then tells
        // the developer why nothing started.
        if (!presenter->PreviewDialogue(dialogueID) && DevOverlay::instance != nullptr) {
            DevOverlay::instance->SetStatus(DevOverlay::instance->Word(DevOverlay::kStoryDialogueOn));
        }
    }
}

void DevDialogueTester::Update() {
    const DevOverlay* overlay = DevOverlay::instance;
    DialogueManager* presenter = Presenter();
    const int scene = world().activeSceneIndex();
    // Dialogue numbers belong to one scene's list, so a new scene starts again at the first.
    if (scene != shownScene_) {
        dialogueID = 0;
    }
    // The line counts as playing only if the active dialogue is the selected one; otherwise -1
    // leaves every line unmarked.
    const bool playing = presenter != nullptr && GameManager::instance != nullptr &&
                         GameManager::instance->dialogueActive && presenter->dialogueListID == dialogueID;
    const int line = playing ? presenter->currentLine : -1;
    const bool japanese = overlay != nullptr && overlay->japanese();
    // Runs every frame, so the scripts are not parsed again unless something shown has changed.
    // shownScene_ is still the old value here, which is how a scene change gets through.
    if (overlay == nullptr || (scene == shownScene_ && dialogueID == shownDialogue_ && line == shownLine_ &&
                               japanese == shownJapanese_)) {
        return;
    }
    // Remembered before the branch for a scene without dialogues, so that its message too is
    // written once and not every frame.
    shownScene_ = scene;
    shownDialogue_ = dialogueID;
    shownLine_ = line;
    shownJapanese_ = japanese;
    if (presenter == nullptr || presenter->dList == nullptr || presenter->dList->dialogueUnits.empty()) {
        titleText->SetText(overlay->Word(DevOverlay::kNoDialogues));
        englishText->SetText("");
        japaneseText->SetText("");
        return;
    }
    const DialogueUnit& unit = presenter->dList->dialogueUnits[size_t(dialogueID)];
    // The title counts from 1: dialogueID 0 of 5 reads "1 / 5".
    std::string title = overlay->Word(DevOverlay::kDialogue) + " " + std::to_string(dialogueID + 1) + " / " +
                        std::to_string(presenter->dList->dialogueUnits.size());
    if (unit.checkpointToSave != CheckPoints::SelectCheckpoint) {
        title +=
            " \u00B7 " + overlay->Word(DevOverlay::kRecords) + " " + CheckPointName(unit.checkpointToSave);
    }
    titleText->SetText(title);
    englishText->SetText(Column(unit.textAssetENG, presenter->speakerListS, false, line));
    japaneseText->SetText(Column(unit.textAssetJPN, presenter->speakerListS, true, line));
}

TW_REGISTER_COMPONENT(DevDialogueTester) {
    t.Field("titleText", &DevDialogueTester::titleText);
    t.Field("englishText", &DevDialogueTester::englishText);
    t.Field("japaneseText", &DevDialogueTester::japaneseText);
    t.Op("PreviousDialogue", &DevDialogueTester::PreviousDialogue);
    t.Op("NextDialogue", &DevDialogueTester::NextDialogue);
    t.Op("PlayDialogue", &DevDialogueTester::PlayDialogue);
}

}  // namespace tw
