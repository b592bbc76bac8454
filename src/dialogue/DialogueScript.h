// The dialogue script format: plain text, one line per line feed (a final line feed gives a last,
// empty line; carriage returns stay), speaker tags anywhere in a line. A tag is removed wherever it
// occurs and picks the line's speaker; with tags of two speakers, the later one in table order wins.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentError.h"

namespace tw {

struct ScriptLine {
    // The line with every speaker tag removed.
    std::string text;
    // Position in the speaker table, or -1 for a line without a tag.
    int speaker = -1;
};

// Splits `script` into lines at every line feed and resolves the tags in `tags` (table order).
std::vector<ScriptLine> ParseDialogueScript(std::string_view script, std::span<const char* const> tags);

// What an author most likely got wrong in a script, each with `file` and the line number: text
// that is not UTF-8, a "[Speaker...]" that is not one of `tags` (shown to the player as is), and a
// line with no words (an empty panel, most often from a line feed ending the file).
std::vector<ContentProblem> CheckDialogueScript(std::string_view script, std::span<const char* const> tags,
                                                const std::string& file);

}  // namespace tw
