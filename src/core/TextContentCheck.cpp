// --check-content: the two interface text tables have the same lines, and every label's text
// identifier is a line of them.
#include <algorithm>

#include "core/TextLocalizer.h"
#include "engine/core/ContentChecks.h"

namespace tw {

namespace {

constexpr const char* kTableENG = "text/en.txt";
constexpr const char* kTableJPN = "text/ja.txt";

// Lines as the game splits them: at line feeds only.
size_t LineCount(const std::string& text) {
    // The extra 1 is the text after the last line feed, even when empty: "a\nb\n" counts 3, the
    // same number of entries SystemSettingsManager::SplitLines makes.
    return size_t(std::count(text.begin(), text.end(), '\n')) + 1;
}

// Returns 0 only when reading fails, since an empty file still counts as one line; callers can
// therefore use 0 as the failure mark. The reasons for the failure are appended to `problems`.
size_t TableLines(Resources& resources, const char* file, std::vector<ContentProblem>& problems) {
    try {
        return LineCount(resources.ReadText(file));
    } catch (const ContentError& e) {
        problems.insert(problems.end(), e.problems().begin(), e.problems().end());
        return 0;
    }
}

void CheckTables(Resources& resources, std::vector<ContentProblem>& problems) {
    size_t english = TableLines(resources, kTableENG, problems);
    size_t japanese = TableLines(resources, kTableJPN, problems);
    // A failed read has already added its own problem, so a count of 0 is not also reported as a
    // mismatch.
    if (english != 0 && japanese != 0 && english != japanese) {
        problems.push_back({kTableJPN, "", "",
                            "has " + std::to_string(japanese) + " lines where " + kTableENG + " has " +
                                std::to_string(english)});
    }
}

void CheckLabels(World& world, const std::string& sceneFile, std::vector<ContentProblem>& problems) {
    // Read failures are dropped here because CheckTables puts them in its own list.
    std::vector<ContentProblem> ignored;
    // The shorter table sets the limit, as a label needs its line in both languages. With 40 and
    // 38 lines, identifier 37 passes and 38 is reported.
    size_t lines = std::min(TableLines(world.resources(), kTableENG, ignored),
                            TableLines(world.resources(), kTableJPN, ignored));
    for (TextLocalizer* label : world.FindObjectsOfType<TextLocalizer>(true)) {
        if (label->textID < 0 || size_t(label->textID) >= lines) {
            problems.push_back({sceneFile, label->gameObject()->Path(), "TextLocalizer.textID",
                                "text identifier " + std::to_string(label->textID) +
                                    " is outside the tables (" + std::to_string(lines) + " lines)"});
        }
    }
}

}  // namespace

TW_REGISTER_CONTENT_CHECK(TextTables, {"interface text tables", CheckTables, CheckLabels});

}  // namespace tw
