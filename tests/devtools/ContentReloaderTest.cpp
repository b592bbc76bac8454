// Reload on change under a running game: the baby room's scene file is edited on disk while the
// chapter plays, with the developer overlay in place as --dev makes it.
#include "devtools/ContentReloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "devtools/CheckpointJump.h"
#include "devtools/DevOverlay.h"
#include "dialogue/DialogueList.h"
#include "engine/core/EngineSetup.h"
#include "engine/ui/Text.h"
#include "platform/DeviceServices.h"
#include "support/TestWorld.h"
#include "ui/CanvasManager.h"

namespace tw::test {
namespace {

// Fails the way a component does that finds its scene unusable while it starts.
class ThrowsWhenCreated : public Component {
public:
    // Throws the same ContentError that a bad file causes, with the path of this object, so the
    // failure takes the way of a scene load that went wrong. The test finds the message again in
    // the banner.
    void Awake() override {
        throw ContentError(
            ContentProblem{"", gameObject()->Path(), "ThrowsWhenCreated", "cannot start here"});
    }
};
// Registered so that a scene file can name it as a component type; the body is empty because it
// has no fields to read.
TW_REGISTER_COMPONENT(ThrowsWhenCreated) {}

// Relative to the content folder, as Read and Write expect it.
constexpr const char* kScene = "scenes/babyroom01.json";

// Each test starts in chapter 4 with two checkpoints and two items, the state that a restart has
// to keep. A test edits a file, calls Settle to let the reloader notice it, and calls ReachScene
// where it expects the scene to start again.
class ContentReloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        CanvasManager::ClearAllEvents();
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        content_ = std::filesystem::temp_directory_path() / ("tw-reload-content-" + name);
        data_ = std::filesystem::temp_directory_path() / ("tw-reload-data-" + name);
        std::filesystem::remove_all(content_);
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        // The scenes and dialogues are a copy to edit; everything else is the real content, linked.
        const std::filesystem::path real(TW_CONTENT_DIR);
        for (const auto& entry : std::filesystem::directory_iterator(real)) {
            const auto target = content_ / entry.path().filename();
            if (entry.path().filename() == "scenes" || entry.path().filename() == "dialogues") {
                std::filesystem::copy(entry.path(), target, std::filesystem::copy_options::recursive);
            } else {
                std::filesystem::create_directories(content_);
                std::filesystem::create_symlink(entry.path(), target);
            }
        }
        // Kept before the first edit. With builds each version from this text, so edits replace
        // one another instead of piling up, and writing it back mends the file.
        original_ = Read(kScene);
        GameServices::Install({data_.string(), &device_, nullptr});
        world_ = std::make_unique<TestWorld>(content_.string());
        EngineOptions options;
        options.headless = true;
        InstallEngineSystems(world(), options);
        world().LoadSceneNow(0);
        world_->Frames(1);
        // Made before the jump, so the overlay has to outlast the scene changes that follow:
        // Settle and the banner helpers reach it through DevOverlay::instance.
        world().Instantiate(Node::Parse(R"([{"prefab": "dev/DevOverlay"}])", "test"), "test");
        JumpToCheckpoint(world(), {4, {"FirstDialogueDone", "BBRAnnaIsTapped"}, {"Gel", "Info 1918"}});
        ASSERT_TRUE(ReachScene(4));
    }
    void TearDown() override {
        world_.reset();
        GameServices::Install({});
        // Removing a symbolic link deletes the link and not what it points to, so the real content
        // stays.
        std::filesystem::remove_all(content_);
        std::filesystem::remove_all(data_);
    }

