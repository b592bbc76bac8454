/*
 * Registers a label's fields and operations, and the scene names of its alignments. Nothing is
 * laid out here: the setters only store values, and UISystem reads them when it draws.
 */
#include "engine/ui/Text.h"

#include <array>

namespace tw {

std::span<const EnumEntry<TextAlignment>> EnumNames<TextAlignment>::Entries() {
    // Each name is paired with its enumerator, so the order here is free. The enum's own order is
    // not: UISystem takes the column as value % 3 and the row as value / 3.
    static constexpr std::array<EnumEntry<TextAlignment>, 9> kEntries = {{
        {TextAlignment::UpperLeft, "UpperLeft"},
        {TextAlignment::UpperCenter, "UpperCenter"},
        {TextAlignment::UpperRight, "UpperRight"},
        {TextAlignment::MiddleLeft, "MiddleLeft"},
        {TextAlignment::MiddleCenter, "MiddleCenter"},
        {TextAlignment::MiddleRight, "MiddleRight"},
        {TextAlignment::LowerLeft, "LowerLeft"},
        {TextAlignment::LowerCenter, "LowerCenter"},
        {TextAlignment::LowerRight, "LowerRight"},
    }};
    return kEntries;
}

void Text::Describe(TypeBuilder<Text>& t) {
    t.Base<Graphic>();
    t.Field("text", &Text::text_);
    t.Field("font", &Text::font);
    t.Field("fontSize", &Text::fontSize);
    t.Field("lineSpacing", &Text::lineSpacing);
    t.Field("alignment", &Text::alignment);
    t.Field("wrap", &Text::wrap);
    t.Op("SetText", &Text::SetText);
    t.Op("SetFont", &Text::SetFont);
    t.Op("SetFontSize", &Text::SetFontSize);
    t.Op("SetLineSpacing", &Text::SetLineSpacing);
}

TW_REGISTER_COMPONENT(Text) {
    Text::Describe(t);
}

}  // namespace tw
