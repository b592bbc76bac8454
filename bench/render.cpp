// Frame cost of the engine's drawing against the same draws made directly through SDL, in the same
// process, frame by frame in turn (engine, direct, engine, ...), so a machine that speeds up or
// slows down during the run moves both sides alike. Both sides draw the same pictures, rasterised
// to the same size in the engine's pixel format (ARGB8888), and the same text labels.
//
// Loads: heavy (500 world sprites, a fifth of them mirrored, and 100 labels), light (50 sprites and
// 10 labels), text (100 labels). Targets: a 1920x1080 software target, and an accelerated renderer
// on a 1920x1080 window without vsync when the display holds one (the game's window is never made
// larger than the screen; without a display: xvfb-run -s '-screen 0 1920x1080x24'). Each frame ends when the
// renderer has finished drawing it (one pixel read back). Prints each side's median frame and the median of
// the per-pair ratios. Aim: the engine within 1.3x of the direct draws through the accelerated renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/EngineSetup.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace {

constexpr int kWarmFrames = 10;
constexpr int kPairs = 150;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
const std::string kDemo = std::string(TW_CONTENT_DIR) + "/../tests/data/demo";
const char* kArt[] = {"art/walker.svg", "art/tree.svg", "art/arrow.svg"};

struct Load {
    const char* name;
    int sprites;
    int labels;
};

struct Placement {
    int art;
    float x;
    float y;
    bool mirror;
};

std::vector<Placement> Placements(int count) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-8.0f, 8.0f);
    std::uniform_real_distribution<float> y(-4.0f, 4.0f);
    std::vector<Placement> out;
    for (int i = 0; i < count; ++i) {
        out.push_back({i % 3, x(rng), y(rng), i % 5 == 0});
    }
    return out;
}

std::string LabelText(int i) {
    return "Label " + std::to_string(i) + " of the benchmark";
}

