// An interface text label laid out in its UIRect: UTF-8 text in a font ("latin", "cjk" or a font
// file under the content folder), a size in reference pixels, line spacing (1 = the font's own),
// one of nine alignments and an optional wrap at the rectangle's width (English at spaces,
// Japanese between any two CJK characters). Explicit "\n" always breaks a line.
#pragma once

#include <span>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/ui/Graphic.h"

namespace tw {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<TextAlignment> {
    static std::span<const EnumEntry<TextAlignment>> Entries();
};

class Text : public Graphic {
public:
    std::string font = "latin";
    int fontSize = 36;
    float lineSpacing = 1.0f;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;

    // The scene field "text".
    const std::string& text() const { return text_; }
    // Setters of the fields above; a change is drawn (and laid out again) from the next frame.
    void SetText(const std::string& t) { text_ = t; }
    void SetFont(const std::string& f) { font = f; }
    void SetFontSize(int size) { fontSize = size; }
    void SetLineSpacing(float spacing) { lineSpacing = spacing; }
    void SetAlignment(TextAlignment a) { alignment = a; }

    // Registers the scene fields and bound operations (called by the type registration).

    static void Describe(TypeBuilder<Text>& t);

private:
    std::string text_;
};

}  // namespace tw
