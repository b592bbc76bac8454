// Drawing on the current target (window or offscreen surface) inside the letterboxed 16:9 view.
// Owns the texture caches of sprites and text; a texture not used for a while is released.
// Coordinates here are target pixels; the view rectangle maps reference space onto them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tw {

class Sprite;
struct WorldQuad;

// The letterboxed view inside the target, in target pixels.
struct ViewRect {
    int x = 0;
    int y = 0;
    int w = 1920;
    int h = 1080;
    // Target pixels per reference pixel.
    float Scale() const { return h / 1080.0f; }
};

// The largest 16:9 rectangle centred in a target of `targetW` x `targetH` pixels.
ViewRect Letterbox(int targetW, int targetH);

class Renderer2D {
public:
    // Draws through `renderer` (not owned; it must outlive this object).
    explicit Renderer2D(SDL_Renderer* renderer);
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    const ViewRect& view() const { return view_; }

    // Starts a frame on a target of `targetW` x `targetH` pixels: black bars, the view filled with
    // `background`.
    void BeginFrame(int targetW, int targetH, Color background);
    // Ends a frame: releases textures unused for a few hundred frames.
    void EndFrame();

    // A sprite into the rectangle (target pixels, x, y of its top-left before rotation), rotated by
    // `degrees` counter-clockwise about `pivot` (pixels from the rectangle's top-left), mirrored as
    // asked, tinted by `color`.
    void DrawSprite(const Sprite& sprite, float x, float y, float w, float h, float degrees, Vec2 pivot,
                    bool mirrorX, bool mirrorY, Color color);
    // A filled rectangle (target pixels), rotated about its `pivot` like DrawSprite.
    void FillRect(float x, float y, float w, float h, float degrees, Vec2 pivot, Color color);
    // A surface drawn through a texture cached under `key` (created from `make` on first use;
    // `make` returns a surface this renderer takes ownership of, or nullptr to draw nothing).
    // Returns the texture's size in `w`, `h`.
    SDL_Texture* CachedTexture(const std::string& key, const std::function<SDL_Surface*()>& make, int* w,
                               int* h);
    // Draws a texture at a rectangle (target pixels) tinted by `color`.
    void DrawTexture(SDL_Texture* texture, float x, float y, float w, float h, float degrees, Vec2 pivot,
                     Color color);

    // Count of textures held (sprites and text), for tests and benchmarks.
    size_t TextureCount() const;

private:
    struct Caches;
    SDL_Renderer* renderer_;
    ViewRect view_;
    std::unique_ptr<Caches> caches_;
};

}  // namespace tw
