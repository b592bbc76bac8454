/*
 * Exercises the six-slot inventory against the real item catalogue: adding, removing, selecting,
 * restoring and relabelling. Most tests call BuildInventory, which wires a row by hand and runs
 * the one frame in which saved items are restored, and then act on the row. Results are read from
 * two places that must agree, the row's slots and the item-to-slot map in GameManager. That map
 * has to be filled before the row is built, or there is nothing to restore.
 */
#include "inventory/Inventory.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "core/SystemSettingsManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/ItemEffect.h"
#include "platform/SaveFile.h"
#include "support/TestWorld.h"

namespace tw {
namespace {

// The inventory row built in code: six slots, each a picture with its effect, a sparkle and a
// label, over the real catalogue.
class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The language events are static and outlive a test, so listeners left by an earlier one
        // are dropped first.
        SystemSettingsManager::OnENG.Clear();
        SystemSettingsManager::OnJPN.Clear();
        game = w.world.CreateObject("GameManager")->AddComponent<GameManager>();
        game->inventory = saved;
        game->checkPoints.clear();
        game->systemInfo["language"] = 0;
        catalogue = w.world.resources().Load<ItemList>(kItemCataloguePath);
    }

    // Builds the row; restore runs on its first frame.
    void BuildInventory() {
        GameObject* row = w.world.CreateObject("Inventory");
        row->SetTag("Inventory");
        // The row stays inactive while its slots are wired, so that Inventory and the effects
        // start with their references set.
        row->SetActive(false);
        inventory = row->AddComponent<Inventory>();
        inventory->itemList = catalogue;
        for (int i = 0; i < Inventory::numSlots; ++i) {
            GameObject* slot = w.world.CreateObject("Slot" + std::to_string(i), row);
            auto* sparkle = w.world.CreateObject("Sparkle", slot)->AddComponent<Image>();
            GameObject* picture = w.world.CreateObject("Item", slot);
            auto* image = picture->AddComponent<Image>();
            image->SetEnabled(false);
            auto* label = w.world.CreateObject("Name", slot)->AddComponent<Text>();
            auto* effect = picture->AddComponent<ItemEffect>();
            effect->iImage = image;
            effect->iName = label;
            effect->sparkle = sparkle;
            inventory->itemImages[static_cast<size_t>(i)] = image;
            inventory->itemNames[static_cast<size_t>(i)] = label;
        }
        row->SetActive(true);
        w.Frames(1);
    }

    ItemRef Item(int index) const { return ItemList::Entry(catalogue, index); }
    // Finds the slot by comparing catalogue references, not names; -1 means that the item is in no
    // slot.
    int SlotOf(int index) const {
        for (int s = 0; s < Inventory::numSlots; ++s) {
            if (inventory->items[static_cast<size_t>(s)] == Item(index)) {
                return s;
            }
        }
        return -1;
    }

    test::TestWorld w{TW_CONTENT_DIR};
    std::map<int32_t, int32_t> saved;
    GameManager* game = nullptr;
    Asset<ItemList> catalogue;
    Inventory* inventory = nullptr;
};

TEST_F(InventoryTest, SeventhItemIntoSixSlotsIsRefusedAndNotSaved) {
    BuildInventory();
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(inventory->AddItem(Item(i)));
        EXPECT_EQ(SlotOf(i), i);
    }
    EXPECT_FALSE(inventory->AddItem(Item(6)));
    EXPECT_EQ(SlotOf(6), -1);
    // A refused item must leave no trace in the saved map either, or the next restore would have
    // seven items for six slots.
    EXPECT_EQ(game->inventory.count(6), 0u);
    EXPECT_EQ(game->inventory.size(), 6u);
}

TEST_F(InventoryTest, ItemAlreadyHeldIsNotAddedAgain) {
    BuildInventory();
    ASSERT_TRUE(inventory->AddItem(Item(8)));
    EXPECT_FALSE(inventory->AddItem(Item(8)));
    // The first add took slot 0; a duplicate would have landed in slot 1.
    EXPECT_EQ(inventory->items[1], nullptr);
    EXPECT_EQ(game->inventory, (std::map<int32_t, int32_t>{{8, 0}}));
}

// Items 0 to 3 fill slots 0 to 3 and item 2 is removed. After 0.1 s slot 2 is still fading, so
// item 9 goes to slot 4; after 0.3 s the fade is over and slot 2, now the first free one, is used.
TEST_F(InventoryTest, VacatingSlotIsReusedOnlyAfterItsFade) {
    struct Case {
        float wait;
        int expectedSlot;
    };
    for (const Case& c : {Case{0.1f, 4}, Case{0.3f, 2}}) {
        SCOPED_TRACE(c.wait);
        BuildInventory();
        for (int i = 0; i < 4; ++i) {
            inventory->AddItem(Item(i));
        }
        inventory->RemoveItem(Item(2));
        // The saved map forgets the item at once, without waiting for the fade.
        EXPECT_EQ(game->inventory.count(2), 0u);
        w.Seconds(c.wait);
        ASSERT_TRUE(inventory->AddItem(Item(9)));
        EXPECT_EQ(SlotOf(9), c.expectedSlot);
        EXPECT_EQ(game->inventory.at(9), c.expectedSlot);
        // The old row is destroyed, the map emptied and a frame run, so that the next case neither
        // finds this row nor restores its items.
        inventory->gameObject()->Destroy();
        game->inventory.clear();
        w.Frames(1);
    }
}

