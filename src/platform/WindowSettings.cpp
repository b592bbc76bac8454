/*
 * Stores the window's placement as a small JSON object and reads it back member by member. Load
 * starts from the default placement and overwrites only the members that pass their checks, so one
 * bad value does not cost the others. Problems with the file as a whole end the load early, while
 * problems with a member are reported and passed over.
 */
#include "platform/WindowSettings.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/Node.h"
#include "platform/AtomicFile.h"

namespace tw {

namespace {

// Anything bigger is not a file this game wrote.
constexpr std::streamoff kMaxFileBytes = 4096;

}  // namespace

WindowSettings::WindowSettings(const std::string& folder) : path_(folder + "/" + kFileName) {}

std::optional<WindowPlacement> WindowSettings::Load(std::string* problems) const {
    auto report = [&](const std::string& what) {
        // Appends to whatever the caller's text already holds, with a line break only between
        // entries.
        if (problems != nullptr) {
            *problems += (problems->empty() ? "" : "\n") + path_ + ": " + what;
        }
    };
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Measures the file by seeking to its end, then returns to the start so that the read below
    // gets all of it.
    in.seekg(0, std::ios::end);
    const std::streamoff bytesOnDisk = in.tellg();
    in.seekg(0);
    if (bytesOnDisk > kMaxFileBytes) {
        report("the file is larger than a window's settings can be; the window opens at its default size");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Node root;
    try {
        root = Node::Parse(text.str(), path_);
    } catch (const ContentError& e) {
        report(std::string("cannot be read (") + e.what() + "); the window opens at its default size");
        return std::nullopt;
    }
    if (!root.IsObject()) {
        report("expected an object, found " + root.KindName() + "; the window opens at its default size");
        return std::nullopt;
    }
    WindowPlacement placement;
    bool any = false;
    auto side = [&](const char* member, int low, int& out) {
        const Node* v = root.Find(member);
        if (v == nullptr) {
            return;
        }
        // The range test also keeps the cast to int below from overflowing. A width of 200 is
        // under the minimum of 320, so it is reported and the default stays in `out`; a valid
        // height beside it is still used.
        if (!v->IsInteger() || v->AsNumber() < low || v->AsNumber() > kMaxSide) {
            report(std::string("\"") + member + "\" must be a whole number from " + std::to_string(low) +
                   " to " + std::to_string(kMaxSide) + "; the default " + std::to_string(out) + " is used");
            return;
        }
        out = static_cast<int>(v->AsNumber());
        any = true;
    };
    auto choice = [&](const char* member, bool& out) {
        const Node* v = root.Find(member);
        if (v == nullptr) {
            return;
        }
        if (!v->IsBool()) {
            report(std::string("\"") + member + "\" must be true or false, found " + v->KindName() +
                   "; it is taken as false");
            return;
        }
        out = v->AsBool();
        any = true;
    };
    side("width", kMinWidth, placement.width);
    side("height", kMinHeight, placement.height);
    choice("fullscreen", placement.fullscreen);
    choice("maximized", placement.maximized);
    // An object without one usable member counts as nothing remembered, even if its members were
    // reported above.
    if (!any) {
        return std::nullopt;
    }
    return placement;
}

// Sizes are written as given; the limits are applied when Load reads them back.
bool WindowSettings::Store(const WindowPlacement& placement, std::string* error) const {
    Node root = Node::MakeObject();
    root.Set("width", Node::MakeNumber(placement.width, true));
    root.Set("height", Node::MakeNumber(placement.height, true));
    root.Set("fullscreen", Node::MakeBool(placement.fullscreen));
    root.Set("maximized", Node::MakeBool(placement.maximized));
    const std::string text = root.ToJson() + "\n";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    return AtomicFile::Replace(path_, bytes, true, error);
}

}  // namespace tw
