// Drawing on the current target (window or offscreen surface) inside the letterboxed 16:9 view.
// Owns the texture caches of sprites and text. Coordinates here are target pixels; the view
// rectangle maps reference space onto them.
//
// Sprite textures: one per sprite and scale bucket, on a screen split into tiles no larger than
// kMaxTile pixels a side (large pictures fit every device's texture limit and upload in pieces); a
// tile holds only the part of its square that shows. A sprite's textures go when the sprite does;
// textures drawn once and then not for a while (kUnusedFrames drawn frames or kUnusedSeconds of run
// time), and those made ahead and not drawn in kAheadSeconds, go while the sprite textures exceed
// kSpriteBudgetBytes. When the bucket a sprite is drawn at has no texture yet, a windowed renderer
// draws the sprite from a texture of another bucket while the picture is rasterised on a worker
// (one with none at all is rasterised then, unless it is fainter than kFaintAlpha: that one is left
// out until its picture is up); with `exact` set (the offscreen renderer of screenshots) it waits
// for the exact picture.
// Text textures: by key, released when not drawn for kUnusedFrames drawn frames or kUnusedSeconds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tw {

class Sprite;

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
    static constexpr int kMaxTile = 1024;
    static constexpr long kUnusedFrames = 600;
    static constexpr double kUnusedSeconds = 10.0;
    static constexpr double kAheadSeconds = 60.0;
    // A phone's share for pictures: a chapter's largest set of pictures in view at once is about
    // 65 MB at 1920x1080.
    static constexpr size_t kSpriteBudgetBytes = size_t{64} << 20;
    // What goes up in one frame of a picture made ahead or drawn from a neighbouring bucket
    // meanwhile (at least one tile): a picture of many megabytes goes up over several frames
    // instead of stalling one.
    static constexpr size_t kUploadBytesPerFrame = size_t{4} << 20;
    // A sprite this faint with no texture at any size is not waited for: a windowed renderer leaves
    // it out until its picture is up.
    static constexpr float kFaintAlpha = 0.25f;

    // Draws through `renderer` (not owned; it must outlive this object). `exact`: never draw a
    // sprite from a neighbouring scale bucket, and never in tiles (see above). `maxTile` lowers the
    // largest tile side below kMaxTile and the device's limit; `uploadBytesPerFrame` sets how much of
    // a picture drawn from a neighbouring bucket meanwhile goes up in one frame; `spriteBudgetBytes`
    // sets the sprite textures' budget.
    Renderer2D(SDL_Renderer* renderer, bool exact, int maxTile = kMaxTile,
               size_t uploadBytesPerFrame = kUploadBytesPerFrame,
               size_t spriteBudgetBytes = kSpriteBudgetBytes);
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    const ViewRect& view() const { return view_; }

    // Starts a frame on a target of `targetW` x `targetH` pixels at `now` (seconds of run time, for
    // the texture ages): black bars, the view filled with `background`.
    void BeginFrame(int targetW, int targetH, Color background, double now);
    // Ends a frame: releases the textures that have aged out or lost their sprite.
    void EndFrame();

    // A sprite into the rectangle (target pixels, x, y of its top-left before rotation), rotated by
    // `degrees` counter-clockwise about `pivot` (pixels from the rectangle's top-left), mirrored as
    // asked, tinted by `color`. `magnified` (1 or more) is the part of the size that magnifies the
    // picture rather than asks for more of its detail: its picture is the one for the size divided
    // by it, drawn smoothly magnified.
    void DrawSprite(const Sprite& sprite, float x, float y, float w, float h, float degrees, Vec2 pivot,
                    bool mirrorX, bool mirrorY, Color color, float magnified = 1.0f);
    // Where the texture of `sprite` at `bucket`, made from its prepared picture (Sprite::Prepare),
    // stands: the picture is still being rasterised, it is going up a few tiles a frame (the exact
    // renderer takes it whole), or there is nothing more to do (the texture is up, or the sprite
    // is drawn at another size, or its picture cannot be made).
    enum class Adoption { Waiting, Going, Done };
    // Goes on with that texture, within the frame's upload share.
    Adoption AdoptPrepared(const Sprite& sprite, int bucket);
    // Whether the texture of `sprite` at `bucket` is up or going up.
    bool Holds(const Sprite& sprite, int bucket) const;
    // A filled rectangle (target pixels), rotated about its `pivot` like DrawSprite.
    void FillRect(float x, float y, float w, float h, float degrees, Vec2 pivot, Color color);
    // A surface drawn through a texture cached under `key` (created from `make` on first use;
    // `make` returns a surface this renderer takes ownership of, or nullptr to draw nothing).
    // Returns the texture's size in `w`, `h`.
    template <class Make>
    SDL_Texture* CachedTexture(const std::string& key, Make&& make, int* w, int* h) {
        if (SDL_Texture* found = FindCached(key, w, h)) {
            return found;
        }
        return AddCached(key, make(), w, h);
    }
    // Draws a texture at a rectangle (target pixels) tinted by `color`.
    void DrawTexture(SDL_Texture* texture, float x, float y, float w, float h, float degrees, Vec2 pivot,
                     Color color);

    // Textures held (sprite tiles count once per sprite and bucket) and the sprites' bytes, for
    // tests and benchmarks.
    size_t TextureCount() const;
    size_t SpriteTextureBytes() const;

    struct SpriteTexture;

private:
    struct Caches;
    struct SpriteEntry;
    SDL_Texture* FindCached(const std::string& key, int* w, int* h);
    SDL_Texture* AddCached(const std::string& key, SDL_Surface* surface, int* w, int* h);
    SpriteTexture* Upload(const Sprite& sprite, int bucket, SDL_Surface* surface);
    // Makes `t`'s next tiles from `surface` until `maxBytes` have gone up (at least one tile); true
    // once every tile is up. Throws std::runtime_error when a texture cannot be made.
    bool UploadTiles(const Sprite& sprite, SpriteTexture& t, SDL_Surface* surface, size_t maxBytes);
    // Files a finished texture with its sprite.
    SpriteTexture* Keep(const Sprite& sprite, std::unique_ptr<SpriteTexture> t);
    // Goes on with the piecewise upload of `sprite` at `bucket` (starting it once the picture is
    // rasterised); the texture once it is complete, else nullptr.
    SpriteTexture* ContinueUpload(const Sprite& sprite, int bucket);
    // The rest of `e`'s piecewise upload now; the texture.
    SpriteTexture* FinishUpload(const Sprite& sprite, SpriteEntry& e);
    // Files `e`'s finished piecewise upload with its sprite.
    SpriteTexture* KeepPending(const Sprite& sprite, SpriteEntry& e);
    // Narrows an unturned draw of `source` into `dst` to the source pixels that show in the view;
    // false when none do.
    bool ClipToView(SDL_Rect& source, SDL_FRect& dst, bool mirrorX, bool mirrorY) const;
    void DrawTiles(const SpriteTexture& t, float x, float y, float w, float h, float degrees, Vec2 pivot,
                   bool mirrorX, bool mirrorY, Color color);

    SDL_Renderer* renderer_;
    bool exact_;
    size_t uploadBytesPerFrame_;
    int tile_;  // the largest tile side
    ViewRect view_;
    std::unique_ptr<Caches> caches_;
};

}  // namespace tw
