/*
 * Follows the way from one scene to the next through the loading scene, number 15, and checks what
 * happens to progress, flags and the save on the way. The tests set sceneToOpen and other fields
 * on the GameManager, load scene 15 and run a few frames. Entering a chapter updates and saves the
 * progress, while the title and the end scene leave it alone. Further tests cover scenes that are
 * refused for missing parts, the starting items of replays and the camera zoom at a chapter's
 * opening.
 */
#include <gtest/gtest.h>

#include <functional>

#include "audio/AudioPlayer.h"
#include "chapters/opening/OpeningManager.h"
#include "core/GameTestSupport.h"
#include "core/TimeManager.h"
#include "engine/render/Camera.h"
#include "scenes/LoadingSceneManager.h"
#include "scenes/SceneOpening.h"

namespace tw::test {
namespace {

// GameManager and AudioPlayer sit in one object tree, as the loading scene works with both of
// them.
constexpr const char* kPersistent = R"([{"name": "Persistent", "components": [{"type": "GameManager"}],
    "children": [{"name": "AudioPlayer", "tag": "AudioPlayer", "components": [{"type": "AudioPlayer"}]}]}])";

class SceneFlowTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // Must come before gm is read, because building the GameManager is what sets the instance.
        Build(kPersistent);
        gm = GameManager::instance;
    }
    GameManager* gm = nullptr;
};

TEST_F(SceneFlowTest, ChapterManager_WritesItsNextSceneWhenCreated) {
    world().LoadSceneNow(2);
    EXPECT_EQ(gm->sceneToOpen, 3);
}

TEST_F(SceneFlowTest, TransitionInSlowMotion_ReachesTheLoadingSceneAfterFourSecondsOfRealTime) {
    world().LoadSceneNow(2);
    auto* timeS = world().FindWithTag("LevelManager")->GetComponent<TimeManager>();
    timeS->StartSlowMotion();
    // Gives the slow motion time to settle at 0.2 before the transition starts.
    tw().Seconds(1.1f);
    ASSERT_FLOAT_EQ(world().time().timeScale, 0.2f);

    world().FindObjectOfType<OpeningManager>()->SceneChange();
    EXPECT_TRUE(gm->sceneIsChanging);
    // Time is taken from the unscaled clock. At a scale of 0.2, four seconds of game time would
    // last 20 real seconds, so a transition that ran on game time would miss the check.
    const double start = world().time().unscaledTime;
    // The 10 second cap keeps a transition that never ends from hanging the test; the check for
    // scene 15 then fails.
    while (world().activeSceneIndex() == 2 && world().time().unscaledTime - start < 10.0) {
        tw().Frames(1);
    }
    ASSERT_EQ(world().activeSceneIndex(), 15);
    EXPECT_NEAR(world().time().unscaledTime - start, 4.0, 0.05);

    // Two frames are enough for the loading scene to open chapter 3 and to undo the slow motion
    // and the change flag.
    tw().Frames(2);
    EXPECT_EQ(world().activeSceneIndex(), 3);
    EXPECT_FLOAT_EQ(world().time().timeScale, 1.0f);
    EXPECT_FALSE(gm->sceneIsChanging);
    EXPECT_FALSE(gm->slowMotionOn);
}

TEST_F(SceneFlowTest, LoadingScene_WaitsForTheSoundReset) {
    gm->sceneToOpen = 1;
    // Holds the loading scene back: ten frames pass without a change until ResetAllAudio has run.
    AudioPlayer::instance->audioResetReady = false;
    world().LoadSceneNow(15);
    tw().Frames(10);
    EXPECT_EQ(world().activeSceneIndex(), 15);
    AudioPlayer::instance->ResetAllAudio();
    tw().Seconds(0.2f);
    EXPECT_EQ(world().activeSceneIndex(), 1);
}

// The state before a chapter is entered and the lists expected afterwards. The name becomes part
// of the test's name, so it may hold only letters, digits and underscores.
struct LoadingCase {
    const char* name;
    int storedChapter;
    int sceneToOpen;
    bool replay;
    std::vector<std::string> checkPointsBefore;
    std::vector<std::string> checkPointsAfter;
    std::vector<int32_t> unlockedAfter;
};

class LoadingRulesTest : public SceneFlowTest, public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(LoadingRulesTest, ChapterEntriesFollowTheThreeRules) {
    const LoadingCase& c = GetParam();
    gm->systemInfo["sceneIndex"] = c.storedChapter;
    gm->scenesUnlocked = {2};
    gm->checkPoints = c.checkPointsBefore;
    gm->sceneToOpen = c.sceneToOpen;
    // ResetInventory is the flag that marks the entry as a replay. The loading scene clears it
    // once it has been used.
    gm->ResetInventory = c.replay;

    world().LoadSceneNow(15);
    tw().Frames(1);

