/*
 * Reads the scene table once into a map keyed by index, checking each entry as it goes, and
 * answers lookups from that map. Load replaces what an earlier call stored; Find only reads.
 */
#include "engine/core/SceneIndex.h"

#include "engine/core/ContentError.h"
#include "engine/core/Resources.h"

namespace tw {

void SceneIndex::Load(Resources& resources) {
    const std::string file = "scenes/index.json";
    // Cleared before the file check, so a missing file leaves an empty table and no old entries.
    entries_.clear();
    if (!resources.Exists(file)) {
        return;
    }
    Node root = resources.ReadNode(file);
    const Node* scenes = root.IsObject() ? root.Find("scenes") : nullptr;
    if (scenes == nullptr || !scenes->IsArray()) {
        throw ContentError(ContentProblem{file, "", "scenes", "expected an array of scene entries"});
    }
    for (size_t i = 0; i < scenes->Size(); ++i) {
        const Node& e = scenes->At(i);
        std::string where = "scenes[" + std::to_string(i) + "]";
        const Node* index = e.IsObject() ? e.Find("index") : nullptr;
        const Node* sceneFile = e.IsObject() ? e.Find("file") : nullptr;
        // Requiring an integer here means the cast below drops no fraction. "name" is optional and
        // stays empty when absent.
        if (index == nullptr || !index->IsInteger() || sceneFile == nullptr || !sceneFile->IsString()) {
            throw ContentError(
                ContentProblem{file, "", where, "an entry needs an integer \"index\" and a \"file\""});
        }
        SceneEntry entry;
        entry.index = static_cast<int>(index->AsNumber());
        entry.file = sceneFile->AsString();
        if (const Node* name = e.Find("name"); name && name->IsString()) {
            entry.name = name->AsString();
        }
        // Without this check the later entry would silently replace the earlier one.
        if (entries_.count(entry.index)) {
            throw ContentError(
                ContentProblem{file, "", where, "index " + std::to_string(entry.index) + " appears twice"});
        }
        entries_[entry.index] = entry;
    }
}

// The pointer refers to the map's own entry, so it must not be kept across another Load.
const SceneEntry* SceneIndex::Find(int index) const {
    auto it = entries_.find(index);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace tw
