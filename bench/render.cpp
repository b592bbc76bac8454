// Frame cost of the engine's drawing against the same blits made by a bare SDL program: 500 world
// sprites from SVG and 100 text labels on a 1920 x 1080 software target. Prints milliseconds per
// frame for both and their ratio.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/EngineSetup.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace {

constexpr int kSprites = 500;
constexpr int kLabels = 100;
constexpr int kWarmFrames = 10;
constexpr int kFrames = 200;
const std::string kDemo = std::string(TW_CONTENT_DIR) + "/../tests/data/demo";
const char* kArt[] = {"art/walker.svg", "art/tree.svg", "art/arrow.svg"};

struct Placement {
    int art;
    float x;
    float y;
    bool mirror;
};

std::vector<Placement> Placements() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-8.0f, 8.0f);
    std::uniform_real_distribution<float> y(-4.0f, 4.0f);
    std::vector<Placement> out;
    for (int i = 0; i < kSprites; ++i) {
        out.push_back({i % 3, x(rng), y(rng), i % 5 == 0});
    }
    return out;
}

std::string LabelText(int i) {
    return "Label " + std::to_string(i) + " of the benchmark";
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double EngineFrame(const std::vector<Placement>& placements) {
    tw::World world(tw::WorldConfig{kDemo, 1});
    tw::EngineOptions options;
    options.headless = true;
    options.renderEveryFrame = true;
    world.AddSystem<tw::UISystem>(world, options);
    world.AddSystem<tw::RenderSystem>(world, options);
    tw::GameObject* cam = world.CreateObject("Camera");
    cam->AddComponent<tw::Camera>();
    for (const Placement& p : placements) {
        tw::GameObject* o = world.CreateObject("Sprite");
        o->SetLocalPosition({p.x, p.y, 0});
        if (p.mirror) {
            o->transform().localScale.x = -1.0f;
        }
        o->AddComponent<tw::SpriteRenderer>()->SetSprite(world.resources().Load<tw::Sprite>(kArt[p.art]));
    }
    tw::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<tw::Canvas>();
    for (int i = 0; i < kLabels; ++i) {
        tw::GameObject* label = world.CreateObject("Label", canvas);
        auto* rect = label->AddComponent<tw::UIRect>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->sizeDelta = {480, 40};
        rect->anchoredPosition = {static_cast<float>((i % 4) * 480), static_cast<float>((i / 4) * 43)};
        auto* text = label->AddComponent<tw::Text>();
        text->SetText(LabelText(i));
        text->fontSize = 32;
    }
    for (int i = 0; i < kWarmFrames; ++i) {
        world.Step(1.0f / 60.0f);
    }
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        world.Step(1.0f / 60.0f);
    }
    return Seconds(std::chrono::steady_clock::now() - start) / kFrames;
}

double BareSdlFrame(const std::vector<Placement>& placements) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    // The same pictures at the sizes the engine rasterises them (100 SVG units per 108 pixels
    // rounds to the 1x bucket) and the same labels.
    const float ppu = 1080.0f / 10.0f;
    std::vector<SDL_Texture*> art;
    std::vector<SDL_Point> artSize;
    for (const char* name : kArt) {
        SDL_Surface* s = IMG_Load((kDemo + "/" + name).c_str());
        art.push_back(SDL_CreateTextureFromSurface(r, s));
        artSize.push_back({s->w, s->h});
        SDL_FreeSurface(s);
    }
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(tw::FontLibrary::Match("sans-serif").c_str(), 32);
    std::vector<SDL_Texture*> labels;
    std::vector<SDL_Point> labelSize;
    for (int i = 0; i < kLabels; ++i) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, LabelText(i).c_str(), SDL_Color{255, 255, 255, 255});
        labels.push_back(SDL_CreateTextureFromSurface(r, s));
        labelSize.push_back({s->w, s->h});
        SDL_FreeSurface(s);
    }
    auto frame = [&] {
        SDL_SetRenderDrawColor(r, 25, 25, 31, 255);
        SDL_RenderClear(r);
        for (const Placement& p : placements) {
            float w = artSize[p.art].x / 100.0f * ppu;
            float h = artSize[p.art].y / 100.0f * ppu;
            SDL_FRect dst{960 + p.x * ppu - w / 2, 540 - p.y * ppu - h / 2, w, h};
            if (p.mirror) {
                SDL_RenderCopyExF(r, art[p.art], nullptr, &dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
            } else {
                SDL_RenderCopyF(r, art[p.art], nullptr, &dst);
            }
        }
        for (int i = 0; i < kLabels; ++i) {
            SDL_FRect dst{static_cast<float>((i % 4) * 480), static_cast<float>(1080 - (i / 4) * 43 - 40),
                          static_cast<float>(labelSize[i].x), static_cast<float>(labelSize[i].y)};
            SDL_RenderCopyF(r, labels[i], nullptr, &dst);
        }
    };
    for (int i = 0; i < kWarmFrames; ++i) {
        frame();
    }
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        frame();
    }
    double perFrame = Seconds(std::chrono::steady_clock::now() - start) / kFrames;
    for (SDL_Texture* t : art) {
        SDL_DestroyTexture(t);
    }
    for (SDL_Texture* t : labels) {
        SDL_DestroyTexture(t);
    }
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    return perFrame;
}

}  // namespace

int main() {
    std::vector<Placement> placements = Placements();
    double engine = EngineFrame(placements);
    double bare = BareSdlFrame(placements);
    std::printf("render: %d sprites + %d labels, 1920x1080 software target, %d frames\n", kSprites, kLabels,
                kFrames);
    std::printf("  engine frame   %8.3f ms\n", engine * 1000.0);
    std::printf("  bare SDL frame %8.3f ms\n", bare * 1000.0);
    std::printf("  ratio          %8.3f\n", engine / bare);
    return 0;
}
