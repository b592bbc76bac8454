// The game's window or, headless, an offscreen software target of 1920 x 1080 made only when a
// picture is asked for (drawn exactly, for screenshots, or as a window draws when every frame is
// drawn, for benchmarks). Turns mouse and touch into one pointer in reference space (through the
// letterbox), keys and game-controller buttons into named keys (see Input), focus, minimising and
// a phone's background events into the game's foreground state, and the window's close into
// World::RequestQuit. F11 and Alt+Enter switch between the window and full screen.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSetup.h"
#include "engine/core/Input.h"
#include "engine/render/Renderer2D.h"

struct SDL_Window;
struct SDL_Surface;
struct _SDL_GameController;
union SDL_Event;

namespace tw {

class World;

// Where the window is, for the next start: its size when neither full screen nor maximised (in
// screen points), and whether it fills the screen or is maximised.
struct WindowPlacement {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool maximized = false;
};

class Window {
public:
    // Opens the window (resizable, at the screen's full pixel density, accelerated where available,
    // with vsync unless the options turn it off, no larger than the screen) unless
    // `options.headless`, and starts listening to game controllers. Throws std::runtime_error
    // naming the SDL failure; an icon that cannot be read is reported on stderr and the window
    // opens without it.
    explicit Window(const EngineOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool headless() const { return headless_; }
    // Polls the window's events: pointer, key and foreground events go into `world.input()`, a close
    // asks the world to quit.
    void PollEvents(World& world);
    // Switches between full screen (at the desktop's resolution) and the window; nothing headless.
    void ToggleFullscreen();
    // The window's placement now; the options' size when headless.
    WindowPlacement Placement() const;
    // The renderer to draw with, making the offscreen target on first use when headless.
    Renderer2D& renderer();
    // The current target's size in pixels.
    void TargetSize(int* w, int* h) const;
    // Shows the frame (windowed), with vsync at most once per refresh of the display; nothing when
    // headless.
    void Present();
    // Writes the last drawn frame's view (the letterboxed game area) as a PNG; false with `error`.
    bool SavePng(const std::string& path, std::string* error);

    // Maps a point in window pixels to reference space through the letterbox of a
    // `targetW` x `targetH` target.
    static Vec2 WindowToReference(Vec2 windowPoint, int targetW, int targetH);

private:
    void PushPointer(World& world, PointerEvent::Type type, Vec2 outputPoint);
    void OnKeyboard(World& world, const SDL_Event& e);
    void OnController(World& world, const SDL_Event& e);
    // Both return whether the game went to or came back from the background.
    bool OnWindowEvent(World& world, const SDL_Event& e);
    // Tells the world when focus, minimising or a phone's background events change whether the
    // game is in the foreground.
    bool PushForegroundIfChanged(World& world);

    bool headless_;
    bool vsync_;
    bool offscreenExact_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    std::unique_ptr<Renderer2D> renderer_;
    bool videoStarted_ = false;
    bool pointerDown_ = false;
    long long primaryFinger_ = -1;
    bool controllersStarted_ = false;
    std::vector<_SDL_GameController*> controllers_;
    // The stick's direction as a key: -1 left, 0 middle, 1 right.
    int stickDirection_ = 0;
    bool focused_ = true;
    bool minimized_ = false;
    bool appInBackground_ = false;
    bool foreground_ = true;
    bool pollCutShort_ = false;
    WindowPlacement windowed_;
    std::chrono::steady_clock::duration framePeriod_ = std::chrono::microseconds(16667);
    std::chrono::steady_clock::time_point lastPresent_;
};

}  // namespace tw
