/*
 * Loads and checks the item catalogue and hands out references to its records. LoadAsset binds the
 * file into a new list, then walks the entries and reports each problem under a field path such as
 * items, [3]. Entry and FindByName return references that share ownership of the whole list.
 */
#include "inventory/ItemList.h"

#include <set>

namespace tw {

void ItemList::Reflect(StructBuilder<ItemList>& b) {
    b.Field("items", &ItemList::Items);
}

std::shared_ptr<ItemList> ItemList::LoadAsset(Resources& resources, const std::string& path) {
    auto list = std::make_shared<ItemList>();
    ReadDataFile(resources, path, [&](const Node& node, BindContext& ctx) {
        ReadField(node, *list, ctx);
        // The saved inventory restores an item by looking up the entry at its itemID, and item
        // checks compare names only: either slip would hand the player another item.
        std::set<std::string> names;
        ctx.PushField("items");
        for (size_t i = 0; i < list->Items.size(); ++i) {
            const Item& item = list->Items[i];
            ctx.PushField("[" + std::to_string(i) + "]");
            // Position and identity must agree, because Entry looks up by position alone: a third
            // record (i = 2) with itemID 3 is reported.
            if (item.itemID != static_cast<int32_t>(i)) {
                ctx.Problem("itemID is " + std::to_string(item.itemID) + "; entry " + std::to_string(i) +
                            " must have itemID " + std::to_string(i));
            }
            if (item.itemName.empty()) {
                ctx.Problem("itemName is empty");
            } else if (!names.insert(item.itemName).second) {
                ctx.Problem("itemName \"" + item.itemName + "\" is used by an earlier entry");
            }
            if (item.itemName_JPN.empty()) {
                ctx.Problem("itemName_JPN is empty");
            }
            if (item.itemSprite == nullptr) {
                ctx.Problem("itemSprite is missing");
            }
            ctx.PopField();
        }
        ctx.PopField();
    });
    return list;
}

ItemRef ItemList::Entry(const Asset<ItemList>& list, int index) {
    // With 20 entries, 0 to 19 pass, while -1 and 20 give an empty reference.
    if (list == nullptr || index < 0 || static_cast<size_t>(index) >= list->Items.size()) {
        return nullptr;
    }
    // The aliasing constructor points at the record but counts ownership on the list, so nothing
    // is copied and equal entries compare equal by pointer. Items must not grow or be reordered
    // while references are out, since that could move the records.
    return ItemRef(list, &list->Items[static_cast<size_t>(index)]);
}

ItemRef ItemList::FindByName(const Asset<ItemList>& list, const std::string& name) {
    if (list == nullptr) {
        return nullptr;
    }
    for (const Item& item : list->Items) {
        if (item.itemName == name) {
            return ItemRef(list, &item);
        }
    }
    return nullptr;
}

}  // namespace tw