    World& world() { return world_->world; }
    std::string Read(const std::string& path) {
        std::ifstream in(content_ / path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(content_ / path) << text; }
    // The scene file with `object` added first among its objects.
    std::string With(const std::string& object) {
        std::string text = original_;
        // The searched text is 12 characters long, so the object lands right behind the bracket.
        // The file must spell it exactly like this, and must have an object there already, because
        // a comma is added after the new one.
        text.insert(text.find("\"objects\": [") + 12, object + ",");
        return text;
    }
    bool ReachScene(int scene) {
        // The scene number alone is not enough: a restart of scene 4 begins with scene 4 still
        // active, so the loop also waits while a load is pending. 900 frames are fifteen seconds.
        for (int i = 0; i < 900 && (world().activeSceneIndex() != scene || world().sceneLoadPending()); ++i) {
            world_->Frames(1);
        }
        world_->Frames(2);
        return world().activeSceneIndex() == scene;
    }
    // Frames until the reloader has polled (and any restart it asked for has passed the loading
    // scene), reporting a failed scene load as the program does with --dev.
    void Settle() {
        // Runs all 120 frames, two seconds, with no early way out, because some tests have to see
        // that nothing was restarted.
        for (int i = 0; i < 120; ++i) {
            world_->Frames(1);
            if (world().failure()) {
                // The reloader sits on the overlay's own object. It takes the failure over, and
                // the tests expect failure() to be empty afterwards.
                DevOverlay::instance->GetComponent<ContentReloader>()->SceneFailed(*world().failure());
            }
        }
    }
    bool BannerShown() { return DevOverlay::instance->errorBanner->activeSelf(); }
    std::string Banner() { return DevOverlay::instance->errorText->text(); }

    DeviceServices device_;
    std::filesystem::path content_;
    std::filesystem::path data_;
    std::string original_;
    std::unique_ptr<TestWorld> world_;
};

TEST_F(ContentReloaderTest, AChangedSceneOrDialogue_RestartsTheSceneWithTheStateKept) {
    // The marker must be missing before the edit, or finding it later would not prove that the
    // file was read again.
    ASSERT_EQ(world().FindByPath("ReloadMarker"), nullptr);
    Write(kScene, With(R"({"name": "ReloadMarker"})"));
    Settle();
    ASSERT_TRUE(ReachScene(4));
    EXPECT_NE(world().FindByPath("ReloadMarker"), nullptr);

    const std::string dialogue = "dialogues/babyroom/00_home_again.en.txt";
    // Read finishes before Write is called, so the old text is in memory by the time the file is
    // opened and emptied.
    Write(dialogue, "[SpeakerAna]Written again.\n" + Read(dialogue));
    Settle();
    ASSERT_TRUE(ReachScene(4));
    auto* list = world().FindWithTag("DialogueManager")->GetComponent<DialogueList>();
    // With position 0, rfind can match only at the very start, so a result of 0 means that the
    // text begins with the new line.
    EXPECT_EQ(list->dialogueUnits[0].textAssetENG->text.rfind("[SpeakerAna]Written again.", 0), 0u);
    EXPECT_FALSE(BannerShown());
    GameManager& gm = *GameManager::instance;
    EXPECT_TRUE(gm.HasCheckPoint(CheckPoints::BBRAnnaIsTapped));
    // Gel, id 8, is still in slot 0 and Info 1918, id 10, in slot 1.
    EXPECT_EQ(gm.inventory, (std::map<int32_t, int32_t>{{8, 0}, {10, 1}}));
}

TEST_F(ContentReloaderTest, ABrokenSceneFile_IsReportedOnScreenAndTheSceneGoesOn) {
    // "halfHeigth" is misspelled on purpose: a field the Camera does not know makes the file
    // unusable while the old scene is still running.
    Write(kScene, With(R"({"name": "ReloadMarker", "components": [{"type": "Camera", "halfHeigth": 5}]})"));
    Settle();
    EXPECT_FALSE(world().failure());
    EXPECT_EQ(world().activeSceneIndex(), 4);
    EXPECT_EQ(world().FindByPath("ReloadMarker"), nullptr);  // the scene as it was
    ASSERT_TRUE(BannerShown());
    EXPECT_NE(Banner().find("scenes/babyroom01.json: ReloadMarker: Camera.halfHeigth"), std::string::npos)
        << Banner();

    // The same object with the field spelled correctly: one edit has to both take the banner down
    // and restart the scene.
    Write(kScene, With(R"({"name": "ReloadMarker", "components": [{"type": "Camera", "halfHeight": 5}]})"));
    Settle();
    ASSERT_TRUE(ReachScene(4));
    EXPECT_FALSE(BannerShown());
    EXPECT_NE(world().FindByPath("ReloadMarker"), nullptr);
}

TEST_F(ContentReloaderTest, ASceneThatFailsWhileItStarts_IsClearedAwayAndStartsAgainWhenMended) {
    // This file reads without a problem, as the type is registered. The fault appears only when
    // Awake runs, and by then the old scene has been left.
    Write(kScene, With(R"({"name": "Unstartable", "components": [{"type": "ThrowsWhenCreated"}]})"));
    Settle();
    EXPECT_FALSE(world().failure());
    ASSERT_TRUE(BannerShown());
    EXPECT_NE(Banner().find("cannot start here"), std::string::npos) << Banner();
    // The scene's other objects must not stay behind half started, but GameManager has to survive,
    // since it carries the checkpoints into the next attempt.
    EXPECT_EQ(world().FindByPath("LevelManager"), nullptr);
    EXPECT_NE(GameManager::instance, nullptr);

    // No jump is made here: the change of the file alone has to start the scene again from the
    // state that was kept.
    Write(kScene, original_);
    Settle();
    ASSERT_TRUE(ReachScene(4));
    EXPECT_FALSE(BannerShown());
    EXPECT_NE(world().FindByPath("LevelManager"), nullptr);
    EXPECT_TRUE(GameManager::instance->HasCheckPoint(CheckPoints::BBRAnnaIsTapped));
}

}  // namespace
}  // namespace tw::test
