// The item catalogue: every Item in a fixed order, entry n having itemID n. Loaded from a JSON data
// file ({"items": [{"itemID": 0, "itemName": ..., "itemName_JPN": ..., "itemSprite": ...}]}); a
// file that breaks the order or repeats a name is refused with the file and the entry named.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "inventory/Item.h"

namespace tw {

// The catalogue every scene refers to.
inline constexpr const char* kItemCataloguePath = "items/items.json";

struct ItemList {
    std::vector<Item> Items;

    static void Reflect(StructBuilder<ItemList>& b);
    // Reads and checks the catalogue; throws ContentError naming the file and the entry.
    static std::shared_ptr<ItemList> LoadAsset(Resources& resources, const std::string& path);

    // The record at `index`, sharing ownership of `list`; empty when out of range.
    static ItemRef Entry(const Asset<ItemList>& list, int index);
    // The record whose English name is `name`; empty when there is none.
    static ItemRef FindByName(const Asset<ItemList>& list, const std::string& name);
};

}  // namespace tw
