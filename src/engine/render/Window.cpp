#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace tw {

namespace {
[[noreturn]] void SdlFail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}
}  // namespace

Window::Window(const EngineOptions& options) : headless_(options.headless) {
    if (headless_) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SdlFail("cannot start the SDL video subsystem");
    }
    videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow("Timewalk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.windowWidth, options.windowHeight, flags);
    if (window_ == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SdlFail("cannot open the window");
    }
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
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
        framePeriod_ = std::chrono::microseconds(1000000 / mode.refresh_rate);
    }
}

Window::~Window() {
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
        // Screenshots show every picture at exactly the size it is drawn.
        renderer_ = std::make_unique<Renderer2D>(sdlRenderer_, true);
    }
    return *renderer_;
}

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

Vec2 Window::WindowToReference(Vec2 p, int targetW, int targetH) {
    ViewRect v = Letterbox(targetW, targetH);
    return {(p.x - v.x) * kReferenceWidth / v.w, (p.y - v.y) * kReferenceHeight / v.h};
}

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
    float sy = static_cast<float>(outH) / std::max(winH, 1);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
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
                if (e.key.repeat == 0) {
                    world.input().PushKey(SDL_GetKeyName(e.key.keysym.sym));
                }
                break;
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
}

void Window::Present() {
    if (window_ == nullptr || sdlRenderer_ == nullptr) {
        return;
    }
    SDL_RenderPresent(sdlRenderer_);
    // Where the display does not hold the frame until its refresh (no vertical sync, or a driver
    // that ignores it), the frames are paced here instead of spinning as fast as the machine goes.
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPresent_ < framePeriod_ / 2) {
        std::this_thread::sleep_until(lastPresent_ + framePeriod_);
        lastPresent_ = std::chrono::steady_clock::now();
    } else {
        lastPresent_ = now;
    }
}

bool Window::SavePng(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error != nullptr) {
            *error = path + ": " + what + ": " + SDL_GetError();
        }
        return false;
    };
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
    bool ok =
        SDL_RenderReadPixels(sdlRenderer_, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return ok ? true : fail("cannot write the screenshot");
}

}  // namespace tw
