/*
 * Tests the jump into a chapter with chosen checkpoints and items, from the check of the names to
 * the state of the running game and of its save file. The fixture holds a private data folder, the
 * installed services and a headless world. A test that plays calls Boot, then JumpToCheckpoint,
 * then ReachScene, and only then looks at GameManager, the slots or the save.
 */
#include "devtools/CheckpointJump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "engine/core/EngineSetup.h"
#include "inventory/Inventory.h"
#include "platform/DeviceServices.h"
#include "platform/SaveFile.h"
#include "support/TestWorld.h"
#include "ui/CanvasManager.h"

namespace tw::test {
namespace {

// The real game from its boot scene, headless, with a private data folder.
class CheckpointJumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The canvas events are static and outlive a world, so whatever an earlier test left in
        // them is dropped first.
        CanvasManager::ClearAllEvents();
        folder_ = std::filesystem::temp_directory_path() /
                  ("tw-jump-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The services hold a pointer to device_, so it has to stay alive until TearDown installs
        // empty ones. The null stands for the video service.
        GameServices::Install({folder_.string(), &device_, nullptr});
        world_ = std::make_unique<TestWorld>(TW_CONTENT_DIR);
        EngineOptions options;
        options.headless = true;
        InstallEngineSystems(world(), options);
    }
    void TearDown() override {
        // The world goes first, while the services and the folder it works with still exist. The
        // services go next, as they name the folder that is about to be removed.
        world_.reset();
        GameServices::Install({});
        std::filesystem::remove_all(folder_);
    }

    World& world() { return world_->world; }
    void Boot() {
        world().LoadSceneNow(0);
        world_->Frames(1);
    }
    // Frames until `scene` is active (at most ten seconds).
    bool ReachScene(int scene) {
        for (int i = 0; i < 600 && world().activeSceneIndex() != scene; ++i) {
            world_->Frames(1);
        }
        // Two frames run in the scene just reached before a test looks at it. The check is
        // repeated after them, so a scene that is left again at once does not count as reached.
        world_->Frames(2);
        return world().activeSceneIndex() == scene;
    }
    std::vector<std::string> SlotNames() {
        auto* inventory = world().FindWithTag("Inventory")->GetComponentInChildren<Inventory>(true);
        std::vector<std::string> names;
        for (const ItemRef& item : inventory->items) {
            // An empty slot gives an empty string, so the position in the list is the slot number.
            names.push_back(item ? item->itemName : "");
        }
        return names;
    }
    // The file once the saves asked for so far are written, as the game leaves it when it quits.
    GameData ReadSave() const {
        // Pending saves are written first, or the file could lag behind the state in memory.
        // Without a GameManager the file is read as it stands.
        if (GameManager::instance != nullptr) {
            GameManager::instance->WritePendingSave();
        }
        GameData data;
        SaveFile(folder_.string()).Load(data);
        return data;
    }

