/*
 * Gives input actions their scene names and tells whether a shortcut lists an action, which
 * UISystem::OnKey asks when a key goes down.
 */
#include "engine/ui/KeyShortcut.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

constexpr std::array kActionNames = {
    EnumEntry<InputAction>{InputAction::Left, "Left"},
    EnumEntry<InputAction>{InputAction::Right, "Right"},
    EnumEntry<InputAction>{InputAction::Accept, "Accept"},
    EnumEntry<InputAction>{InputAction::Pause, "Pause"},
    EnumEntry<InputAction>{InputAction::Back, "Back"},
};

}  // namespace

std::span<const EnumEntry<InputAction>> EnumNames<InputAction>::Entries() {
    return kActionNames;
}

// An empty list answers no action, and a duplicate entry changes nothing.
bool KeyShortcut::Answers(InputAction action) const {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

TW_REGISTER_COMPONENT(KeyShortcut) {
    t.Field("actions", &KeyShortcut::actions);
}

}  // namespace tw
