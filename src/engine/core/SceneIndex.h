// The scene index table: build index -> scene file, read from content/scenes/index.json:
//   {"scenes": [{"index": 0, "name": "Boot", "file": "boot.json"}, ...]}
// Scenes not built yet are simply absent.
#pragma once

#include <map>
#include <string>

namespace tw {

class Resources;

struct SceneEntry {
    int index = 0;
    std::string name;
    std::string file;  // relative to content/scenes/
};

class SceneIndex {
public:
    // Reads the table; throws ContentError naming the file and entry.
    void Load(Resources& resources);
    // The entry, or nullptr when the index is absent.
    const SceneEntry* Find(int index) const;
    const std::map<int, SceneEntry>& entries() const { return entries_; }

private:
    std::map<int, SceneEntry> entries_;
};

}  // namespace tw