// Item 3 sits in slot 0 and the Gel in slot 1. A second tap after 0.2 s falls within the lock and
// changes nothing; after 0.6 s it counts and takes the selection back.
TEST_F(InventoryTest, SecondTapOnSlotCountsOnlyAfterTheLock) {
    struct Case {
        float gap;
        bool stillSelected;
    };
    for (const Case& c : {Case{0.2f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.gap);
        BuildInventory();
        inventory->AddItem(Item(3));
        inventory->AddItem(Item(8));
        inventory->SelectItem(1);
        EXPECT_EQ(game->selectedItemName, "Gel");
        w.Seconds(c.gap);
        inventory->SelectItem(1);
        EXPECT_EQ(inventory->selected[1], c.stillSelected);
        EXPECT_EQ(game->selectedItemName, c.stillSelected ? "Gel" : "");
        inventory->gameObject()->Destroy();
        game->inventory.clear();
        w.Frames(1);
    }
}

TEST_F(InventoryTest, TapOnVacatingOrEmptySlotIsIgnored) {
    BuildInventory();
    inventory->AddItem(Item(8));
    inventory->RemoveItem(Item(8));
    // No frame has passed since the removal, so slot 0 is still vacating; slot 3 was never filled.
    inventory->SelectItem(0);
    inventory->SelectItem(3);
    EXPECT_FALSE(inventory->selected[0]);
    EXPECT_FALSE(inventory->selectionClicked);
    EXPECT_EQ(game->selectedItemName, "");
}

TEST_F(InventoryTest, RestorePutsSavedItemsBackIntoTheirSlots) {
    saved = {{8, 0}, {10, 2}, {3, 4}};
    // SetUp has already copied the then empty map, so the new one must be handed over again before
    // the row is built.
    game->inventory = saved;
    BuildInventory();
    EXPECT_EQ(SlotOf(8), 0);
    EXPECT_EQ(SlotOf(10), 2);
    EXPECT_EQ(SlotOf(3), 4);
    EXPECT_EQ(inventory->items[1], nullptr);
    EXPECT_EQ(inventory->itemNames[2]->text(), "Info 1918");
}

// One saved map and what restore must make of it. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct DamagedMapCase {
    const char* name;
    std::map<int32_t, int32_t> saved;
    std::map<int32_t, int32_t> restored;
};

class InventoryRepairTest : public InventoryTest, public ::testing::WithParamInterface<DamagedMapCase> {};

TEST_P(InventoryRepairTest, RestoreKeepsEveryKnownItemWhereItFitsAndSavesTheRepair) {
    const DamagedMapCase& c = GetParam();
    game->inventory = c.saved;
    BuildInventory();
    EXPECT_EQ(game->inventory, c.restored);
    for (const auto& [itemID, slot] : c.restored) {
        EXPECT_EQ(SlotOf(itemID), slot) << "item " << itemID;
    }
    // The repaired map has to reach the disk too: the pending save is written out and read back
    // through a separate SaveFile.
    game->WritePendingSave();
    GameData file;
    SaveFile(GameServices::Current().dataFolder).Load(file);
    EXPECT_EQ(file.inventory, c.restored);
}

// Items whose slot is valid and free keep it, and the others then fill the first free slots in
// order of their ID. With {5:7, 8:-1, 10:1}, item 10 keeps slot 1 although its ID is the highest,
// then 5 gets slot 0 and 8 gets slot 2. When two claim one slot, the lower ID keeps it. Item 6
// finds all six slots taken and is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, InventoryRepairTest,
    ::testing::Values(
        DamagedMapCase{"TwoInOneSlot_SecondGoesToTheFirstFree", {{5, 2}, {8, 2}}, {{5, 2}, {8, 0}}},
        DamagedMapCase{"SlotsOutsideTheRow", {{5, 7}, {8, -1}, {10, 1}}, {{10, 1}, {5, 0}, {8, 2}}},
        DamagedMapCase{"UnknownItemsDropped", {{-3, 1}, {5, 0}, {9999, 3}}, {{5, 0}}},
        DamagedMapCase{"SeventhItemHasNoRoom",
                       {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 0}},
                       {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(InventoryTest, LanguageSwitchChangesLabelsButNotTheSelectedName) {
    BuildInventory();
    inventory->AddItem(Item(8));
    inventory->SelectItem(0);
    SystemSettingsManager::OnJPN.Notify();
    EXPECT_EQ(inventory->itemNames[0]->text(), "ジェル");
    EXPECT_EQ(inventory->itemNames[0]->fontSize, Inventory::kFontSizeJPN);
    // Slot 3 is empty, yet its label changes font as well, ready for an item added later.
    EXPECT_EQ(inventory->itemNames[3]->font, inventory->fontJPN);
    // The selected name stays the English one, whatever the label shows.
    EXPECT_EQ(game->selectedItemName, "Gel");
}

TEST_F(InventoryTest, ShippedPrefabWiresSixSlotsThatSelectTheirItem) {
    // Here the row comes from the shipped prefab, so this covers the prefab's own wiring, which
    // the hand-built row bypasses.
    w.Build(R"([{"prefab": "ui/Inventory", "name": "Inventory"}])");
    w.Frames(1);
    auto* shipped = w.world.FindWithTag("Inventory")->GetComponent<Inventory>();
    ASSERT_NE(shipped, nullptr);
    for (int i = 0; i < Inventory::numSlots; ++i) {
        ASSERT_NE(shipped->iEffectS[static_cast<size_t>(i)], nullptr);
    }
    ASSERT_TRUE(shipped->AddItem(Item(10)));
    shipped->SelectItem(0);
    EXPECT_EQ(game->selectedItemName, "Info 1918");
}

}  // namespace
}  // namespace tw
