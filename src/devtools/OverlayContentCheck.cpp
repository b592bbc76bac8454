// --check-content: the developer overlay's own text tables have the same lines in both languages,
// and every line the overlay's labels and code ask for is one of them.
#include <algorithm>
#include <functional>

#include "core/SystemSettingsManager.h"
#include "devtools/DevOverlay.h"
#include "engine/core/ContentChecks.h"

namespace tw {

namespace {

constexpr const char* kTableENG = "text/dev.en.txt";
constexpr const char* kTableJPN = "text/dev.ja.txt";
// The highest line the overlay's code asks for (DevOverlay::Line).
constexpr int kHighestCodeLine = DevOverlay::kStoryDialogueOn;

// Works in two stages: both tables are read first, because the line count taken from them is what
// the code's highest line and the prefab's labels are then measured against. A table or prefab
// that cannot be read ends the check there, with the problems the reader reported passed on.
void CheckOverlayTexts(Resources& resources, std::vector<ContentProblem>& problems) {
    size_t lines[2] = {0, 0};
    const char* tables[2] = {kTableENG, kTableJPN};
    for (int i = 0; i < 2; ++i) {
        try {
            lines[i] = SystemSettingsManager::SplitLines(resources.ReadText(tables[i])).size();
        } catch (const ContentError& e) {
            problems.insert(problems.end(), e.problems().begin(), e.problems().end());
            return;
        }
    }
    if (lines[0] != lines[1]) {
        problems.push_back({kTableJPN, "", "",
                            "has " + std::to_string(lines[1]) + " lines where " + kTableENG + " has " +
                                std::to_string(lines[0])});
    }
    const size_t count = std::min(lines[0], lines[1]);
    if (size_t(kHighestCodeLine) >= count) {
        problems.push_back({kTableENG, "", "",
                            "the overlay asks for line " + std::to_string(kHighestCodeLine) +
                                " and the tables have " + std::to_string(count)});
    }
    const std::string prefab = std::string("prefabs/") + DevOverlay::kPrefab + ".json";
    Node doc;
    try {
        doc = resources.ReadNode(prefab);
    } catch (const ContentError& e) {
        problems.insert(problems.end(), e.problems().begin(), e.problems().end());
        return;
    }
    // Labels can sit at any depth of the prefab, so the scan calls itself on each child, which is
    // why the lambda is held in a std::function. The kind of a value is tested before AsString or
    // AsNumber reads it.
    std::function<void(const Node&)> scan = [&](const Node& node) {
        if (node.IsObject()) {
            const Node* type = node.Find("type");
            const Node* id = node.Find("textID");
            if (type && type->IsString() && type->AsString() == "DevLabel" && id && id->IsInteger() &&
                id->AsNumber() >= 0 && size_t(id->AsNumber()) >= count) {
                problems.push_back({prefab, "", "DevLabel.textID",
                                    "line " + std::to_string(int(id->AsNumber())) +
                                        " is outside the tables (" + std::to_string(count) + " lines)"});
            }
        }
        for (size_t i = 0; i < node.Size(); ++i) {
            scan(node.At(i));
        }
    };
    scan(doc);
}

}  // namespace

TW_REGISTER_CONTENT_CHECK(OverlayTexts, {"developer overlay text tables", CheckOverlayTexts, nullptr});

}  // namespace tw