// Waits until the renderer has drawn everything asked of it.
void Finish(SDL_Renderer* r) {
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

// One side of the comparison: draws a frame of the load on its target.
class Side {
public:
    virtual ~Side() = default;
    virtual void Frame() = 0;
};

class EngineSide : public Side {
public:
    EngineSide(const Load& load, bool accelerated) : world_(tw::WorldConfig{kDemo, 1}) {
        tw::EngineOptions options;
        options.headless = !accelerated;
        options.renderEveryFrame = true;
        options.windowWidth = kWidth;
        options.windowHeight = kHeight;
        options.vsync = false;
        world_.AddSystem<tw::UISystem>(world_, options);
        render_ = &world_.AddSystem<tw::RenderSystem>(world_, options);
        tw::GameObject* cam = world_.CreateObject("Camera");
        cam->AddComponent<tw::Camera>();
        for (const Placement& p : Placements(load.sprites)) {
            tw::GameObject* o = world_.CreateObject("Sprite");
            o->SetLocalPosition({p.x, p.y, 0});
            if (p.mirror) {
                o->transform().localScale.x = -1.0f;
            }
            o->AddComponent<tw::SpriteRenderer>()->SetSprite(
                world_.resources().Load<tw::Sprite>(kArt[p.art]));
        }
        tw::GameObject* canvas = world_.CreateObject("Canvas");
        canvas->AddComponent<tw::Canvas>();
        for (int i = 0; i < load.labels; ++i) {
            tw::GameObject* label = world_.CreateObject("Label", canvas);
            auto* rect = label->AddComponent<tw::UIRect>();
            rect->anchorMin = rect->anchorMax = {0, 0};
            rect->pivot = {0, 0};
            rect->sizeDelta = {480, 40};
            rect->anchoredPosition = {static_cast<float>((i % 4) * 480), static_cast<float>((i / 4) * 43)};
            auto* text = label->AddComponent<tw::Text>();
            text->SetText(LabelText(i));
            text->fontSize = 32;
        }
    }
    void Frame() override {
        world_.Step(1.0f / 60.0f);
        Finish(render_->window().renderer().sdl());
    }

private:
    tw::World world_;
    tw::RenderSystem* render_ = nullptr;
};

class DirectSide : public Side {
public:
    DirectSide(const Load& load, bool accelerated)
        : placements_(Placements(load.sprites)), labels_(load.labels) {
        if (accelerated) {
            window_ = SDL_CreateWindow("direct", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
            r_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        } else {
            target_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
            r_ = SDL_CreateSoftwareRenderer(target_);
        }
        // The pictures at the size the engine rasterises them (100 SVG units per 108 pixels rounds
        // to the 1x bucket), converted to the engine's format.
        for (const char* name : kArt) {
            SDL_Surface* loaded = IMG_Load((kDemo + "/" + name).c_str());
            SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
            SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            art_.push_back(t);
            artSize_.push_back({s->w, s->h});
            SDL_FreeSurface(s);
        }
        TTF_Init();
        font_ = TTF_OpenFont(tw::FontLibrary::Match("sans-serif").c_str(), 32);
        for (int i = 0; i < labels_; ++i) {
            SDL_Surface* rendered =
                TTF_RenderUTF8_Blended(font_, LabelText(i).c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(rendered);
            SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            text_.push_back(t);
            textSize_.push_back({s->w, s->h});
            SDL_FreeSurface(s);
        }
    }
    ~DirectSide() override {
        for (SDL_Texture* t : art_) {
            SDL_DestroyTexture(t);
        }
        for (SDL_Texture* t : text_) {
            SDL_DestroyTexture(t);
        }
        TTF_CloseFont(font_);
        TTF_Quit();
        SDL_DestroyRenderer(r_);
        if (target_ != nullptr) {
            SDL_FreeSurface(target_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
    }
    void Frame() override {
        const float ppu = kHeight / 10.0f;
        SDL_SetRenderDrawColor(r_, 25, 25, 31, 255);
        SDL_RenderClear(r_);
        for (const Placement& p : placements_) {
            float w = artSize_[p.art].x / 100.0f * ppu;
            float h = artSize_[p.art].y / 100.0f * ppu;
            SDL_FRect dst{kWidth / 2.0f + p.x * ppu - w / 2, kHeight / 2.0f - p.y * ppu - h / 2, w, h};
            if (p.mirror) {
                SDL_RenderCopyExF(r_, art_[p.art], nullptr, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
            } else {
                SDL_RenderCopyF(r_, art_[p.art], nullptr, &dst);
            }
        }
        for (int i = 0; i < labels_; ++i) {
            SDL_FRect dst{static_cast<float>((i % 4) * 480), static_cast<float>(kHeight - (i / 4) * 43 - 40),
                          static_cast<float>(textSize_[i].x), static_cast<float>(textSize_[i].y)};
            SDL_RenderCopyF(r_, text_[i], nullptr, &dst);
        }
        if (window_ != nullptr) {
            SDL_RenderPresent(r_);
        }
        Finish(r_);
    }

private:
    std::vector<Placement> placements_;
    int labels_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* r_ = nullptr;
    TTF_Font* font_ = nullptr;
    std::vector<SDL_Texture*> art_;
    std::vector<SDL_Point> artSize_;
    std::vector<SDL_Texture*> text_;
    std::vector<SDL_Point> textSize_;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double TimeFrame(Side& side) {
    auto start = std::chrono::steady_clock::now();
    side.Frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Compare(const Load& load, bool accelerated) {
    EngineSide engine(load, accelerated);
    DirectSide direct(load, accelerated);
    for (int i = 0; i < kWarmFrames; ++i) {
        engine.Frame();
        direct.Frame();
    }
    std::vector<double> engineMs;
    std::vector<double> directMs;
    std::vector<double> ratios;
    for (int i = 0; i < kPairs; ++i) {
        double e = TimeFrame(engine);
        double d = TimeFrame(direct);
        engineMs.push_back(e);
        directMs.push_back(d);
        ratios.push_back(e / d);
    }
    std::printf("  %-12s %-6s engine %8.3f ms   direct %8.3f ms   ratio %6.3f\n",
                accelerated ? "accelerated" : "software", load.name, Median(engineMs), Median(directMs),
                Median(ratios));
}

}  // namespace

int main() {
    const Load loads[] = {{"heavy", 500, 100}, {"light", 50, 10}, {"text", 0, 100}};
    std::printf("render: median frame of %d interleaved pairs, 1920x1080\n", kPairs);
    for (const Load& load : loads) {
        Compare(load, false);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::printf("  accelerated: no video device (%s)\n", SDL_GetError());
        return 0;
    }
    SDL_Window* probe = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = probe != nullptr ? SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    const bool accelerated = r != nullptr && SDL_GetRendererInfo(r, &info) == 0;
    if (accelerated) {
        std::printf("  accelerated renderer: %s\n", info.name);
    }
    if (r != nullptr) {
        SDL_DestroyRenderer(r);
    }
    if (probe != nullptr) {
        SDL_DestroyWindow(probe);
    }
    if (!accelerated) {
        std::printf("  accelerated: no renderer (%s)\n", SDL_GetError());
        return 0;
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w < kWidth || usable.h < kHeight) {
        std::printf("  accelerated: the display (%dx%d) cannot hold a %dx%d window\n", usable.w, usable.h,
                    kWidth, kHeight);
        return 0;
    }
    for (const Load& load : loads) {
        Compare(load, true);
    }
    return 0;
}
