// --check-content: every dialogue of every scene has a script in both languages, and no script holds
// a speaker tag the game does not know.
#include "dialogue/DialogueList.h"
#include "dialogue/DialogueScript.h"
#include "dialogue/SpeakerList.h"
#include "engine/core/ContentChecks.h"

namespace tw {

namespace {

// Each language is reported by itself, so a unit with neither script gives two problems, each
// under its own field: DialogueList.dialogueUnits[2].textAssetJPN is the Japanese script of the
// third unit.
void CheckSceneDialogues(World& world, const std::string& sceneFile, std::vector<ContentProblem>& problems) {
    for (DialogueList* list : world.FindObjectsOfType<DialogueList>(true)) {
        const std::string path = list->gameObject()->Path();
        for (size_t i = 0; i < list->dialogueUnits.size(); ++i) {
            const DialogueUnit& unit = list->dialogueUnits[i];
            const std::string field = "DialogueList.dialogueUnits[" + std::to_string(i) + "]";
            if (!unit.textAssetENG) {
                problems.push_back(
                    {sceneFile, path, field + ".textAssetENG", "the dialogue has no English script"});
            }
            if (!unit.textAssetJPN) {
                problems.push_back(
                    {sceneFile, path, field + ".textAssetJPN", "the dialogue has no Japanese script"});
            }
            // A script that is there is checked even when the other language's is missing. A null
            // one was reported just above and has no text to check.
            for (const auto& asset : {unit.textAssetENG, unit.textAssetJPN}) {
                if (asset) {
                    auto found = CheckDialogueScript(asset->text, kSpeakerTags, sceneFile + " " + field);
                    problems.insert(problems.end(), found.begin(), found.end());
                }
            }
        }
    }
}

}  // namespace

// The check needs a World, so it takes the last place; the middle one, for checks that work on
// Resources, stays empty.
TW_REGISTER_CONTENT_CHECK(Dialogues, {"dialogues in both languages", nullptr, CheckSceneDialogues});

}  // namespace tw