    EXPECT_EQ(gm->systemInfo.at("sceneIndex"), c.sceneToOpen);
    EXPECT_EQ(gm->checkPoints, c.checkPointsAfter);
    EXPECT_EQ(gm->scenesUnlocked, c.unlockedAfter);
    EXPECT_FALSE(gm->ResetInventory);
    // Reads the file back, which proves that the new state was saved and not just changed in
    // memory.
    GameData saved = ReadSave();
    EXPECT_EQ(saved.checkPoints, c.checkPointsAfter);
    EXPECT_EQ(saved.systemInfo.at("sceneIndex"), c.sceneToOpen);
}

// Going from chapter 2 to 3 drops the old checkpoints and adds 3 to the unlocked list. Staying on
// 3 keeps the checkpoints. Replaying 2 has equal numbers as well, and only the replay flag makes
// it start afresh; 2 is not added to the list a second time.
INSTANTIATE_TEST_SUITE_P(Cases, LoadingRulesTest,
                         ::testing::Values(LoadingCase{"NextChapter_StartsWithSceneStartedAlone",
                                                       2,
                                                       3,
                                                       false,
                                                       {"SceneStarted", "HSPOpeningDone"},
                                                       {"SceneStarted"},
                                                       {2, 3}},
                                           LoadingCase{"ContinuedChapter_KeepsItsList",
                                                       3,
                                                       3,
                                                       false,
                                                       {"SceneStarted", "HSPGelPickedup"},
                                                       {"SceneStarted", "HSPGelPickedup"},
                                                       {2, 3}},
                                           LoadingCase{"ReplayOfTheStoredChapter_StartsAfresh",
                                                       2,
                                                       2,
                                                       true,
                                                       {"SceneStarted", "HSPGelPickedup"},
                                                       {"SceneStarted"},
                                                       {2}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SceneFlowTest, LoadingScene_ClearsEveryRunTimeFlagIncludingTheOpeningZoom) {
    gm->sceneToOpen = 3;
    // Each flag is set to true first, so one that the loading scene forgets shows up in the loop
    // below.
    gm->slowMotionOn = gm->camZoomOn = gm->hintInactive = gm->inventoryInactive = true;
    gm->dialogueActive = gm->genericTextActive = gm->sceneIsChanging = gm->camIsInitialZooming = true;
    gm->hintID = 6;

    world().LoadSceneNow(15);
    tw().Frames(1);

    // Going through the dumped flags instead of naming them means that a flag added to the dump
    // later is checked too.
    Node flags = *gm->DumpState().Find("flags");
    for (size_t i = 0; i < flags.Size(); ++i) {
        EXPECT_FALSE(flags.At(i).AsBool()) << flags.KeyAt(i);
    }
    // hintID is a number and not among the flags, so it needs its own check.
    EXPECT_EQ(gm->hintID, 0);
}

class TitleAndEndTest : public SceneFlowTest, public ::testing::WithParamInterface<int> {};

// Runs for scenes 1 and 14. The stored chapter, the checkpoints and the inventory must come
// through unchanged, and no save file may appear.
TEST_P(TitleAndEndTest, GoingThereChangesNoProgressAndSavesNothing) {
    gm->systemInfo["sceneIndex"] = 5;
    gm->checkPoints = {"SceneStarted"};
    gm->inventory = {{3, 0}};
    gm->sceneToOpen = GetParam();
    gm->ResetInventory = true;

    world().LoadSceneNow(15);
    tw().Frames(1);

    EXPECT_EQ(gm->systemInfo.at("sceneIndex"), 5);
    EXPECT_EQ(gm->checkPoints, std::vector<std::string>{"SceneStarted"});
    EXPECT_EQ(gm->inventory, (std::map<int32_t, int32_t>{{3, 0}}));
    // Unlike entering a chapter, going to these scenes leaves the replay flag set.
    EXPECT_TRUE(gm->ResetInventory);
    EXPECT_FALSE(SaveExists());
}

INSTANTIATE_TEST_SUITE_P(Scenes, TitleAndEndTest, ::testing::Values(1, 14));

TEST_F(SceneFlowTest, ChapterNotBuilt_LeadsToTheEndSceneAndTheSaveStaysOnTheChapterPlayed) {
    gm->systemInfo["sceneIndex"] = 3;
    gm->scenesUnlocked = {2, 3};
    gm->checkPoints = {"SceneStarted", "SceneChange"};
    // Scene 4 cannot be opened here, so the loading scene has to turn to scene 14 without
    // recording a failure in the world.
    gm->sceneToOpen = 4;
    gm->ResetInventory = true;
    // The loading scene waits for the sound reset, so without this call scene 14 would not be
    // reached.
    AudioPlayer::instance->ResetAllAudio();

    world().LoadSceneNow(15);
    tw().Seconds(0.2f);

    EXPECT_EQ(world().activeSceneIndex(), 14);
    EXPECT_FALSE(world().failure().has_value());
    EXPECT_EQ(gm->systemInfo.at("sceneIndex"), 3);
    EXPECT_EQ(gm->checkPoints, (std::vector<std::string>{"SceneStarted", "SceneChange"}));
    EXPECT_EQ(gm->scenesUnlocked, (std::vector<int32_t>{2, 3}));
    // The replay flag is dropped even though the chapter never opens; the rest of the progress
    // stays as it was.
    EXPECT_FALSE(gm->ResetInventory);
    EXPECT_FALSE(SaveExists());
}

// What a broken scene would crash on is refused when it loads, naming the file, the object and what
// is missing.
using SceneRefusalTest = GameStateTest;

TEST_F(SceneRefusalTest, MissingReferencesAndPartnersAreContentErrors) {
    // Turns a refused load into its message. A load that goes through gives "accepted", which
    // contains none of the expected texts, so the check fails and prints it. Exceptions of other
    // types are not caught here.
    auto refusal = [&](const std::function<void()>& load) -> std::string {
        try {
            load();
        } catch (const ContentError& e) {
            return e.what();
        }
        return "accepted";
    };
    // Has to run before MakeGameManager below, because the missing GameManager is the very error
    // expected here.
    const std::string chapter = refusal([&] { world().LoadSceneNow(2); });
    EXPECT_NE(chapter.find("scenes/chapter.json: Manager: OpeningManager: finds no GameManager"),
              std::string::npos)
        << chapter;

    MakeGameManager();
    // The snippet fills in anim but leaves out eng, and the message must name that field.
    const std::string preload = refusal(
        [&] { Build(R"([{"name": "Boot", "components": [{"type": "PreloadControl", "anim": "@Boot"}]}])"); });
    EXPECT_NE(preload.find("snippet.json: Boot: PreloadControl.eng: is left empty"), std::string::npos)
        << preload;

    // The particle reference is valid, so what remains to complain about is the missing Inventory
    // object.
    const std::string use = refusal([&] {
        Build(
            R"([{"name": "Crib", "components": [{"type": "Initiator_ItemUse", "itemUseParticles": "@Crib/Burst"}],
                    "children": [{"name": "Burst", "components": [{"type": "ParticleSystem"}]}]}])");
    });
    EXPECT_NE(use.find("needs an active object tagged \"Inventory\" carrying Inventory"), std::string::npos)
        << use;
}