    DeviceServices device_;
    std::filesystem::path folder_;
    std::unique_ptr<TestWorld> world_;
};

TEST_F(CheckpointJumpTest, RefusesNamesTheGameDoesNotKnow) {
    struct Row {
        JumpTarget target;
        const char* mentions;
    };
    // Rows with several names mix good ones with the bad one, so the message has to pick out the
    // right name. "Gel" and "gel" are one item, and the last row holds seven items for six slots.
    const std::vector<Row> rows = {
        {{1, {}, {}}, "scene 1"},
        {{15, {}, {}}, "scene 15"},
        {{14, {}, {}}, "scene 14"},  // a chapter not in the scene index
        {{4, {"FirstDialogueDone", "BBRGelApplyed"}, {}}, "BBRGelApplyed"},
        {{4, {"SelectCheckpoint"}, {}}, "SelectCheckpoint"},
        {{4, {}, {"Gel", "Rubber Duck"}}, "Rubber Duck"},
        {{4, {}, {"Gel", "gel"}}, "twice"},
        {{4, {}, {"Gel", "Twigs", "Knife", "Water", "Shovel", "Acorns", "Sandbags"}}, "6 inventory slots"},
    };
    for (const Row& row : rows) {
        // Boot has not been called: a target can be checked before a scene is loaded.
        std::optional<std::string> problem = CheckJumpTarget(world(), row.target);
        ASSERT_TRUE(problem) << row.mentions;
        EXPECT_NE(problem->find(row.mentions), std::string::npos) << *problem;
    }
    JumpTarget good{4, {"BBRAnnaIsTapped"}, {"gel", "INFO 1918"}};
    EXPECT_EQ(CheckJumpTarget(world(), good), std::nullopt);
    // The canonical form takes the spelling of the catalogue, so "gel" becomes "Gel" and "INFO
    // 1918" becomes "Info 1918".
    EXPECT_EQ(CanonicalJumpTarget(world(), good).items, (std::vector<std::string>{"Gel", "Info 1918"}));
}

TEST_F(CheckpointJumpTest, FromTheBootScene_OpensTheChapterThroughTheLoadingSceneAndSaves) {
    Boot();
    JumpToCheckpoint(world(),
                     {4, {"FirstDialogueDone", "BBRAnnaIsTapped"}, {"Gel", "Info 1918", "Dog Chew"}});
    world_->Frames(1);
    EXPECT_EQ(world().activeSceneIndex(), 15);
    ASSERT_TRUE(ReachScene(4));

    GameManager& gm = *GameManager::instance;
    EXPECT_EQ(gm.checkPoints,
              (std::vector<std::string>{"SceneStarted", "FirstDialogueDone", "BBRAnnaIsTapped"}));
    // Jumping to chapter 4 also unlocks the chapters before it, from 2 on.
    EXPECT_EQ(gm.scenesUnlocked, (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"Gel", "Info 1918", "Dog Chew", "", "", ""}));
    GameData saved = ReadSave();
    EXPECT_EQ(saved.checkPoints, gm.checkPoints);
    // The save maps item id to slot: Gel is 8 in slot 0, Info 1918 is 10 in slot 1 and Dog Chew is
    // 0 in slot 2. Empty slots have no entry.
    EXPECT_EQ(saved.inventory, (std::map<int32_t, int32_t>{{8, 0}, {10, 1}, {0, 2}}));
    EXPECT_EQ(saved.systemInfo.at("sceneIndex"), 4);
    EXPECT_EQ(saved.systemInfo.at("language"), 0);
}

TEST_F(CheckpointJumpTest, FromAChapter_ReplacesTheInventoryAndTheCheckpoints) {
    Boot();
    JumpToCheckpoint(world(), {4, {"BBRAnnaIsTapped", "BBRDogChewIPickedup"}, {"Gel", "Dog Chew"}});
    ASSERT_TRUE(ReachScene(4));
    // The second target shares no checkpoint and no item with the first, so anything left over
    // from the first jump would show up in the comparisons below.
    JumpToCheckpoint(world(), {3, {"HSPOpeningDone"}, {"Info 1918"}});
    ASSERT_TRUE(ReachScene(3));

    GameManager& gm = *GameManager::instance;
    EXPECT_EQ(gm.checkPoints, (std::vector<std::string>{"SceneStarted", "HSPOpeningDone"}));
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"Info 1918", "", "", "", "", ""}));
    EXPECT_EQ(ReadSave().inventory, (std::map<int32_t, int32_t>{{10, 0}}));
    EXPECT_EQ(ReadSave().systemInfo.at("sceneIndex"), 3);
}

TEST_F(CheckpointJumpTest, FirstStartOnAJapaneseDevice_TakesTheDeviceLanguage) {
    // Set before Boot, because the data folder is new and holds no stored language: the first
    // start has to ask the device.
    device_.SetLanguageOverride(DeviceServices::kJapanese);
    Boot();
    JumpToCheckpoint(world(), {2, {}, {}});
    ASSERT_TRUE(ReachScene(2));
    EXPECT_TRUE(GameManager::instance->IsJapanese());
    EXPECT_EQ(ReadSave().systemInfo.at("language"), 1);
}

}  // namespace
}  // namespace tw::test
