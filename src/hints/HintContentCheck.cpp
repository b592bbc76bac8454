// --check-content: every hint a player can ask for points at something and says, in both
// languages, what to do.
#include "engine/core/ContentChecks.h"
#include "hints/HintList.h"

namespace tw {

namespace {

// Appends every gap it finds instead of stopping at the first, so one hint can add several
// problems, each with the scene file, object path and field.
void CheckSceneHints(World& world, const std::string& sceneFile, std::vector<ContentProblem>& problems) {
    for (HintList* list : world.FindObjectsOfType<HintList>(true)) {
        const std::string path = list->gameObject()->Path();
        for (size_t i = 0; i < list->hintUnits.size(); ++i) {
            const HintUnit& unit = list->hintUnits[i];
            // An intermission hides the hint button, so it needs neither a target nor words.
            if (unit.intermission) {
                continue;
            }
            // The index counts from zero and includes intermissions: the third unit is reported as
            // HintList.hintUnits[2].
            const std::string field = "HintList.hintUnits[" + std::to_string(i) + "]";
            if (unit.targetPos == nullptr) {
                problems.push_back({sceneFile, path, field + ".targetPos", "the hint points at nothing"});
            }
            if (unit.barText_ENG.empty()) {
                problems.push_back(
                    {sceneFile, path, field + ".barText_ENG", "the hint says nothing in English"});
            }
            if (unit.barText_JPN.empty()) {
                problems.push_back(
                    {sceneFile, path, field + ".barText_JPN", "the hint says nothing in Japanese"});
            }
            // At run time ShowHint treats such a hint as a plain finger hint, so nothing there
            // reports the missing item.
            if (unit.hasItem && !unit.item) {
                problems.push_back({sceneFile, path, field + ".item", "an item hint names no item"});
            }
        }
    }
}

}  // namespace

TW_REGISTER_CONTENT_CHECK(Hints,
                          {"hints with a target and words in both languages", nullptr, CheckSceneHints});

}  // namespace tw
