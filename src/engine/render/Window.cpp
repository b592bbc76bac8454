/*
 * Opens the window with its SDL renderer, feeds SDL's events to the World as input, and shows or
 * saves the drawn picture. A headless Window opens nothing at first: its offscreen target is made
 * by the first call to renderer(), and from then on TargetSize and SavePng work on that surface.
 * PollEvents hands each event to the mouse, finger, keyboard, controller or window handling;
 * pointer positions become target pixels first and reference coordinates after that. Focus,
 * minimising and the app's background state are folded into one foreground flag, and a change of
 * it ends the poll early.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace tw {

namespace {

// The key names OnController can push. The removal of a controller releases them by walking this
// list, so a name added to the button or stick handling must be added here as well.
constexpr const char* kPadKeys[] = {"Pad A",     "Pad B",          "Pad Start",      "Pad Left",
                                    "Pad Right", "Pad Stick Left", "Pad Stick Right"};

[[noreturn]] void SdlFail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}
}  // namespace

Window::Window(const EngineOptions& options)
    : headless_(options.headless), vsync_(options.vsync), offscreenExact_(!options.renderEveryFrame) {
    if (headless_) {
        return;
    }
    if (!options.applicationId.empty()) {
        // Read by SDL's Wayland driver when it opens; one given by the user is kept.
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.applicationId.c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SdlFail("cannot start the SDL video subsystem");
    }
    // Tells the destructor that the video subsystem has a start to be paired with a quit; a
    // headless Window leaves it unset.
    videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    if (options.maximized) {
        flags |= SDL_WINDOW_MAXIMIZED;
    }
    // A size remembered from a larger screen than this one would put the window's edges out of reach.
    windowed_ = {std::max(options.windowWidth, 1), std::max(options.windowHeight, 1), options.fullscreen,
                 options.maximized};
    // Each side is limited on its own: 2560 x 1440 on a display with 1920 x 1040 usable becomes
    // 1920 x 1040. When SDL cannot tell the bounds, the requested size stands.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        windowed_.width = std::min(windowed_.width, usable.w);
        windowed_.height = std::min(windowed_.height, usable.h);
    }
    window_ = SDL_CreateWindow("Timewalk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowed_.width,
                               windowed_.height, flags);
    if (window_ == nullptr) {
        // A destructor does not run for an object whose constructor throws, so the subsystem is
        // shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SdlFail("cannot open the window");
    }
    // The smallest size is 16:9 like the view, so a window shrunk to it shows no bars.
    SDL_SetWindowMinimumSize(window_, 480, 270);
    if (!options.windowIcon.empty()) {
        if (SDL_Surface* icon = IMG_Load(options.windowIcon.c_str())) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        } else {
            std::fprintf(stderr, "timewalk: %s: cannot read the window's icon: %s\n",
                         options.windowIcon.c_str(), IMG_GetError());
        }
    }
    // Controllers are optional: without the subsystem the game is played by touch, mouse and keys.
    controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersStarted_) {
        std::fprintf(stderr, "timewalk: game controllers are not available: %s\n", SDL_GetError());
    }
    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0));
    // The software fallback is asked for without vertical sync; with vsync_ set, Present paces its
    // frames by the clock.
    if (sdlRenderer_ == nullptr) {
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (sdlRenderer_ == nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SdlFail("cannot create a renderer for the window");
    }
    renderer_ = std::make_unique<Renderer2D>(sdlRenderer_, false);
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) {
        // At 60 Hz this is 16666 microseconds. A rate of 0 means SDL does not know it, and the
        // period then keeps its earlier value, which also avoids dividing by zero.
        framePeriod_ = std::chrono::microseconds(1000000 / mode.refresh_rate);
    }
}

// Goes from user to used: controllers before their subsystem, the Renderer2D before the SDL
// renderer it draws through, that renderer before the surface or window it draws on, and the video
// subsystem last.
Window::~Window() {
    for (SDL_GameController* controller : controllers_) {
        SDL_GameControllerClose(controller);
    }
    if (controllersStarted_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    renderer_.reset();
    if (sdlRenderer_ != nullptr) {
        SDL_DestroyRenderer(sdlRenderer_);
    }
    if (offscreen_ != nullptr) {
        SDL_FreeSurface(offscreen_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// With a window the constructor has already set renderer_, so the branch below runs only when
// headless, on the first call. Later calls return the same object, which lives as long as the
// Window.
Renderer2D& Window::renderer() {
    if (renderer_ == nullptr) {
        // Headless: a software target the size of the reference view, so a screenshot is the
        // picture a player on a 1080p screen sees.
        offscreen_ =
            SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kReferenceWidth),
                                           static_cast<int>(kReferenceHeight), 32, SDL_PIXELFORMAT_ARGB8888);
        if (offscreen_ == nullptr) {
            SdlFail("cannot make the offscreen picture");
        }
        sdlRenderer_ = SDL_CreateSoftwareRenderer(offscreen_);
        if (sdlRenderer_ == nullptr) {
            SdlFail("cannot make the offscreen renderer");
        }
        // Screenshots show every picture at exactly the size it is drawn; a run that draws every
        // frame measures what a window costs, so it draws as one does (tiles, pictures going up
        // over frames).
        renderer_ = std::make_unique<Renderer2D>(sdlRenderer_, offscreenExact_);
    }
    return *renderer_;
}

// Gives pixels of the drawing target, not window points. Before a headless target exists, or when
// SDL cannot report the size, it answers with the reference size, which is also the size
// renderer() gives the offscreen surface.
void Window::TargetSize(int* w, int* h) const {
    if (offscreen_ != nullptr) {
        *w = offscreen_->w;
        *h = offscreen_->h;
        return;
    }
    if (sdlRenderer_ == nullptr || SDL_GetRendererOutputSize(sdlRenderer_, w, h) != 0) {
        *w = static_cast<int>(kReferenceWidth);
        *h = static_cast<int>(kReferenceHeight);
    }
}

// Takes off the bar, then scales by the view's size. In a target of 1920 x 1200 the view is 1920 x
// 1080 at y = 60, so y = 600 gives (600 - 60) / 1080, half the reference height. Points on the
// bars are not clamped and come out negative or beyond the reference size.
Vec2 Window::WindowToReference(Vec2 p, int targetW, int targetH) {
    ViewRect v = Letterbox(targetW, targetH);
    return {(p.x - v.x) * kReferenceWidth / v.w, (p.y - v.y) * kReferenceHeight / v.h};
}

// `outputPoint` is in target pixels, so callers scale window points or finger positions before
// they pass them.
void Window::PushPointer(World& world, PointerEvent::Type type, Vec2 outputPoint) {
    int tw = 0;
    int th = 0;
    TargetSize(&tw, &th);
    world.input().Push(PointerEvent{type, WindowToReference(outputPoint, tw, th)});
}

void Window::PollEvents(World& world) {
    if (headless_) {
        return;
    }
    int winW = 1;
    int winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    int outW = 1;
    int outH = 1;
    TargetSize(&outW, &outH);
    // Mouse coordinates are in window points; on high-density screens the renderer has more pixels.
    float sx = static_cast<float>(outW) / std::max(winW, 1);
    // A 960 x 540 window with 1920 x 1080 output pixels gives a factor of 2 each way, so a click
    // at (100, 50) is passed on as (200, 100). The lower limit of 1 keeps a window without a size
    // from dividing by zero.
    float sy = static_cast<float>(outH) / std::max(winH, 1);
    SDL_Event e;
    // The game goes to or comes from the background in a frame of its own, before anything else
    // is polled: a phone may stop the program inside the next poll, and the save must be written
    // by then. A poll cut short leaves SDL's end-of-poll marker queued, which would end the next
    // poll before the events behind it.
    if (pollCutShort_) {
        SDL_FlushEvent(SDL_POLLSENTINEL);
        pollCutShort_ = false;
    }
    bool moved = false;
    // Only the window and app cases can set `moved`. The events behind such a change stay queued
    // for the next call.
    while (!moved && SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                world.RequestQuit();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events too; taking both would press twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                    break;
                }
                pointerDown_ = e.type == SDL_MOUSEBUTTONDOWN;
                PushPointer(world, pointerDown_ ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                            {e.button.x * sx, e.button.y * sy});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    PushPointer(world, PointerEvent::Type::Move, {e.motion.x * sx, e.motion.y * sy});
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                OnKeyboard(world, e);
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
            case SDL_CONTROLLERAXISMOTION:
                OnController(world, e);
                break;
            case SDL_WINDOWEVENT:
                moved = OnWindowEvent(world, e);
                break;
            // Both stages are handled alike: whichever comes first changes the flag, and the
            // second finds nothing changed and pushes nothing.
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                appInBackground_ = true;
                moved = PushForegroundIfChanged(world);
                break;
            case SDL_APP_WILLENTERFOREGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                appInBackground_ = false;
                moved = PushForegroundIfChanged(world);
                break;
            // One finger at a time acts as the pointer, and -1 means there is none. A second
            // finger is ignored, and it does not take over when the first lifts; only a new touch
            // does. Finger positions are fractions of the window, so they are multiplied by the
            // output size and not by sx and sy.
            case SDL_FINGERDOWN:
                if (primaryFinger_ < 0) {
                    primaryFinger_ = static_cast<long long>(e.tfinger.fingerId);
                    PushPointer(world, PointerEvent::Type::Down, {e.tfinger.x * outW, e.tfinger.y * outH});
                }
                break;
            case SDL_FINGERMOTION:
                if (static_cast<long long>(e.tfinger.fingerId) == primaryFinger_) {
                    PushPointer(world, PointerEvent::Type::Move, {e.tfinger.x * outW, e.tfinger.y * outH});
                }
                break;
            case SDL_FINGERUP:
                if (static_cast<long long>(e.tfinger.fingerId) == primaryFinger_) {
                    primaryFinger_ = -1;
                    PushPointer(world, PointerEvent::Type::Up, {e.tfinger.x * outW, e.tfinger.y * outH});
                }
                break;
            default:
                break;
        }
    }
    pollCutShort_ = moved;
}

void Window::OnKeyboard(World& world, const SDL_Event& e) {
    const SDL_Scancode key = e.key.keysym.scancode;
    const bool down = e.type == SDL_KEYDOWN;
    const bool enter = key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER;
    if (key == SDL_SCANCODE_F11 || (enter && (e.key.keysym.mod & KMOD_ALT) != 0)) {
        // The window's own keys: the game never sees them, so Alt+Enter does not also read on.
        if (down && e.key.repeat == 0) {
            ToggleFullscreen();
        }
        // Releases and repeats of these keys end here too; only the first press toggles, so
        // holding the key does not flip the window back and forth.
        return;
    }
    // The game gets one press and one release however long a key is held.
    if (e.key.repeat != 0) {
        return;
    }
    // By place on the keyboard, not by the letter a layout prints there.
    world.input().PushKey(SDL_GetScancodeName(key), down);
}

// Controllers are not told apart: each pushes the same key names, and they share one
// stickDirection_.
void Window::OnController(World& world, const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // SDL sends button and axis events only for opened controllers. Here `which` is a
            // device index, as opening needs; in the removal event it is an instance id, hence the
            // different lookup there.
            if (SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which)) {
                controllers_.push_back(controller);
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(controllers_, [&](SDL_GameController* controller) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) != e.cdevice.which) {
                    return false;
                }
                // Closed and dropped from the list together, so the destructor does not close it a
                // second time.
                SDL_GameControllerClose(controller);
                return true;
            });
            // A controller unplugged mid-walk must not leave Kyle walking (releases of keys not
            // held are ignored).
            for (const char* key : kPadKeys) {
                world.input().PushKey(key, false);
            }
            // Without this reset, a push in the same direction after reconnecting would look like
            // no change and press nothing.
            stickDirection_ = 0;
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name = nullptr;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A:
                    name = "Pad A";
                    break;
                case SDL_CONTROLLER_BUTTON_B:
                    name = "Pad B";
                    break;
                case SDL_CONTROLLER_BUTTON_START:
                    name = "Pad Start";
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    name = "Pad Left";
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    name = "Pad Right";
                    break;
                default:
                    return;
            }
            world.input().PushKey(name, e.type == SDL_CONTROLLERBUTTONDOWN);
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) {
                return;
            }
            // Past half-way walks; back under a quarter stops, so a stick held near the line does
            // not stutter.
            constexpr int kPush = 16384;
            constexpr int kLetGo = 8192;
            const int value = e.caxis.value;
            // Between the two limits the last direction holds: from rest, 12000 stays 0; after
            // 20000 has made it 1, 12000 keeps it 1, and 5000 brings it back to 0.
            int direction = stickDirection_;
            if (value <= -kPush) {
                direction = -1;
            } else if (value >= kPush) {
                direction = 1;
            } else if (value > -kLetGo && value < kLetGo) {
                direction = 0;
            }
            if (direction == stickDirection_) {
                return;
            }
            // The old direction is released before the new one is pressed, so a stick that jumps
            // from -20000 to 20000 in one event does not leave both keys held.
            if (stickDirection_ != 0) {
                world.input().PushKey(stickDirection_ < 0 ? "Pad Stick Left" : "Pad Stick Right", false);
            }
            if (direction != 0) {
                world.input().PushKey(direction < 0 ? "Pad Stick Left" : "Pad Stick Right", true);
            }
            stickDirection_ = direction;
            return;
        }
        default:
            return;
    }
}

// Returns true when the event changed the foreground state, which makes PollEvents stop there.
bool Window::OnWindowEvent(World& world, const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
        // A minimised window can come back maximised, so either event ends the minimised state.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const Uint32 flags = SDL_GetWindowFlags(window_);
            // Only the size of a plain window is remembered. A 1280 x 720 window that goes full
            // screen at 1920 x 1080 keeps 1280 x 720 in windowed_, the size Placement reports.
            if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) == 0) {
                SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
            }
            break;
        }
        default:
            return false;
    }
    return PushForegroundIfChanged(world);
}

// The game counts as in front only while the window has focus, is not minimised and the app is not
// in the background. Minimising may bring both a focus loss and a minimise event; the first pushes
// the change and the other returns false.
bool Window::PushForegroundIfChanged(World& world) {
    const bool foreground = focused_ && !minimized_ && !appInBackground_;
    if (foreground == foreground_) {
        return false;
    }
    foreground_ = foreground;
    world.input().PushForeground(foreground);
    return true;
}

void Window::ToggleFullscreen() {
    if (window_ == nullptr) {
        return;
    }
    // SDL's desktop full screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test
    // recognises the mode set below. If the switch fails, the game goes on in the mode it has.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        std::fprintf(stderr, "timewalk: cannot switch %s full screen: %s\n", full ? "out of" : "to",
                     SDL_GetError());
    }
}

// Combines the last plain window size with the window's present flags, so a full screen window
// still reports the size to return to. Without a window, windowed_ is returned as it stands.
WindowPlacement Window::Placement() const {
    WindowPlacement placement = windowed_;
    if (window_ != nullptr) {
        const Uint32 flags = SDL_GetWindowFlags(window_);
        placement.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
        placement.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    }
    return placement;
}

void Window::Present() {
    if (window_ == nullptr || sdlRenderer_ == nullptr) {
        return;
    }
    SDL_RenderPresent(sdlRenderer_);
    // Where the display does not hold the frame until its refresh (no vertical sync, or a driver
    // that ignores it), the frames are paced here instead of spinning as fast as the machine goes.
    const auto now = std::chrono::steady_clock::now();
    // At 60 Hz a frame that returns 3 ms after the last was not held by the display, so it sleeps
    // until 16.7 ms after the last one; one that returns after 12 ms is past the half-period and
    // passes. With vsync_ off nothing is paced.
    if (vsync_ && now - lastPresent_ < framePeriod_ / 2) {
        std::this_thread::sleep_until(lastPresent_ + framePeriod_);
        // Read again after the sleep, so the next interval is measured from the real wake-up time.
        lastPresent_ = std::chrono::steady_clock::now();
    } else {
        lastPresent_ = now;
    }
}

bool Window::SavePng(const std::string& path, std::string* error) {
    // Returns false so that callers can return its result directly; `error` may be null when the
    // reason is not wanted.
    auto fail = [&](const std::string& what) {
        if (error != nullptr) {
            *error = path + ": " + what + ": " + SDL_GetError();
        }
        return false;
    };
    // The offscreen surface is saved whole, while a window's picture below is cut to the view,
    // without the bars.
    if (offscreen_ != nullptr) {
        if (IMG_SavePNG(offscreen_, path.c_str()) != 0) {
            return fail("cannot write the screenshot");
        }
        return true;
    }
    if (sdlRenderer_ == nullptr) {
        return fail("nothing has been drawn");
    }
    ViewRect v = renderer_->view();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, v.w, v.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (shot == nullptr) {
        return fail("cannot make the screenshot picture");
    }
    SDL_Rect area{v.x, v.y, v.w, v.h};
    // Reads back what the renderer holds now. SDL does not promise the contents after
    // SDL_RenderPresent, so with a window this belongs between drawing and Present. If the read
    // fails, no file is written.
    bool ok =
        SDL_RenderReadPixels(sdlRenderer_, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return ok ? true : fail("cannot write the screenshot");
}

}  // namespace tw
