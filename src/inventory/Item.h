// One thing the player can carry. Records come from the catalogue (ItemList) and are shared
// read-only; two references name the same item exactly when they point at the same record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace tw {

struct Item {
    // Index in the catalogue; the key of the saved inventory map.
    int32_t itemID = 0;
    // English display name, and the identity that item checks compare.
    std::string itemName;
    std::string itemName_JPN;
    // Shown in an inventory slot and beside the hint finger.
    Asset<Sprite> itemSprite;

    static void Reflect(StructBuilder<Item>& b);
};

// A reference to a catalogue record. It keeps the whole catalogue alive, so it stays valid for as
// long as it is held; empty means "no item".
using ItemRef = std::shared_ptr<const Item>;

// An Item field in a scene is the item's catalogue index (18) or its English name ("Gel"),
// resolved against the catalogue at content/items/items.json; null means no item.
template <>
struct FieldCodec<ItemRef> {
    static void Read(const Node& v, ItemRef& out, BindContext& ctx);
};

}  // namespace tw
