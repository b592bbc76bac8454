/*
 * Checks how picking up an item and using it change the inventory, the recorded checkpoints, the
 * scene objects and the save file. The fixture builds one pickup and one target around the same
 * catalogue item, 8, so a test can run either half alone or both in sequence. Time is stepped by
 * hand through the test world, which lets the fade be examined part way and under a stopped clock.
 */
#include "actions/Initiator_ItemPickup.h"

#include <gtest/gtest.h>

#include "support/TestInventory.h"

#include "actions/ActionScene.h"
#include "actions/Initiator_ItemUse.h"
#include "core/GameServices.h"
#include "core/SystemSettingsManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/Inventory.h"
#include "inventory/ItemEffect.h"
#include "platform/SaveFile.h"

namespace tw {
namespace {

// A scene without hints (the hub hides them and there is no hint manager), an inventory row over
// the real catalogue, a pickup and a target.
class ItemPickupTest : public test::ActionScene {
protected:
    void SetUp() override {
        ActionScene::SetUp();
        // These events are static and outlive a test, so subscribers left by an earlier one are
        // dropped before new components subscribe.
        SystemSettingsManager::OnENG.Clear();
        SystemSettingsManager::OnJPN.Clear();
        game->inventory.clear();
        catalogue = w.world.resources().Load<ItemList>(kItemCataloguePath);
        inventory = test::BuildTestInventory(w.world, Tagged("Inventory", "Inventory"), catalogue);
        pickupObject = Child("Gel");
        sprite = pickupObject->AddComponent<SpriteRenderer>();
        pickup = pickupObject->AddComponent<Initiator_ItemPickup>();
        pickup->itemToPickup = Item(8);
        // The pickup makes its own object vanish, so the tests can read the whole effect from
        // pickupObject and sprite.
        pickup->objToDisappear = {pickupObject};
        pickup->checkpointToSave = CheckPoints::HSPGelPickedup;

        targetObject = Child("Crib");
        use = targetObject->AddComponent<Initiator_ItemUse>();
        use->useType = UseType::Deactivate;
        use->itemUseParticles = Child("Burst")->AddComponent<ParticleSystem>();
        use->itemsToBeUsed = {ItemsToUse{Item(8), CheckPoints::BBRGelApplied}};
        // Moves the target off the origin; otherwise the check that the burst appears at the
        // target could pass without the burst having moved.
        targetObject->SetLocalPosition({3.0f, 1.0f, 0.0f});
        // Comes last, so the components start with their fields already filled in.
        Start();
    }

    ItemRef Item(int index) const { return ItemList::Entry(catalogue, index); }

