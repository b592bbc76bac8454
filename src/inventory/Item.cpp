/*
 * Binds catalogue records from data and resolves an item reference in a scene to a shared record.
 * The codec loads the catalogue through the same binding context, then looks the item up by name
 * or by index. A value of the wrong kind or without a match is reported as a problem, and the
 * reference stays empty.
 */
#include "inventory/Item.h"

#include "inventory/ItemList.h"

namespace tw {

void Item::Reflect(StructBuilder<Item>& b) {
    b.Field("itemID", &Item::itemID);
    b.Field("itemName", &Item::itemName);
    b.Field("itemName_JPN", &Item::itemName_JPN);
    b.Field("itemSprite", &Item::itemSprite);
}

void FieldCodec<ItemRef>::Read(const Node& v, ItemRef& out, BindContext& ctx) {
    // Cleared first, so that each early return below leaves "no item" and not a reference from
    // before.
    out.reset();
    if (v.IsNull()) {
        return;
    }
    if (!v.IsString() && !v.IsInteger()) {
        ctx.Problem("expected an item's catalogue index or English name, found " + v.KindName());
        return;
    }
    Asset<ItemList> catalogue = LoadAssetForField<ItemList>(kItemCataloguePath, ctx);
    if (catalogue == nullptr) {
        return;
    }
    if (v.IsString()) {
        out = ItemList::FindByName(catalogue, v.AsString());
        if (out == nullptr) {
            ctx.Problem("the catalogue " + std::string(kItemCataloguePath) + " has no item named \"" +
                        v.AsString() + "\" (names are compared exactly, case included)");
        }
        return;
    }
    double index = v.AsNumber();
    out = ItemList::Entry(catalogue, static_cast<int>(index));
    if (out == nullptr) {
        ctx.Problem("the catalogue " + std::string(kItemCataloguePath) + " has no entry " +
                    std::to_string(static_cast<long long>(index)));
    }
}

}  // namespace tw
