/*
 * Checks that the game state starts from defaults, completes a partial save, puts off its writes
 * to the end of a frame and replaces a stored chapter that cannot be opened. The fixture gives
 * each test an empty save folder, so a save must be planted before MakeGameManager, which reads it
 * while the object is built. ReadSave and SaveExists first flush a pending write; tests about when
 * a write happens therefore look at the path or a separate SaveFile before using them.
 */
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/GameTestSupport.h"

namespace tw::test {
namespace {

using GameManagerTest = GameStateTest;

TEST_F(GameManagerTest, FirstStart_HoldsTheFourDefaultsWithoutWritingAFile) {
    GameManager* gm = MakeGameManager();

    EXPECT_EQ(GameManager::instance, gm);
    EXPECT_EQ(gm->systemInfo.at("sceneIndex"), 2);
    EXPECT_EQ(gm->systemInfo.at("language"), 0);
    EXPECT_FLOAT_EQ(gm->volume.at("bgmVol"), 1.0f);
    EXPECT_FLOAT_EQ(gm->volume.at("sfxVol"), 1.0f);
    EXPECT_TRUE(gm->scenesUnlocked.empty());
    EXPECT_TRUE(gm->checkPoints.empty());
    EXPECT_TRUE(gm->inventory.empty());
    EXPECT_EQ(gm->hintID, 0);
    // SaveExists flushes first, so false means that starting up did not even queue a save.
    EXPECT_FALSE(SaveExists());
}

TEST_F(GameManagerTest, Load_FillsOnlyTheAbsentDefaults) {
    GameData saved;
    // Each map stores one of its two keys, with a value unlike the default, so a load that
    // replaced whole maps or overwrote stored values would fail below.
    saved.systemInfo = {{"language", 1}};
    saved.volume = {{"sfxVol", 0.25f}};
    WriteSave(saved);

    GameManager* gm = MakeGameManager();

    EXPECT_EQ(gm->systemInfo.at("language"), 1);
    EXPECT_EQ(gm->systemInfo.at("sceneIndex"), 2);
    EXPECT_FLOAT_EQ(gm->volume.at("sfxVol"), 0.25f);
    EXPECT_FLOAT_EQ(gm->volume.at("bgmVol"), 1.0f);
}

TEST_F(GameManagerTest, SecondGameManager_RemovesItselfAndTheFirstSurvivesASceneLoad) {
    GameManager* first = MakeGameManager();
    first->sceneToOpen = 7;
    first->dialogueActive = true;
    first->checkPoints = {"SceneStarted"};

    GameObject* copy =
        Build(R"([{"name": "Copy", "tag": "GameState", "components": [{"type": "GameManager"}]}])");
    EXPECT_EQ(GameManager::instance, first);
    EXPECT_TRUE(copy->IsDestroyed());
    // MakeGameManager builds an untagged object, so the copy is the one that carried the tag. It
    // must be out of the tag search at once, without a frame being run.
    EXPECT_EQ(world().FindWithTag("GameState"), nullptr);

    // The test never asks for a save, so the values checked after the scene load must have stayed
    // in the surviving object.
    world().LoadSceneNow(1);
    ASSERT_EQ(GameManager::instance, first);
    EXPECT_EQ(first->sceneToOpen, 7);
    EXPECT_TRUE(first->dialogueActive);
    EXPECT_EQ(first->checkPoints, std::vector<std::string>{"SceneStarted"});
}

TEST_F(GameManagerTest, SaveThenLoad_RestoresAllSixValuesAndBothListsInOrder) {
    GameManager* gm = MakeGameManager();
    gm->systemInfo = {{"sceneIndex", 3}, {"language", 1}};
    gm->volume = {{"bgmVol", 0.5f}, {"sfxVol", 0.75f}};
    gm->inventory = {{12, 0}, {2, 1}, {11, 2}};
    gm->scenesUnlocked = {2, 3, 4, 5, 6, 7, 8, 9};
    gm->checkPoints = {"SceneStarted", "BFDEnemyGone", "BFDCigarPickedup", "BFDMineExploded"};
    gm->hintID = 4;
    gm->Save();
    // Save only queues the write. This frame's end puts the file on disk for Load to read.
    tw().Frames(1);

    // Emptying everything first makes sure that the values compared below come from the file and
    // not from memory.
    gm->systemInfo.clear();
    gm->volume.clear();
    gm->inventory.clear();
    gm->scenesUnlocked.clear();
    gm->checkPoints.clear();
    gm->hintID = 0;
    gm->Load();

    EXPECT_EQ(gm->systemInfo, (std::map<std::string, int32_t>{{"sceneIndex", 3}, {"language", 1}}));
    EXPECT_EQ(gm->volume, (std::map<std::string, float>{{"bgmVol", 0.5f}, {"sfxVol", 0.75f}}));
    EXPECT_EQ(gm->inventory, (std::map<int32_t, int32_t>{{12, 0}, {2, 1}, {11, 2}}));
    EXPECT_EQ(gm->scenesUnlocked, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(gm->checkPoints, (std::vector<std::string>{"SceneStarted", "BFDEnemyGone", "BFDCigarPickedup",
                                                         "BFDMineExploded"}));
    EXPECT_EQ(gm->hintID, 4);
}

TEST_F(GameManagerTest, SavesOfOneFrame_AreWrittenOnceAtItsEndWithTheLatestState) {
    GameManager* gm = MakeGameManager();
    tw().Frames(1);
    gm->inventory = {{5, 0}};
    gm->Save();
    gm->checkPoints = {"SceneStarted", "HSPGelPickedup"};
    gm->Save();
    // This looks at the path directly because SaveExists would itself write the pending save and
    // make the check fail.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    tw().Frames(1);
    // Two Save calls in one frame count as one write, and the file holds the checkpoints set
    // between them.
    EXPECT_EQ(gm->savesCommitted(), 1u);
    GameData saved = ReadSave();
    EXPECT_EQ(saved.inventory, (std::map<int32_t, int32_t>{{5, 0}}));
    EXPECT_EQ(saved.checkPoints, (std::vector<std::string>{"SceneStarted", "HSPGelPickedup"}));

    // Frames without a new Save must not write again, so the count stays at 1.
    tw().Frames(3);
    EXPECT_EQ(gm->savesCommitted(), 1u);
}

TEST_F(GameManagerTest, PendingSave_IsWrittenWhenTheGameStateIsRemoved) {
    GameManager* gm = MakeGameManager();
    gm->checkPoints = {"SceneStarted"};
    gm->Save();
    gm->gameObject()->Destroy();
    tw().Frames(1);
    EXPECT_EQ(GameManager::instance, nullptr);
    GameData saved;
    // The instance is gone by now, so the fixture has nothing left to flush: the checkpoint must
    // have been written while the object was being removed.
    SaveFile(folder_.string()).Load(saved);
    EXPECT_EQ(saved.checkPoints, std::vector<std::string>{"SceneStarted"});
}

TEST_F(GameManagerTest, GoingToTheBackground_WritesThePendingSaveAtOnce) {
    GameManager* gm = MakeGameManager();
    tw().Frames(1);
    gm->checkPoints = {"SceneStarted", "HSPGelPickedup"};
    gm->Save();
    gm->OnApplicationPause(true);
    GameData saved;
    // ReadSave would flush first and hide a missing write, so a separate SaveFile reads the disk
    // as it stands.
    ASSERT_EQ(SaveFile(folder_.string()).Load(saved).status, LoadResult::Status::Loaded)
        << "on disk before the frame ends: a phone may end the game in the background";
    EXPECT_EQ(saved.checkPoints, (std::vector<std::string>{"SceneStarted", "HSPGelPickedup"}));
    tw().Frames(2);
    EXPECT_EQ(gm->savesCommitted(), 1u) << "the frame's end finds nothing left to write";
}

TEST_F(GameManagerTest, FailedWrite_ShowsInSaveProblemUntilAWriteSucceeds) {
    GameManager* gm = MakeGameManager();
    tw().Frames(1);
    // A directory under the save file's name makes the write fail, since a file cannot take its
    // place.
    std::filesystem::create_directory(SavePath());
    gm->Save();
    gm->WritePendingSave();
    EXPECT_NE(gm->saveProblem().find("gameInfo.dat"), std::string::npos) << gm->saveProblem();

    // This removes the directory, which it can do only while it is empty, and so clears the way
    // for the next write.
    std::filesystem::remove(SavePath());
    gm->Save();
    gm->WritePendingSave();
    EXPECT_EQ(gm->saveProblem(), "");
    // Plain existence would also be true of a leftover directory, hence the check for a regular
    // file.
    EXPECT_TRUE(std::filesystem::is_regular_file(SavePath()));
}

// The test content holds chapters 2 and 3 only, besides the title, end and loading scenes.
struct StoredChapterCase {
    // Used as the suffix of the test's name, where googletest accepts only letters, digits and
    // underscores.
    const char* name;
    int32_t stored;
    // In the order reached, which matters: the last entry that can be opened is chosen, not the
    // highest number.
    std::vector<int32_t> unlocked;
    int32_t continuedAt;
};

class StoredChapterTest : public GameStateTest, public ::testing::WithParamInterface<StoredChapterCase> {};

TEST_P(StoredChapterTest, AChapterThatCannotBeOpenedBecomesTheLatestReachedOneThatCan) {
    const StoredChapterCase& c = GetParam();
    GameData saved;
    saved.systemInfo = {{"sceneIndex", c.stored}, {"language", 1}};
    saved.scenesUnlocked = c.unlocked;
    // Steps recorded within the stored chapter. They are kept if it can be opened and dropped if
    // another chapter takes its place.
    saved.checkPoints = {"SceneStarted", "FirstDialogueDone"};
    saved.hintID = 2;
    WriteSave(saved);

    GameManager* gm = MakeGameManager();

    EXPECT_EQ(gm->systemInfo.at("sceneIndex"), c.continuedAt);
    EXPECT_EQ(gm->systemInfo.at("language"), 1);
    EXPECT_EQ(gm->scenesUnlocked, c.unlocked);
    const bool repaired = c.stored != c.continuedAt;
    EXPECT_EQ(gm->checkPoints.empty(), repaired);
    // The replacement must reach the file too, or the next start would meet the same bad number.
    EXPECT_EQ(ReadSave().systemInfo.at("sceneIndex"), c.continuedAt);
}

// Stored 4 with {2, 3, 4} gives 3, as 4 is not in the content. The order {3, 2} gives 2, its last
// entry. With {9, 999} or an empty list nothing reached can be opened, so chapter 2 is used. The
// title, end and loading scenes exist but do not count as chapters.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredChapterTest,
    ::testing::Values(StoredChapterCase{"Openable_StaysWithItsSteps", 3, {2, 3}, 3},
                      StoredChapterCase{"NotBuilt_LatestReached", 4, {2, 3, 4}, 3},
                      StoredChapterCase{"Huge_LatestReached", 2147483647, {3, 2}, 2},
                      StoredChapterCase{"Negative_FirstWhenNothingReachedCanOpen", -1, {9, 999}, 2},
                      StoredChapterCase{"Boot", 0, {2}, 2}, StoredChapterCase{"Title", 1, {2, 3}, 3},
                      StoredChapterCase{"End", 14, {2, 3}, 3}, StoredChapterCase{"Loading", 15, {}, 2},
                      StoredChapterCase{"Beyond", 999, {2, 3}, 3}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameManagerTest, Reset_SavesEmptyCollectionsAndKeepsTheHint) {
    GameManager* gm = MakeGameManager();
    gm->checkPoints = {"SceneStarted"};
    gm->scenesUnlocked = {2};
    gm->inventory = {{8, 0}};
    gm->hintID = 3;
    gm->dialogueActive = true;

    gm->Reset();

    GameData saved = ReadSave();
    // The defaults are not written either; the next load adds them again as absent keys.
    EXPECT_TRUE(saved.systemInfo.empty());
    EXPECT_TRUE(saved.volume.empty());
    EXPECT_TRUE(saved.inventory.empty());
    EXPECT_TRUE(saved.scenesUnlocked.empty());
    EXPECT_TRUE(saved.checkPoints.empty());
    EXPECT_EQ(saved.hintID, 3);
    EXPECT_TRUE(gm->dialogueActive);
}

TEST_F(GameManagerTest, UnreadableSave_IsKeptAsideAndTheGameStartsFresh) {
    { std::ofstream(SavePath(), std::ios::binary) << "not a save file"; }
    GameManager* gm = MakeGameManager();

    EXPECT_TRUE(gm->checkPoints.empty());
    EXPECT_EQ(gm->systemInfo.at("sceneIndex"), 2);
    EXPECT_TRUE(std::filesystem::exists(SavePath() + ".unreadable"));
}

TEST_F(GameManagerTest, ResetAllBooleans_ClearsTheFlagsAndTheHintWithoutSaving) {
    GameManager* gm = MakeGameManager();
    gm->slowMotionOn = gm->camZoomOn = gm->hintInactive = gm->inventoryInactive = true;
    gm->dialogueActive = gm->genericTextActive = gm->sceneIsChanging = true;
    gm->hintID = 5;

    gm->ResetAllBooleans();

    for (const char* flag : {"slowMotionOn", "camZoomOn", "hintInactive", "inventoryInactive",
                             "dialogueActive", "genericTextActive", "sceneIsChanging"}) {
        // Starting from true makes a lookup that leaves the value untouched fail the next check.
        bool value = true;
        ASSERT_TRUE(gm->FlagByName(flag, &value)) << flag;
        EXPECT_FALSE(value) << flag;
    }
    EXPECT_EQ(gm->hintID, 0);
    EXPECT_FALSE(SaveExists());
}

TEST_F(GameManagerTest, DumpState_NamesEverySavedValueAndFlag) {
    GameManager* gm = MakeGameManager();
    gm->checkPoints = {"SceneStarted", "HSPGelPickedup"};
    gm->inventory = {{5, 1}};
    gm->camIsInitialZooming = true;
    gm->selectedItemName = "Gel";

    Node state = gm->DumpState();

    EXPECT_EQ(state.Find("systemInfo")->Find("sceneIndex")->AsNumber(), 2);
    EXPECT_EQ(state.Find("volume")->Find("sfxVol")->AsNumber(), 1.0);
    // Item numbers become text keys in the dump, so item 5 is found under "5".
    EXPECT_EQ(state.Find("inventory")->Find("5")->AsNumber(), 1);
    EXPECT_EQ(state.Find("checkPoints")->At(1).AsString(), "HSPGelPickedup");
    EXPECT_EQ(state.Find("hintID")->AsNumber(), 0);
    EXPECT_EQ(state.Find("selectedItemName")->AsString(), "Gel");
    EXPECT_TRUE(state.Find("flags")->Find("camIsInitialZooming")->AsBool());
    // The exact count makes this test fail when a flag joins or leaves the dump, so change the two
    // together.
    EXPECT_EQ(state.Find("flags")->Size(), 9u);
    bool unknown = false;
    EXPECT_FALSE(gm->FlagByName("noSuchFlag", &unknown));
}

}  // namespace
}  // namespace tw::test
