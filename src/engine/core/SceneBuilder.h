// Turns scene-file object descriptions into objects: expands prefabs with their overrides, creates
// the objects and components, then sets every field (so references can point anywhere in the new
// objects). Reports every problem with file, object path and field. Runs no lifecycle hook.
//
// Object: {"name", "tag", "active", "position": [x, y(, z)], "rotation", "scale": [sx, sy],
//          "components": [{"type": "T", "enabled": true, field: value, ...}], "children": [...]}
// Prefab: {"prefab": "ui/InGameUI", <root keys to replace>, "components": {"T": {fields}},
//          "addComponents": [...], "addChildren": [...], "overrides": {"Child/Path": {same keys}}}
// with the prefab itself in content/prefabs/<name>.json as {"root": {object}}.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/Node.h"

namespace tw {

class World;
class GameObject;
class Component;
class Resources;

struct BuiltObjects {
    std::vector<GameObject*> roots;
    // Every created component, in file order.
    std::vector<Component*> components;
};

// Returns the description with every prefab include replaced by the prefab's expanded contents.
Node ExpandPrefabs(const Node& description, Resources& resources, const std::string& file,
                   std::vector<ContentProblem>& problems, int depth = 0);

// Builds `objects` (an array of descriptions) under `parent`. On any problem, removes what it made
// and throws ContentError listing all of them.
BuiltObjects BuildObjects(World& world, const std::shared_ptr<const Node>& objects, const std::string& file,
                          GameObject* parent);

}  // namespace tw
