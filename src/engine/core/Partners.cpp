/*
 * Builds the problem record from the active scene's file, the asker's path and its registered type
 * name, leaving the file or type empty when unknown.
 */
#include "engine/core/Partners.h"

#include "engine/core/World.h"

namespace tw {

ContentProblem PartnerProblem(const Component& asker, const std::string& message) {
    World& world = asker.world();
    const SceneEntry* scene = world.sceneIndex().Find(world.activeSceneIndex());
    return ContentProblem{scene != nullptr ? "scenes/" + scene->file : std::string(),
                          asker.gameObject()->Path(),
                          asker.type() != nullptr ? asker.type()->name : std::string(), message};
}

}  // namespace tw
