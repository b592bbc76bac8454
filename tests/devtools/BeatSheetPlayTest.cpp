// The beat sheets against real play: the autoplayer plays every built chapter from the boot scene,
// and at the end of each step (just before the next checkpoint, or the next scene) the recorded
// checkpoints and the inventory must be one point of that chapter's beat sheet, with the items the
// sheet says; and every point of every sheet must be passed through.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "app/Autoplayer.h"
#include "app/GameProbe.h"
#include "core/GameManager.h"
#include "core/GameServices.h"
#include "devtools/BeatSheet.h"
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

TEST(BeatSheetPlayTest, EveryStepOfPlayIsAPointOfItsChaptersBeatSheetWithItsItems) {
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

        // The story ends in the end scene, early while later chapters are not built yet.
        const int goal = SceneFlow::kEndScene;
        Autoplayer player(world, MakeGameProbe(world), goal);
        world.LoadSceneNow(SceneFlow::kBootScene);

        std::vector<Moment> ends;
        Moment current;
        auto observe = [&] {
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
            if (now.scene != current.scene || now.checkpoints != current.checkpoints) {
                if (SceneFlow::IsChapter(current.scene)) {
                    ends.push_back(current);
                }
            }
            current = now;
        };
        std::optional<int> done;
        for (long frame = 0; !done && frame < 60L * 60 * 30; ++frame) {
            done = player.Tick();
            if (!done) {
                world.Step(1.0f / 60.0f);
                video.Tick(1.0f / 60.0f);
                done = player.AfterFrame();
            }
            ASSERT_FALSE(world.failure()) << *world.failure();
            observe();
        }
        ASSERT_EQ(done, 0) << "the autoplayer did not reach scene " << goal;

        std::map<int, std::set<size_t>> passed;
        for (const Moment& end : ends) {
            const ChapterBeats* chapter = sheets->Find(end.scene);
            ASSERT_NE(chapter, nullptr)
                << "scene " << end.scene << " has no beat sheet: add one under content/"
                << BeatSheets::kFolder << " (the format is in src/devtools/BeatSheet.h)";
            bool found = false;
            for (size_t point = 0; point < chapter->PointCount() && !found; ++point) {
                JumpTarget target = chapter->TargetAt(point);
                std::set<std::string> checkpoints(target.checkpoints.begin(), target.checkpoints.end());
                checkpoints.insert("SceneStarted");
                if (checkpoints != end.checkpoints) {
                    continue;
                }
                found = true;
                passed[end.scene].insert(point);
                std::sort(target.items.begin(), target.items.end());
                EXPECT_EQ(target.items, end.items)
                    << chapter->file << " point " << point << " (" << Describe(end.checkpoints)
                    << "): play holds " << Describe(end.items) << ", the sheet says "
                    << Describe(target.items);
            }
            EXPECT_TRUE(found) << "scene " << end.scene << " was played with the checkpoints "
                               << Describe(end.checkpoints) << ", which are no point of " << chapter->file;
        }
        for (const ChapterBeats& chapter : sheets->chapters) {
            if (!passed.count(chapter.scene)) {
                continue;  // not built yet
            }
            for (size_t point = 0; point < chapter.PointCount(); ++point) {
                EXPECT_TRUE(passed[chapter.scene].count(point))
                    << chapter.file << " point " << point << " is never passed through in play";
            }
        }
    }
    GameServices::Install({});
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tw::test
