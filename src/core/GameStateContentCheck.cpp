// --check-content: the boot scene of a game exists and holds the game state, which every later scene
// relies on and no later scene brings along. A content folder without chapters (one that only shows
// art) needs neither.
#include "core/GameManager.h"
#include "engine/core/ContentChecks.h"
#include "scenes/SceneFlow.h"

namespace tw {

namespace {

bool HoldsChapters(const SceneIndex& index) {
    for (const auto& [scene, entry] : index.entries()) {
        if (SceneFlow::IsChapter(scene)) {
            return true;
        }
    }
    return false;
}

void CheckBootInIndex(Resources& resources, std::vector<ContentProblem>& problems) {
    SceneIndex index;
    try {
        index.Load(resources);
    } catch (const ContentError&) {
        return;  // the index's own problems are reported where it is read
    }
    if (HoldsChapters(index) && index.Find(SceneFlow::kBootScene) == nullptr) {
        problems.push_back(
            {"scenes/index.json", "", "", "there is no boot scene (index 0); the game starts there"});
    }
}

void CheckBootScene(World& world, const std::string& sceneFile, std::vector<ContentProblem>& problems) {
    const SceneEntry* boot = world.sceneIndex().Find(SceneFlow::kBootScene);
    if (boot != nullptr && HoldsChapters(world.sceneIndex()) && sceneFile == "scenes/" + boot->file &&
        world.FindObjectOfType<GameManager>(true) == nullptr) {
        problems.push_back(
            {sceneFile, "", "",
             "the boot scene holds no GameManager; every later scene relies on the game state it "
             "makes"});
    }
}

}  // namespace

TW_REGISTER_CONTENT_CHECK(GameState, {"the game state in the boot scene", CheckBootInIndex, CheckBootScene});

}  // namespace tw
