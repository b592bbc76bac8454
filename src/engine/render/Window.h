// The game's window or, headless, an offscreen software target of 1920 x 1080 made only when a
// picture is asked for. Turns mouse and touch into one pointer in reference space (through the
// letterbox) and the window's close into World::RequestQuit.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/EngineSetup.h"
#include "engine/core/Input.h"
#include "engine/render/Renderer2D.h"

struct SDL_Window;
struct SDL_Surface;

namespace tw {

class World;

class Window {
public:
    // Opens the window (resizable, vsync, accelerated where available) unless `options.headless`.
    // Throws std::runtime_error naming the SDL failure.
    explicit Window(const EngineOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool headless() const { return headless_; }
    // Polls the window's events: pointer events go into `world.input()`, a close asks the world to quit.
    void PollEvents(World& world);
    // The renderer to draw with, making the offscreen target on first use when headless.
    Renderer2D& renderer();
    // The current target's size in pixels.
    void TargetSize(int* w, int* h) const;
    // Shows the frame (windowed), at most once per refresh of the display; nothing when headless.
    void Present();
    // Writes the last drawn frame's view (the letterboxed game area) as a PNG; false with `error`.
    bool SavePng(const std::string& path, std::string* error);

    // Maps a point in window pixels to reference space through the letterbox of a
    // `targetW` x `targetH` target.
    static Vec2 WindowToReference(Vec2 windowPoint, int targetW, int targetH);

private:
    void PushPointer(World& world, PointerEvent::Type type, Vec2 outputPoint);

    bool headless_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    std::unique_ptr<Renderer2D> renderer_;
    bool videoStarted_ = false;
    bool pointerDown_ = false;
    long long primaryFinger_ = -1;
    std::chrono::steady_clock::duration framePeriod_ = std::chrono::microseconds(16667);
    std::chrono::steady_clock::time_point lastPresent_;
};

}  // namespace tw
