// Checks of authored content beyond what loading a scene already proves, run by --check-content.
// Game subsystems register their own (dialogues in both languages, item names in the catalogue,
// text identifiers inside the tables) with TW_REGISTER_CONTENT_CHECK.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ContentError.h"

namespace tw {

class World;
class Resources;
class GameObject;

struct ContentCheck {
    std::string name;
    // Once for the whole content folder.
    std::function<void(Resources& resources, std::vector<ContentProblem>& problems)> content;
    // Once per scene, with the scene's objects built (no lifecycle hook has run) in `world`.
    std::function<void(World& world, const std::string& sceneFile, std::vector<ContentProblem>& problems)>
        scene;
};

void RegisterContentCheck(ContentCheck check);
const std::vector<ContentCheck>& ContentChecks();

// Loads every scene of the index and every prefab, runs every registered check, and returns the
// problems found (none when the content is sound). `summary` says what was checked.
std::vector<ContentProblem> CheckAllContent(const std::string& contentDir, std::string& summary);

// Every file under the content folder whose name ends in one of `extensions` (".svg"), as content
// paths, sorted.
std::vector<std::string> ContentFilesEndingIn(Resources& resources,
                                              const std::vector<std::string>& extensions);

// One scene file as --check-content checks it: built without running any hook (and removed again),
// then, when it builds, every registered scene check. For reloading a scene changed on disk.
struct SceneFileCheck {
    // What keeps the scene from loading at all (a syntax error, an unknown field, a missing file).
    std::vector<ContentProblem> build;
    // What the registered checks find in the built scene.
    std::vector<ContentProblem> checks;
};
SceneFileCheck CheckSceneFile(World& world, const std::string& sceneFile);

#define TW_REGISTER_CONTENT_CHECK(Name, ...)                        \
    static const bool twContentCheck_##Name = [] {                  \
        ::tw::RegisterContentCheck(::tw::ContentCheck __VA_ARGS__); \
        return true;                                                \
    }()

}  // namespace tw
