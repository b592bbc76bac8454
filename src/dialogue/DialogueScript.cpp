/*
 * Turns a dialogue script into lines with a speaker position, and reports what is wrong with a
 * script. The check runs the parser itself and cuts the raw text with the same splitter, so it
 * judges the text a player would see. The parser accepts faulty input without complaint; the check
 * returns its findings instead of throwing them.
 */
#include "dialogue/DialogueScript.h"

namespace tw {

namespace {

// The pieces are views into `script` and must not outlive its text. There is always at least one:
// an empty script gives one empty piece.
std::vector<std::string_view> SplitLines(std::string_view script) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        size_t end = script.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(script.substr(start));
            return lines;
        }
        lines.push_back(script.substr(start, end - start));
        start = end + 1;
    }
}

// The search resumes at the cut, not at the start of the line. `tag` must not be empty: an empty
// one would match without shortening the line, and the loop would never end.
bool RemoveAll(std::string& line, std::string_view tag) {
    bool found = false;
    for (size_t at = line.find(tag); at != std::string::npos; at = line.find(tag, at)) {
        line.erase(at, tag.size());
        found = true;
    }
    return found;
}

// Decodes each sequence to its code point: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9, which
// passes the two-byte minimum of 0x80, while C0 80 gives 0 and fails.
bool IsUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= s.size()) {
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode's range are not text.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace

std::vector<ScriptLine> ParseDialogueScript(std::string_view script, std::span<const char* const> tags) {
    std::vector<ScriptLine> lines;
    for (std::string_view piece : SplitLines(script)) {
        ScriptLine line{std::string(piece), -1};
        for (size_t position = 0; position < tags.size(); ++position) {
            if (RemoveAll(line.text, tags[position])) {
                line.speaker = static_cast<int>(position);
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<ContentProblem> CheckDialogueScript(std::string_view script, std::span<const char* const> tags,
                                                const std::string& file) {
    std::vector<ContentProblem> problems;
    std::vector<ScriptLine> lines = ParseDialogueScript(script, tags);
    std::vector<std::string_view> raw = SplitLines(script);
    // Both lists come from the same split, so index i is the same line in each.
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string place = "line " + std::to_string(i + 1);
        if (!IsUtf8(raw[i])) {
            problems.push_back({file, "", place, "the line is not UTF-8 text"});
            continue;
        }
        // A line of nothing but tags counts as empty too, as does one holding just a carriage
        // return.
        if (lines[i].text.find_first_not_of(" \t\r") == std::string::npos) {
            problems.push_back({file, "", place,
                                "the line is empty; it would be shown as an empty panel (a line feed at the "
                                "end of the file makes an empty last line)"});
            continue;
        }
        size_t open = lines[i].text.find("[Speaker");
        // Known tags are gone by now, so this one is unknown. One is reported per line; without a
        // closing bracket the rest of the line is quoted.
        if (open != std::string::npos) {
            size_t close = lines[i].text.find(']', open);
            std::string tag =
                lines[i].text.substr(open, close == std::string::npos ? std::string::npos : close - open + 1);
            problems.push_back(
                {file, "", place, "\"" + tag + "\" is not a speaker tag; it would be shown as text"});
        }
    }
    return problems;
}

}  // namespace tw
