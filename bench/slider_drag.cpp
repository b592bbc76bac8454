// Worst frame time while the music slider of the settings panel is dragged across its whole range
// on the title screen. Every change of the slider stores the volume and saves the game, and the
// save replaces the file with flushes to disk, so this measures what a drag costs a frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "engine/Engine.h"
#include "engine/core/EngineSetup.h"
#include "engine/ui/UIRect.h"
#include "platform/DeviceServices.h"
#include "ui/PanelMainMenuController.h"
#include "ui/PanelPauseController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDragFrames = 120;

void Steps(tw::World& world, float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
        world.Step(kFrame);
    }
}

}  // namespace

int main() {
    // A real folder on disk, so that the flushes cost what they cost a player.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tw-bench-slider";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    tw::DeviceServices device;
    tw::GameServices::Install({folder.string(), &device, nullptr});

    tw::World world(tw::WorldConfig{TW_CONTENT_DIR, 1});
    tw::EngineOptions options;
    options.headless = true;
    tw::InstallEngineSystems(world, options);
    world.LoadSceneNow(0);
    Steps(world, 0.1f);
    world.LoadSceneNow(1);
    Steps(world, 2.0f);
    world.FindWithTag("MainMenu")->GetComponent<tw::PanelMainMenuController>()->DisplayPausePanel();
    Steps(world, 0.6f);
    world.FindWithTag("PanelPause")->GetComponent<tw::PanelPauseController>()->DisplaySettingsPanel();
    Steps(world, 0.6f);

    const tw::Rect track = world.FindWithTag("BGMSlider")->GetComponent<tw::UIRect>()->ScreenRect();
    const float y = track.y + track.h * 0.5f;
    std::vector<double> millis;
    float lowest = 1.0f;
    // Full range and back: from the right end to the left end and back again.
    for (int i = 0; i <= 2 * kDragFrames; ++i) {
        const float u =
            i <= kDragFrames ? 1.0f - float(i) / kDragFrames : float(i - kDragFrames) / kDragFrames;
        const tw::Vec2 at{track.x + track.w * u, y};
        using Type = tw::PointerEvent::Type;
        world.input().Push({i == 0 ? Type::Down : Type::Move, at});
        const auto start = std::chrono::steady_clock::now();
        world.Step(kFrame);
        millis.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        lowest = std::min(lowest, tw::GameManager::instance->volume.at(tw::GameManager::kBgmVolKey));
    }
    world.input().Push({tw::PointerEvent::Type::Up, {track.x, y}});
    world.Step(kFrame);

    std::vector<double> sorted = millis;
    std::sort(sorted.begin(), sorted.end());
    std::printf("slider drag: %zu frames, stored music volume went down to %.2f and back to %.2f\n",
                millis.size(), lowest, tw::GameManager::instance->volume.at(tw::GameManager::kBgmVolKey));
    std::printf("frame time ms: median %.3f  p95 %.3f  worst %.3f\n", sorted[sorted.size() / 2],
                sorted[sorted.size() * 95 / 100], sorted.back());
    std::printf("budget 16 ms: %s\n", sorted.back() <= 16.0 ? "met" : "MISSED");
    std::filesystem::remove_all(folder);
    return 0;
}
