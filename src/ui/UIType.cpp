/*
 * Supplies the reflection system with the text name of each UIType value, through a span over a
 * constant table that lives as long as the program.
 */
#include "ui/UIType.h"

#include <array>

namespace tw {

namespace {

// A kind added to the enum needs its own entry here.
constexpr std::array kUITypeNames = {
    EnumEntry<UIType>{UIType::ChooseType, "ChooseType"},
    EnumEntry<UIType>{UIType::PlayerController, "PlayerController"},
    EnumEntry<UIType>{UIType::Dialogue, "Dialogue"},
    EnumEntry<UIType>{UIType::Inventory, "Inventory"},
    EnumEntry<UIType>{UIType::GenericText, "GenericText"},
    EnumEntry<UIType>{UIType::HintButton, "HintButton"},
};

}  // namespace

std::span<const EnumEntry<UIType>> EnumNames<UIType>::Entries() {
    return kUITypeNames;
}

}  // namespace tw
