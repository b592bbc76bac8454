/*
 * Checks content by building it in a World without running its hooks and collecting what goes
 * wrong. CheckAllContent builds every indexed scene, then each prefab that no other prefab
 * includes, and last runs the checks that look at the resources directly. Scenes and prefabs share
 * one World and go through CheckObjects, which removes what it built before the next file. A
 * ContentError is turned into list entries, so one bad file does not keep the others from being
 * checked.
 */
#include "engine/core/ContentChecks.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/SceneBuilder.h"
#include "engine/core/World.h"

namespace tw {

namespace {
// The list is made on first use, so a check may register during static initialization, whatever
// order the source files are initialized in.
std::vector<ContentCheck>& Registry() {
    static std::vector<ContentCheck> checks;
    return checks;
}

// Prefab names included anywhere in `node`.
void CollectIncludes(const Node& node, std::set<std::string>& out) {
    if (node.IsObject()) {
        if (const Node* prefab = node.Find("prefab"); prefab && prefab->IsString()) {
            out.insert(prefab->AsString());
        }
    }
    // The search goes on below a node that names a prefab, so includes nested inside it are found
    // as well.
    for (size_t i = 0; i < node.Size(); ++i) {
        CollectIncludes(node.At(i), out);
    }
}

void Collect(std::vector<ContentProblem>& into, const ContentError& e) {
    into.insert(into.end(), e.problems().begin(), e.problems().end());
}

// Builds the objects of `objects` without running any hook, lets the checks look, removes them.
// What keeps them from building goes to `build`, what the checks find to `checks`.
void CheckObjects(World& world, const Node& objects, const std::string& file, bool runSceneChecks,
                  std::vector<ContentProblem>& build, std::vector<ContentProblem>& checks) {
    // A failed build throws before the checks start, so they see only scenes that were built
    // completely.
    try {
        BuiltObjects built = BuildObjects(world, std::make_shared<const Node>(objects), file, nullptr);
        if (runSceneChecks) {
            for (const ContentCheck& check : Registry()) {
                if (check.scene) {
                    check.scene(world, file, checks);
                }
            }
        }
        // The same World serves the next file, whose scene checks would otherwise also see these
        // objects.
        for (GameObject* root : built.roots) {
            world.RemoveUnstarted(root);
        }
    } catch (const ContentError& e) {
        Collect(build, e);
    }
}
}  // namespace

void RegisterContentCheck(ContentCheck check) {
    Registry().push_back(std::move(check));
}
const std::vector<ContentCheck>& ContentChecks() {
    return Registry();
}

std::vector<std::string> ContentFilesEndingIn(Resources& resources,
                                              const std::vector<std::string>& extensions) {
    std::vector<std::string> out = resources.ListFiles("");
    std::erase_if(out, [&](const std::string& name) {
        return std::none_of(extensions.begin(), extensions.end(), [&](const std::string& x) {
            // The name must be longer than the extension: "a.ogg" matches ".ogg" by its last 4
            // characters, while a file named just ".ogg" does not. Case counts, so "a.OGG" is left
            // out.
            return name.size() > x.size() && name.compare(name.size() - x.size(), x.size(), x) == 0;
        });
    });
    return out;
}

// Problems that kept the scene from being read or built go to `build`, findings of the registered
// scene checks to `checks`. An entry in `build` therefore means that the scene checks may not have
// run.
SceneFileCheck CheckSceneFile(World& world, const std::string& sceneFile) {
    SceneFileCheck result;
    try {
        Node doc = world.resources().ReadNode(sceneFile);
        const Node* objects = doc.IsObject() ? doc.Find("objects") : nullptr;
        if (objects == nullptr) {
            result.build.push_back(
                {sceneFile, "", "objects", "a scene file holds its objects under \"objects\""});
            return result;
        }
        CheckObjects(world, *objects, sceneFile, true, result.build, result.checks);
    } catch (const ContentError& e) {
        Collect(result.build, e);
    }
    return result;
}

std::vector<ContentProblem> CheckAllContent(const std::string& contentDir, std::string& summary) {
    std::vector<ContentProblem> problems;
    std::unique_ptr<World> world;
    try {
        world = std::make_unique<World>(WorldConfig{contentDir, 1});
    } catch (const ContentError& e) {
        Collect(problems, e);
        // Nothing can be checked without a World, so this path returns early and leaves `summary`
        // as the caller passed it.
        return problems;
    }
    int scenes = 0;
    for (const auto& [index, entry] : world->sceneIndex().entries()) {
        const std::string file = "scenes/" + entry.file;
        // Counted before the check, so the summary includes scenes that fail.
        ++scenes;
        SceneFileCheck found = CheckSceneFile(*world, file);
        problems.insert(problems.end(), found.build.begin(), found.build.end());
        problems.insert(problems.end(), found.checks.begin(), found.checks.end());
    }
    int prefabs = 0;
    std::error_code ec;
    const std::filesystem::path prefabDir = std::filesystem::path(contentDir) / "prefabs";
    // Content without a prefab folder is accepted: the test is then false, no problem is added and
    // the count stays 0.
    if (std::filesystem::is_directory(prefabDir, ec)) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(prefabDir, ec)) {
            if (e.is_regular_file() && e.path().extension() == ".json") {
                // The name is the path below the prefab folder without its extension, so
                // "prefabs/bat.json" gives "bat", the form in which an include names it.
                std::string rel =
                    std::filesystem::relative(e.path(), prefabDir).replace_extension("").string();
                names.push_back(rel);
            }
        }
        // Directory iteration has no fixed order; sorting keeps the order of the reported problems
        // the same from run to run.
        std::sort(names.begin(), names.end());
        // A part of another prefab may refer to objects of the whole; it is checked where it is used.
        std::set<std::string> parts;
        // Every prefab is read before the first is built, because one late in the order may
        // include an early one: if "body" includes "arm", "arm" must already be in `parts` when
        // the next loop reaches it.
        for (const std::string& name : names) {
            try {
                CollectIncludes(world->resources().ReadNode("prefabs/" + name + ".json"), parts);
            } catch (const ContentError& e) {
                Collect(problems, e);
            }
        }
        for (const std::string& name : names) {
            if (parts.count(name)) {
                continue;
            }
            ++prefabs;
            // The prefab is built the way a scene would include it, from a list with the single
            // entry {"prefab": name}. Scene checks are switched off, as a lone prefab is not a
            // whole scene, and both kinds of problem go into the same list.
            Node include = Node::MakeObject();
            include.Set("prefab", Node::MakeString(name));
            Node list = Node::MakeArray();
            list.Append(include);
            CheckObjects(*world, list, "prefabs/" + name + ".json", false, problems, problems);
        }
    }
    // These run once for the whole content, after the scenes and prefabs, and work on the
    // resources instead of built objects.
    for (const ContentCheck& check : Registry()) {
        if (check.content) {
            check.content(world->resources(), problems);
        }
    }
    // The prefab count covers those built on their own, not the parts passed over: 10 files of
    // which 3 are parts give 7. The last number counts every registered check, whichever of the
    // two functions it has.
    summary = std::to_string(scenes) + " scenes, " + std::to_string(prefabs) + " prefabs, " +
              std::to_string(Registry().size()) + " content checks";
    return problems;
}

}  // namespace tw
