// Small helpers shared by the overlay's pages.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "inventory/Inventory.h"

namespace tw::dev {

// Sets the label's text when it differs (a new text is laid out again).
inline void ShowText(Text* label, const std::string& value) {
    if (label != nullptr && label->text() != value) {
        label->SetText(value);
    }
}

// "a, b, c", or `none` for an empty list.
inline std::string Joined(const std::vector<std::string>& parts, const std::string& none) {
    std::string out;
    for (const std::string& part : parts) {
        out += (out.empty() ? "" : ", ") + part;
    }
    return out.empty() ? none : out;
}

// The inventory that lives for the whole run, once the first loading scene has made it.
inline Inventory* SceneInventory(World& world) {
    GameObject* object = world.FindWithTag("Inventory");
    return object != nullptr ? object->GetComponentInChildren<Inventory>(true) : nullptr;
}

}  // namespace tw::dev
