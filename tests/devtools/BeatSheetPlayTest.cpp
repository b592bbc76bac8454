// The beat sheets against real play: every built chapter is opened at its start by the checkpoint
// jump and played by the autoplayer until it hands over to the next scene; at the end of each step
// (just before the next checkpoint is recorded) the recorded checkpoints and the inventory must be
// one point of the chapter's beat sheet, with the items the sheet says, and every point of the
// sheet must be passed through. A built chapter without a sheet fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "app/Autoplayer.h"
#include "app/GameProbe.h"
#include "core/GameManager.h"
#include "core/GameServices.h"
#include "devtools/BeatSheet.h"
#include "devtools/CheckpointJump.h"
#include "engine/core/EngineSetup.h"
#include "inventory/Inventory.h"
#include "platform/DeviceServices.h"
#include "platform/LocalVideoService.h"
#include "scenes/SceneFlow.h"
#include "support/TestWorld.h"
#include "ui/CanvasManager.h"

namespace tw::test {
namespace {

struct Moment {
    int scene = -1;
    std::set<std::string> checkpoints;
    std::vector<std::string> items;  // sorted
};

std::string Describe(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        out += (out.empty() ? "" : ", ") + n;
    }
    return out;
}

std::string Describe(const std::vector<std::string>& names) {
    return Describe(std::set<std::string>(names.begin(), names.end()));
}

// The state of play at one moment.
Moment Observe(World& world) {
    Moment now;
    now.scene = world.activeSceneIndex();
    if (GameManager* gm = GameManager::instance) {
        now.checkpoints.insert(gm->checkPoints.begin(), gm->checkPoints.end());
    }
    if (GameObject* object = world.FindWithTag("Inventory")) {
        for (const ItemRef& item : object->GetComponentInChildren<Inventory>(true)->items) {
            if (item) {
                now.items.push_back(item->itemName);
            }
        }
    }
    std::sort(now.items.begin(), now.items.end());
    return now;
}

// Checks the ends of the steps played against `chapter`'s sheet.
void Compare(const ChapterBeats& chapter, const std::vector<Moment>& ends) {
    std::set<size_t> passed;
    for (const Moment& end : ends) {
        bool found = false;
        for (size_t point = 0; point < chapter.PointCount() && !found; ++point) {
            JumpTarget target = chapter.TargetAt(point);
            std::set<std::string> checkpoints(target.checkpoints.begin(), target.checkpoints.end());
            checkpoints.insert("SceneStarted");
            if (checkpoints != end.checkpoints) {
                continue;
            }
            found = true;
            passed.insert(point);
            std::sort(target.items.begin(), target.items.end());
            EXPECT_EQ(target.items, end.items)
                << chapter.file << " point " << point << " (" << Describe(end.checkpoints) << "): play holds "
                << Describe(end.items) << ", the sheet says " << Describe(target.items);
        }
        EXPECT_TRUE(found) << "scene " << end.scene << " was played with the checkpoints "
                           << Describe(end.checkpoints) << ", which are no point of " << chapter.file;
    }
    for (size_t point = 0; point < chapter.PointCount(); ++point) {
        EXPECT_TRUE(passed.count(point))
            << chapter.file << " point " << point << " is never passed through in play";
    }
}

TEST(BeatSheetPlayTest, EveryChapterPlayedFromItsStartPassesThroughItsBeatSheet) {
    CanvasManager::ClearAllEvents();
    const auto folder = std::filesystem::temp_directory_path() / "tw-beats-play";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    DeviceServices device;
    LocalVideoService video(LocalVideoService::Mode::Ready);
    GameServices::Install({folder.string(), &device, &video});
    {
        TestWorld tw(TW_CONTENT_DIR);
        World& world = tw.world;
        EngineOptions options;
        options.headless = true;
        InstallEngineSystems(world, options);
        auto sheets = world.resources().Load<BeatSheets>(BeatSheets::kFolder);
        world.LoadSceneNow(SceneFlow::kBootScene);
        tw.Frames(1);
        auto frame = [&] {
            world.Step(1.0f / 60.0f);
            video.Tick(1.0f / 60.0f);
            ASSERT_FALSE(world.failure()) << *world.failure();
        };

        for (int scene = SceneFlow::kOpening; scene <= SceneFlow::kPark; ++scene) {
            if (!SceneFlow::CanOpenChapter(world.sceneIndex(), scene)) {
                continue;
            }
            const ChapterBeats* chapter = sheets->Find(scene);
            ASSERT_NE(chapter, nullptr)
                << "scene " << scene << " has no beat sheet: add one under content/" << BeatSheets::kFolder
                << " (the format is in src/devtools/BeatSheet.h)";
            JumpToCheckpoint(world, chapter->TargetAt(0));
            for (int i = 0; i < 600 && (world.activeSceneIndex() != scene || world.sceneLoadPending()); ++i) {
                frame();
            }
            ASSERT_EQ(world.activeSceneIndex(), scene);

            // Played until the chapter asks for another scene.
            Autoplayer player(world, MakeGameProbe(world), SceneFlow::kEndScene);
            std::vector<Moment> ends;
            Moment current = Observe(world);
            std::optional<int> done;
            for (long f = 0; !done && f < 60L * 60 * 20; ++f) {
                done = player.Tick();
                if (done) {
                    break;
                }
                frame();
                if (world.requestedScene() != scene) {
                    done = 0;
                }
                Moment now = Observe(world);
                if (now.checkpoints != current.checkpoints) {
                    ends.push_back(current);
                }
                current = now;
            }
            ASSERT_EQ(done, 0) << "the autoplayer did not finish scene " << scene;
            ends.push_back(current);
            Compare(*chapter, ends);
        }
    }
    GameServices::Install({});
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tw::test
