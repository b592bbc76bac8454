// --check-content: pictures under art/ that no file the game reads refers to (scenes, prefabs,
// animations, the item catalogue, the speakers, settings). They cost nothing at run time, so each is
// a warning for the reviewer: a picture drawn and then forgotten, or a reference spelt wrong
// somewhere (which the scene load reports as a missing file). The art generator's own sources and
// the authoring rigs beside the pictures do not count as references.
#include <set>

#include "engine/core/ContentChecks.h"
#include "engine/core/Resources.h"

namespace tw {

namespace {

bool IsPicture(const std::string& path) {
    auto endsWith = [&](const char* suffix) {
        const std::string s = suffix;
        return path.size() > s.size() && path.compare(path.size() - s.size(), s.size(), s) == 0;
    };
    return endsWith(".svg") || endsWith(".png");
}

void CollectStrings(const Node& node, std::set<std::string>& out) {
    if (node.IsString()) {
        out.insert(node.AsString());
    }
    for (size_t i = 0; i < node.Size(); ++i) {
        CollectStrings(node.At(i), out);
    }
}

void ReviewUnusedPictures(Resources& resources, std::vector<ContentProblem>& problems) {
    std::set<std::string> referenced;
    for (const std::string& file : resources.ListFiles("")) {
        const bool json = file.size() > 5 && file.compare(file.size() - 5, 5, ".json") == 0;
        if (!json || file.rfind("art/", 0) == 0) {
            continue;
        }
        try {
            CollectStrings(resources.ReadNode(file), referenced);
        } catch (const ContentError&) {
            // A file that does not parse is reported where it is loaded.
        }
    }
    for (const std::string& picture : resources.ListFiles("art")) {
        if (IsPicture(picture) && picture.find("/_source/") == std::string::npos &&
            !referenced.count(picture)) {
            ContentProblem problem{picture, "", "",
                                   "no scene, prefab, animation or data file refers to this picture"};
            problem.warning = true;
            problems.push_back(std::move(problem));
        }
    }
}

}  // namespace

TW_REGISTER_CONTENT_CHECK(UnusedPictureReview,
                          {"pictures something refers to", ReviewUnusedPictures, nullptr});

}  // namespace tw
