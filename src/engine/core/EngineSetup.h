// How a game run puts the engine's systems into its World. Each media module registers a factory
// with TW_REGISTER_SYSTEM; InstallEngineSystems adds them in ascending `order`, which is also their
// order within each frame phase.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace tw {

struct EngineOptions {
    // No window, no audio device: offscreen rendering only for screenshots, silent audio.
    bool headless = false;
    // Draw every frame even when headless (benchmarks), as a window does; otherwise headless draws
    // only on request, exactly, for screenshots.
    bool renderEveryFrame = false;
    // The window's size in screen points (a high-density screen gives it more pixels), whether it
    // fills the screen, and whether it opens maximised.
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    bool maximized = false;
    // A picture file (.svg or .png) for the window's icon; none when empty.
    std::string windowIcon;
    // The name of the game's desktop entry, by which a Wayland desktop ties the window to its menu
    // entry and icon (an X11 desktop goes by the program's name); none when empty.
    std::string applicationId;
    // Windowed: show each frame at the display's refresh (off only for benchmarks, which draw as
    // fast as they can).
    bool vsync = true;
    // A font file to use instead of the fontconfig look-up (Latin and Japanese).
    std::string latinFont;
    std::string cjkFont;
};

using SystemFactory = std::function<void(World& world, const EngineOptions& options)>;

// Registers a system factory; `order` places the system among the others (lower first).
void RegisterSystemFactory(const char* name, int order, SystemFactory factory);
// Adds every registered system to `world`.
void InstallEngineSystems(World& world, const EngineOptions& options);

#define TW_REGISTER_SYSTEM(Name, Order, ...)                    \
    static const bool twSystem_##Name = [] {                    \
        ::tw::RegisterSystemFactory(#Name, Order, __VA_ARGS__); \
        return true;                                            \
    }()

}  // namespace tw