    Asset<ItemList> catalogue;
    Inventory* inventory = nullptr;
    GameObject* pickupObject = nullptr;
    SpriteRenderer* sprite = nullptr;
    Initiator_ItemPickup* pickup = nullptr;
    GameObject* targetObject = nullptr;
    Initiator_ItemUse* use = nullptr;
};

TEST_F(ItemPickupTest, PickupGrowsFadesOverOneGameSecondThenVanishesAndRecordsOnce) {
    pickup->PickupTheItem();
    EXPECT_TRUE(inventory->Holds(Item(8)));
    EXPECT_EQ(game->checkPoints, std::vector<std::string>{"HSPGelPickedup"});
    w.world.SetTimeScale(0.0f);
    w.Seconds(2.0f);
    EXPECT_TRUE(pickupObject->activeSelf());
    w.world.SetTimeScale(1.0f);
    w.Seconds(0.5f);
    EXPECT_GT(pickupObject->transform().localScale.x, 1.0f);
    EXPECT_LT(sprite->color().a, 1.0f);
    w.Seconds(0.6f);
    EXPECT_FALSE(pickupObject->activeSelf());
    EXPECT_EQ(pickupObject->transform().localScale.x, 1.5f);
    // A second pickup of the same object must not add the checkpoint again.
    pickup->PickupTheItem();
    EXPECT_EQ(game->checkPoints.size(), 1u);
}

TEST_F(ItemPickupTest, FullInventoryLeavesTheObjectToBePickedUpLater) {
    // Fills each slot with a different catalogue item. The test relies on numSlots being at most
    // 8, so that item 8 is not among them.
    for (int i = 0; i < Inventory::numSlots; ++i) {
        ASSERT_TRUE(inventory->AddItem(Item(i)));
    }
    pickup->PickupTheItem();
    // Longer than the fade, so a fade started by mistake would have shown by now.
    w.Seconds(1.5f);
    EXPECT_FALSE(inventory->Holds(Item(8)));
    EXPECT_TRUE(game->checkPoints.empty());
    EXPECT_TRUE(pickupObject->activeSelf());
    EXPECT_EQ(sprite->color().a, 1.0f);

    // One free slot is enough: the same pickup must now succeed, which shows that the refused
    // attempt did not use it up.
    inventory->RemoveItem(Item(0));
    w.Seconds(0.5f);
    pickup->PickupTheItem();
    EXPECT_TRUE(inventory->Holds(Item(8)));
    EXPECT_EQ(game->checkPoints, std::vector<std::string>{"HSPGelPickedup"});
}

// Holding the item already counts as success here, unlike a full inventory: the checkpoint is
// recorded and the object goes, but the inventory still has exactly one copy.
TEST_F(ItemPickupTest, PickupOfAnItemAlreadyHeld_RecordsItsCheckpointAndVanishesWithoutACopy) {
    ASSERT_TRUE(inventory->AddItem(Item(8)));
    pickup->PickupTheItem();
    w.Seconds(1.5f);
    EXPECT_EQ(game->checkPoints, std::vector<std::string>{"HSPGelPickedup"});
    EXPECT_FALSE(pickupObject->activeSelf());
    int copies = 0;
    for (const ItemRef& held : inventory->items) {
        copies += held == Item(8) ? 1 : 0;
    }
    EXPECT_EQ(copies, 1);
}

TEST_F(ItemPickupTest, PickupAndUse_EachReachTheFileInOneWriteWithTheirCheckpoint) {
    // Counts are compared with this starting value, since the set-up may have committed saves of
    // its own.
    const uint64_t before = game->savesCommitted();
    pickup->PickupTheItem();
    w.Frames(1);
    EXPECT_EQ(game->savesCommitted(), before + 1);
    // Forces the committed save out to the file, so that the load below reads the new state and
    // not an older one.
    game->WritePendingSave();
    GameData saved;
    SaveFile(GameServices::Current().dataFolder).Load(saved);
    EXPECT_EQ(saved.inventory.count(8), 1u);
    EXPECT_EQ(saved.checkPoints, std::vector<std::string>{"HSPGelPickedup"});

    use->UseTheItem(0);
    w.Frames(1);
    // One more commit covers both the item's removal and the new checkpoint. Two separate commits
    // would leave a moment when the file holds one without the other.
    EXPECT_EQ(game->savesCommitted(), before + 2);
    game->WritePendingSave();
    SaveFile(GameServices::Current().dataFolder).Load(saved);
    EXPECT_EQ(saved.inventory.count(8), 0u);
    EXPECT_EQ(saved.checkPoints, (std::vector<std::string>{"HSPGelPickedup", "BBRGelApplied"}));
}

TEST_F(ItemPickupTest, UseConsumesBurstsAtTheTargetRecordsOnceAndSwitchesTheTargetOff) {
    ASSERT_TRUE(inventory->AddItem(Item(8)));
    use->UseTheItem(0);
    EXPECT_FALSE(inventory->Holds(Item(8)));
    EXPECT_EQ(use->itemUseParticles->gameObject()->position(), targetObject->position());
    EXPECT_TRUE(use->itemUseParticles->IsPlaying());
    EXPECT_FALSE(targetObject->activeSelf());
    // The first use switched the target off, so it is switched on again for the second. The item
    // is gone by then, and the checkpoint list must stay at one entry.
    targetObject->SetActive(true);
    use->UseTheItem(0);
    EXPECT_EQ(game->checkPoints, std::vector<std::string>{"BBRGelApplied"});
}

}  // namespace
}  // namespace tw
