#include "engine/render/Renderer2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/Sprite.h"

namespace tw {

namespace {

// A texture not drawn for this many frames is released; an interface that comes back after a long
// pause only pays one rasterisation.
constexpr long kUnusedFrames = 600;
constexpr long kSweepEvery = 120;

Uint8 Channel(float c) {
    return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

struct CachedTex {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    long lastUsed = 0;
};

template <class Map>
void Sweep(Map& map, long frame) {
    for (auto it = map.begin(); it != map.end();) {
        if (frame - it->second.lastUsed > kUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

struct Renderer2D::Caches {
    std::unordered_map<uint64_t, CachedTex> sprites;
    std::unordered_map<std::string, CachedTex> named;
    long frame = 0;

    ~Caches() {
        for (auto& [k, t] : sprites) {
            SDL_DestroyTexture(t.texture);
        }
        for (auto& [k, t] : named) {
            SDL_DestroyTexture(t.texture);
        }
    }
};

Renderer2D::Renderer2D(SDL_Renderer* renderer) : renderer_(renderer), caches_(std::make_unique<Caches>()) {}

Renderer2D::~Renderer2D() = default;

ViewRect Letterbox(int targetW, int targetH) {
    int w = std::max(targetW, 1);
    int h = std::max(targetH, 1);
    ViewRect v;
    if (w * 9 > h * 16) {
        v.h = h;
        v.w = h * 16 / 9;
    } else {
        v.w = w;
        v.h = w * 9 / 16;
    }
    v.x = (w - v.w) / 2;
    v.y = (h - v.h) / 2;
    return v;
}

void Renderer2D::BeginFrame(int targetW, int targetH, Color background) {
    view_ = Letterbox(targetW, targetH);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect clip{view_.x, view_.y, view_.w, view_.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b),
                           255);
    SDL_RenderFillRect(renderer_, &clip);
}

void Renderer2D::EndFrame() {
    ++caches_->frame;
    if (caches_->frame % kSweepEvery == 0) {
        Sweep(caches_->sprites, caches_->frame);
        Sweep(caches_->named, caches_->frame);
    }
}

void Renderer2D::DrawSprite(const Sprite& sprite, float x, float y, float w, float h, float degrees,
                            Vec2 pivot, bool mirrorX, bool mirrorY, Color color) {
    if (sprite.pixelHeight() <= 0 || w <= 0.0f || h <= 0.0f) {
        return;
    }
    float scale = std::max(w / sprite.pixelWidth(), h / sprite.pixelHeight());
    int bucket = sprite.BucketOf(scale);
    uint64_t key = (sprite.serial() << 8) | static_cast<uint64_t>(bucket + 128);
    CachedTex& entry = caches_->sprites[key];
    if (entry.texture == nullptr) {
        SDL_Surface* surface = sprite.SurfaceAt(scale, nullptr);
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (entry.texture == nullptr) {
            caches_->sprites.erase(key);
            throw std::runtime_error(sprite.path() + ": cannot make a texture: " + SDL_GetError());
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.w = surface->w;
        entry.h = surface->h;
    }
    entry.lastUsed = caches_->frame;
    SDL_Texture* texture = entry.texture;
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    SDL_FRect dst{x, y, w, h};
    int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    if (degrees == 0.0f && flip == 0) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    SDL_FPoint center{pivot.x, pivot.y};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -degrees, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

void Renderer2D::FillRect(float x, float y, float w, float h, float degrees, Vec2 pivot, Color color) {
    if (color.a <= 0.0f) {
        return;
    }
    SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    if (degrees == 0.0f) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_FRect r{x, y, w, h};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    // Screen y points down, so a counter-clockwise turn on screen is a negative angle here.
    float rad = -degrees * 3.14159265f / 180.0f;
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    Vec2 origin{x + pivot.x, y + pivot.y};
    auto corner = [&](float px, float py) {
        float dx = px - pivot.x;
        float dy = py - pivot.y;
        return SDL_Vertex{{origin.x + dx * cs - dy * sn, origin.y + dx * sn + dy * cs}, c, {0, 0}};
    };
    SDL_Vertex v[4] = {corner(0, 0), corner(w, 0), corner(w, h), corner(0, h)};
    int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

SDL_Texture* Renderer2D::CachedTexture(const std::string& key, const std::function<SDL_Surface*()>& make,
                                       int* w, int* h) {
    auto it = caches_->named.find(key);
    if (it == caches_->named.end()) {
        SDL_Surface* surface = make();
        if (surface == nullptr) {
            return nullptr;
        }
        CachedTex entry;
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.w = surface->w;
        entry.h = surface->h;
        SDL_FreeSurface(surface);
        if (entry.texture == nullptr) {
            throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        it = caches_->named.emplace(key, entry).first;
    }
    it->second.lastUsed = caches_->frame;
    *w = it->second.w;
    *h = it->second.h;
    return it->second.texture;
}

void Renderer2D::DrawTexture(SDL_Texture* texture, float x, float y, float w, float h, float degrees,
                             Vec2 pivot, Color color) {
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    SDL_FRect dst{x, y, w, h};
    if (degrees == 0.0f) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    SDL_FPoint center{pivot.x, pivot.y};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -degrees, &center, SDL_FLIP_NONE);
}

size_t Renderer2D::TextureCount() const {
    return caches_->sprites.size() + caches_->named.size();
}

}  // namespace tw
