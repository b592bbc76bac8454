/*
 * Browses the item catalogue by index and changes what the player holds. The step methods only
 * move itemIndex; Update then redraws the picture, names and slots from it, so no method refreshes
 * the labels itself. Adding and removing go through the scene's Inventory when there is one, and
 * otherwise edit the game manager's saved map directly and save it.
 */
#include "devtools/DevItemsView.h"

#include "core/GameManager.h"
#include "devtools/DevOverlay.h"
#include "devtools/DevPages.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/Inventory.h"
#include "inventory/ItemList.h"

namespace tw {

// Adding count before the remainder keeps the value from going negative: with 5 items, index 0
// gives (0 + 5 - 1) % 5 = 4, the last one. An empty catalogue gives 0.
void DevItemsView::PreviousItem() {
    const int count = int(world().resources().Load<ItemList>(kItemCataloguePath)->Items.size());
    itemIndex = count > 0 ? (itemIndex + count - 1) % count : 0;
}

void DevItemsView::NextItem() {
    const int count = int(world().resources().Load<ItemList>(kItemCataloguePath)->Items.size());
    itemIndex = count > 0 ? (itemIndex + 1) % count : 0;
}

void DevItemsView::AddItem() {
    ItemRef item = ItemList::Entry(world().resources().Load<ItemList>(kItemCataloguePath), itemIndex);
    GameManager* gm = GameManager::instance;
    if (item == nullptr || gm == nullptr) {
        return;
    }
    // A live Inventory takes the item itself, since it keeps its own slots beside the saved map;
    // writing only the map here would leave those slots behind.
    if (Inventory* inventory = dev::SceneInventory(world())) {
        inventory->AddItem(item);
        return;
    }
    // Before the first chapter there is no inventory yet: the saved map is what it will show.
    if (gm->inventory.count(item->itemID) != 0) {
        return;
    }
    // Finds the lowest slot number that no entry of the map uses: with slots 0, 1 and 3 held, the
    // item goes into 2. The map is keyed by item, so each slot is checked against every entry.
    // With all slots taken the loop ends and nothing is changed or saved.
    for (int32_t slot = 0; slot < Inventory::numSlots; ++slot) {
        bool taken = false;
        for (const auto& [id, held] : gm->inventory) {
            taken = taken || held == slot;
        }
        if (!taken) {
            gm->inventory[item->itemID] = slot;
            gm->Save();
            return;
        }
    }
}

void DevItemsView::RemoveItem() {
    ItemRef item = ItemList::Entry(world().resources().Load<ItemList>(kItemCataloguePath), itemIndex);
    GameManager* gm = GameManager::instance;
    if (item == nullptr || gm == nullptr) {
        return;
    }
    if (Inventory* inventory = dev::SceneInventory(world())) {
        inventory->RemoveItem(item);
    } else if (gm->inventory.erase(item->itemID) != 0) {
        gm->Save();
    }
}

void DevItemsView::Update() {
    const DevOverlay* overlay = DevOverlay::instance;
    GameManager* gm = GameManager::instance;
    if (overlay == nullptr || gm == nullptr) {
        return;
    }
    Asset<ItemList> catalogue = world().resources().Load<ItemList>(kItemCataloguePath);
    ItemRef item = ItemList::Entry(catalogue, itemIndex);
    if (item == nullptr) {
        return;
    }
    // The sprite is set only when it differs, as this runs at every update.
    if (picture != nullptr && picture->sprite() != item->itemSprite) {
        picture->SetSprite(item->itemSprite);
    }
    dev::ShowText(nameENG, item->itemName);
    dev::ShowText(nameJPN, item->itemName_JPN);
    // The index counts from 0 in code and from 1 on screen, so index 0 of 12 reads "1 / 12".
    dev::ShowText(indexText, std::to_string(itemIndex + 1) + " / " + std::to_string(catalogue->Items.size()));
    // Whether the item is held is read from the saved map, which also answers while the scene has
    // no Inventory; the slot list below reads the Inventory itself.
    auto held = gm->inventory.find(item->itemID);
    dev::ShowText(heldText, held != gm->inventory.end()
                                ? overlay->Word(DevOverlay::kHeldInSlot) + " " + std::to_string(held->second)
                                : overlay->Word(DevOverlay::kNotHeld));
    std::string slots;
    Inventory* inventory = dev::SceneInventory(world());
    // Without an Inventory the loop never runs, so the text stays empty and the word for none is
    // shown. With one, each slot gets a line, and an empty slot shows "-".
    for (int i = 0; inventory != nullptr && i < Inventory::numSlots; ++i) {
        const ItemRef& inSlot = inventory->items[size_t(i)];
        slots += std::to_string(i) + ": " +
                 (inSlot ? (overlay->japanese() ? inSlot->itemName_JPN : inSlot->itemName) : "-") + "\n";
    }
    dev::ShowText(slotsValue, slots.empty() ? overlay->Word(DevOverlay::kNone) : slots);
}

TW_REGISTER_COMPONENT(DevItemsView) {
    t.Field("picture", &DevItemsView::picture);
    t.Field("nameENG", &DevItemsView::nameENG);
    t.Field("nameJPN", &DevItemsView::nameJPN);
    t.Field("indexText", &DevItemsView::indexText);
    t.Field("heldText", &DevItemsView::heldText);
    t.Field("slotsValue", &DevItemsView::slotsValue);
    t.Op("PreviousItem", &DevItemsView::PreviousItem);
    t.Op("NextItem", &DevItemsView::NextItem);
    t.Op("AddItem", &DevItemsView::AddItem);
    t.Op("RemoveItem", &DevItemsView::RemoveItem);
}

}  // namespace tw