TEST(LoadingSceneManagerTable, ReplaysOfTheTwoLastVisitsGrantTheSameItemsAndEarlyChaptersNone) {
    // Copies the span into a vector so that the lists can be compared and printed. The order of
    // the items counts.
    auto items = [](int scene) {
        auto span = LoadingSceneManager::StartingItems(scene);
        return std::vector<int32_t>(span.begin(), span.end());
    };
    EXPECT_EQ(items(4), (std::vector<int32_t>{8, 10}));
    EXPECT_EQ(items(7), (std::vector<int32_t>{13, 5, 17, 14}));
    EXPECT_EQ(items(8), (std::vector<int32_t>{12, 14, 2}));
    EXPECT_EQ(items(9), (std::vector<int32_t>{12, 2, 11}));
    EXPECT_EQ(items(10), (std::vector<int32_t>{12, 3, 7}));
    // Compared with scene 10 instead of a written list, so the two replays have to stay alike if
    // the items change.
    EXPECT_EQ(items(11), items(10));
    EXPECT_EQ(items(12), (std::vector<int32_t>{12, 3}));
    EXPECT_EQ(items(13), (std::vector<int32_t>{18}));
    for (int scene : {2, 3, 5, 6}) {
        EXPECT_TRUE(items(scene).empty()) << scene;
    }
}

TEST_F(SceneFlowTest, SceneOpeningWithoutZoom_NeverSetsTheInitialZoomFlag) {
    auto* opening =
        Build(R"([{"name": "Cam", "components": [{"type": "Camera"}, {"type": "SceneOpening"}]}])")
            ->GetComponent<SceneOpening>();
    // With nothing to zoom, the component switches itself off within two frames and leaves the
    // flag alone.
    tw().Frames(2);
    EXPECT_FALSE(gm->camIsInitialZooming);
    EXPECT_FALSE(opening->enabled());
}

TEST_F(SceneFlowTest, SceneOpeningZoom_EasesTheCameraOverTwoSecondsThenReleasesTheFlag) {
    GameObject* cam = Build(R"([{"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera"},
        {"type": "SceneOpening", "startZoom": true}]}])");
    tw().Frames(1);
    EXPECT_TRUE(gm->camIsInitialZooming);
    tw().Seconds(1.0f);
    auto* camera = cam->GetComponent<Camera>();
    // One second in, the half height is still 0.125 above its final value of 5.0.
    EXPECT_NEAR(camera->halfHeight(), 5.125f, 0.02f);
    // Takes the total to a little over two seconds, so the zoom has ended and the flag must be
    // free again.
    tw().Seconds(1.1f);
    EXPECT_FALSE(gm->camIsInitialZooming);
    EXPECT_FLOAT_EQ(camera->halfHeight(), 5.0f);
}

}  // namespace
}  // namespace tw::test
