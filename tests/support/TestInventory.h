// An inventory built in code for tests: six slots under `row`, each a picture with its label,
// sparkle and item effect, on the real item catalogue.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/Inventory.h"
#include "inventory/ItemEffect.h"
#include "inventory/ItemList.h"

namespace tw::test {

inline Inventory* BuildTestInventory(World& world, GameObject* row, Asset<ItemList> catalogue) {
    auto* inventory = row->AddComponent<Inventory>();
    inventory->itemList = std::move(catalogue);
    for (int i = 0; i < Inventory::numSlots; ++i) {
        GameObject* picture = world.CreateObject("Item" + std::to_string(i), row);
        auto* image = picture->AddComponent<Image>();
        // An empty slot shows no picture; an enabled one counts as still vacating.
        image->SetEnabled(false);
        auto* label = world.CreateObject("Name", picture)->AddComponent<Text>();
        auto* effect = picture->AddComponent<ItemEffect>();
        effect->iImage = image;
        effect->iName = label;
        effect->sparkle = world.CreateObject("Sparkle", picture)->AddComponent<Image>();
        inventory->itemImages[static_cast<size_t>(i)] = image;
        inventory->itemNames[static_cast<size_t>(i)] = label;
    }
    return inventory;
}

}  // namespace tw::test
