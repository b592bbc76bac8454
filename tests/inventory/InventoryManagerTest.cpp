/*
 * Loads real scenes one after another from a prepared save and checks that a single inventory row
 * lives through all of them. The save is written first, because the world reads it after it
 * starts. In each scene the tag search, the manager's static pointer and the pickups' own
 * references must lead to the same row, with the saved item still in it.
 */
#include "inventory/InventoryManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "actions/Initiator_ItemPickup.h"
#include "core/GameManager.h"
#include "core/GameServices.h"
#include "engine/core/EngineSetup.h"
#include "inventory/Inventory.h"
#include "platform/SaveFile.h"
#include "support/TestWorld.h"
#include "ui/CanvasManager.h"

namespace tw {
namespace {

// Every scene's interface brings its own copy of the inventory row; only the first survives, and the
// copy must never be found, neither by the scene's own components while they are created nor later.
TEST(InventoryManagerTest, TheCopyInEachSceneIsNeverFoundAndTheFirstRowKeepsTheItems) {
    const auto folder = std::filesystem::temp_directory_path() / "tw-inventory-copy-test";
    // A run that broke off may have left its folder behind, and an old save there would change the
    // start.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Services and canvas events are process-wide, so they are set up before the world and reset
    // at the end for the tests that follow.
    GameServices::Install({folder.string(), nullptr, nullptr});
    CanvasManager::ClearAllEvents();
    GameData saved;
    saved.systemInfo = {{"sceneIndex", 3}, {"language", 0}};
    saved.scenesUnlocked = {2, 3};
    saved.inventory = {{8, 0}};
    saved.checkPoints = {"SceneStarted", "HSPGelPickedup"};
    SaveFile(folder.string()).Save(saved, nullptr);
    {
        // The inner scope destroys the world before the services are reset and the folder is
        // deleted.
        test::TestWorld w(TW_CONTENT_DIR);
        EngineOptions options;
        options.headless = true;
        InstallEngineSystems(w.world, options);
        w.world.LoadSceneNow(0);
        w.Frames(1);
        InventoryManager* first = nullptr;
        size_t pickupsSeen = 0;
        for (int scene : {1, 3, 4}) {
            SCOPED_TRACE(scene);
            w.world.LoadSceneNow(scene);
            w.Frames(2);
            const std::vector<GameObject*> rows = w.world.FindAllWithTag("Inventory");
            ASSERT_EQ(rows.size(), 1u);
            ASSERT_NE(InventoryManager::iManager, nullptr);
            // The first scene's manager becomes the reference for the later ones.
            if (first == nullptr) {
                first = InventoryManager::iManager;
            }
            EXPECT_EQ(InventoryManager::iManager, first);
            auto* inventory = rows.front()->GetComponent<Inventory>();
            ASSERT_NE(inventory, nullptr);
            EXPECT_EQ(rows.front(), first->gameObject());
            // The save holds item 8 in slot 0, which is the Gel.
            EXPECT_TRUE(inventory->items[0] != nullptr && inventory->items[0]->itemName == "Gel");
            for (auto* pickup : w.world.FindObjectsOfType<Initiator_ItemPickup>()) {
                EXPECT_EQ(pickup->inventoryS, inventory) << pickup->gameObject()->Path();
                ++pickupsSeen;
            }
        }
        // Without this count the pickup check would also pass if no scene contained a pickup.
        EXPECT_GT(pickupsSeen, 0u);
    }
    GameServices::Install({});
    CanvasManager::ClearAllEvents();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tw
