#include "engine/render/Renderer2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/render/Sprite.h"

namespace tw {

namespace {

constexpr long kSweepEvery = 120;
constexpr double kSweepSeconds = 2.0;
// How long a sprite's texture at one size outlives its drawing at another.
constexpr long kSupersededFrames = 30;
constexpr double kSupersededSeconds = 0.5;

Uint8 Channel(float c) {
    return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

struct CachedTex {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    long lastFrame = 0;
    double lastTime = 0.0;
};

// A piece of a sprite's picture: its rectangle in the picture (pixels at the bucket) and, in its
// texture, where that rectangle starts (tiles carry a one-pixel border of their neighbours, so
// filtering across a seam reads the right colours).
struct Tile {
    SDL_Texture* texture = nullptr;
    SDL_Rect area;
    SDL_Rect source;
};

// The smallest rectangle inside `area` holding every pixel of `surface` (ARGB8888) that is not
// fully transparent; w is 0 when there is none.
SDL_Rect VisiblePart(const SDL_Surface* surface, const SDL_Rect& area) {
    int left = area.x + area.w;
    int right = area.x - 1;
    int top = -1;
    int bottom = -1;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        int x = area.x;
        while (x < area.x + area.w && (row[x] >> 24) == 0) {
            ++x;
        }
        if (x == area.x + area.w) {
            continue;
        }
        int last = area.x + area.w - 1;
        while ((row[last] >> 24) == 0) {
            --last;
        }
        left = std::min(left, x);
        right = std::max(right, last);
        if (top < 0) {
            top = y;
        }
        bottom = y;
    }
    if (top < 0) {
        return SDL_Rect{area.x, area.y, 0, 0};
    }
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

struct Renderer2D::SpriteTexture {
    int bucket = 0;
    int w = 0;
    int h = 0;
    int tilesDone = 0;    // squares of the picture gone up (those with nothing visible have no tile)
    bool drawn = false;   // false while it only waits, made ahead, for its first frame
    bool smooth = false;  // its tiles are magnified and shrunk with linear filtering
    std::vector<Tile> tiles;
    size_t bytes = 0;
    long lastFrame = 0;
    double lastTime = 0.0;

    void Destroy() {
        for (Tile& t : tiles) {
            SDL_DestroyTexture(t.texture);
        }
        tiles.clear();
        tilesDone = 0;
    }
};

namespace {

// A sprite's picture at a new bucket going up tile by tile over several frames, while the sprite
// is drawn from a neighbouring bucket.
struct PendingUpload {
    Renderer2D::SpriteTexture texture;
    SurfacePtr surface;
    ~PendingUpload() { texture.Destroy(); }
};

}  // namespace

struct Renderer2D::SpriteEntry {
    std::weak_ptr<const Sprite> sprite;
    std::vector<Renderer2D::SpriteTexture*> buckets;
    std::unique_ptr<PendingUpload> pending;
    bool broken = false;  // its picture could not be made; said once
};

struct Renderer2D::Caches {
    std::unordered_map<uint64_t, SpriteEntry> sprites;
    std::unordered_map<std::string, CachedTex> named;
    size_t spriteBytes = 0;
    size_t spriteBudget = kSpriteBudgetBytes;
    size_t uploadedThisFrame = 0;  // by pending uploads
    long frame = 0;
    double now = 0.0;
    double lastSweep = 0.0;

    static bool Unused(long lastFrame, double lastTime, long frame, double now) {
        return frame - lastFrame > kUnusedFrames || now - lastTime > kUnusedSeconds;
    }

    void Release(SpriteTexture* t) {
        spriteBytes -= t->bytes;
        t->Destroy();
        delete t;
    }

    void DropPending(SpriteEntry& e) {
        if (e.pending) {
            spriteBytes -= e.pending->texture.bytes;
            e.pending.reset();
        }
    }

    // The sprite's entry, made on first use.
    SpriteEntry& EntryOf(const Sprite& sprite) {
        SpriteEntry& e = sprites[sprite.serial()];
        if (e.sprite.expired()) {
            e.sprite = sprite.weak_from_this();
        }
        return e;
    }

    // Every frame, the textures no longer needed: those of sprites that are gone (at once, so a
    // scene's pictures are not still held while the loading scene makes the next one's), and a
    // sprite's textures at sizes it has not been drawn at for a moment while it is drawn at
    // another (a zoom leaves one behind at every size it passes through).
    void ReleaseUnneeded() {
        for (auto it = sprites.begin(); it != sprites.end();) {
            SpriteEntry& e = it->second;
            if (e.sprite.expired()) {
                for (SpriteTexture* t : e.buckets) {
                    Release(t);
                }
                DropPending(e);
                it = sprites.erase(it);
                continue;
            }
            if (e.buckets.size() > 1) {
                long newest = 0;
                for (const SpriteTexture* t : e.buckets) {
                    newest = std::max(newest, t->lastFrame);
                }
                std::erase_if(e.buckets, [&](SpriteTexture* t) {
                    if (newest - t->lastFrame <= kSupersededFrames ||
                        now - t->lastTime <= kSupersededSeconds) {
                        return false;
                    }
                    Release(t);
                    return true;
                });
            }
            ++it;
        }
    }

    void Sweep() {
        lastSweep = now;
        for (auto it = named.begin(); it != named.end();) {
            if (Unused(it->second.lastFrame, it->second.lastTime, frame, now)) {
                SDL_DestroyTexture(it->second.texture);
                it = named.erase(it);
            } else {
                ++it;
            }
        }
        if (spriteBytes <= spriteBudget) {
            return;
        }
        // A texture made ahead and not drawn yet is kept for a while: it was made so that its first
        // frame would not wait for it (a later shot of a cut-scene). One never drawn in
        // kAheadSeconds (a panel the player has not opened) goes like any other.
        std::vector<std::pair<SpriteEntry*, SpriteTexture*>> idle;
        for (auto& [serial, e] : sprites) {
            for (SpriteTexture* t : e.buckets) {
                if ((t->drawn || now - t->lastTime > kAheadSeconds) &&
                    Unused(t->lastFrame, t->lastTime, frame, now)) {
                    idle.push_back({&e, t});
                }
            }
        }
        // Over budget: the longest unused go first.
        std::sort(idle.begin(), idle.end(),
                  [](const auto& a, const auto& b) { return a.second->lastTime < b.second->lastTime; });
        for (auto [entry, t] : idle) {
            if (spriteBytes <= spriteBudget) {
                break;
            }
            std::erase(entry->buckets, t);
            Release(t);
        }
    }

    ~Caches() {
        for (auto& [serial, e] : sprites) {
            for (SpriteTexture* t : e.buckets) {
                Release(t);
            }
            DropPending(e);
        }
        for (auto& [k, t] : named) {
            SDL_DestroyTexture(t.texture);
        }
    }
};

Renderer2D::Renderer2D(SDL_Renderer* renderer, bool exact, int maxTile, size_t uploadBytesPerFrame,
                       size_t spriteBudgetBytes)
    : renderer_(renderer),
      exact_(exact),
      uploadBytesPerFrame_(uploadBytesPerFrame),
      caches_(std::make_unique<Caches>()) {
    caches_->spriteBudget = spriteBudgetBytes;
    // The device's limit, if it has one. Pictures for screenshots are drawn whole, exactly as
    // rasterised; on a screen they are drawn in tiles that upload in pieces.
    SDL_RendererInfo info{};
    const int limit = SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0
                          ? std::min(info.max_texture_width, info.max_texture_height)
                          : 0;
    tile_ = exact ? (limit > 0 ? limit : 1 << 30) : (limit > 0 ? std::min(limit, maxTile) : maxTile);
}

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

void Renderer2D::BeginFrame(int targetW, int targetH, Color background, double now) {
    caches_->now = now;
    view_ = Letterbox(targetW, targetH);
    caches_->uploadedThisFrame = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Rect clip{view_.x, view_.y, view_.w, view_.h};
    if (view_.x == 0 && view_.y == 0 && view_.w == targetW && view_.h == targetH) {
        // No bars: one pass over the target, not two.
        SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b),
                               255);
        SDL_RenderClear(renderer_);
        SDL_RenderSetClipRect(renderer_, &clip);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b),
                           255);
    SDL_RenderFillRect(renderer_, &clip);
}

void Renderer2D::EndFrame() {
    ++caches_->frame;
    caches_->ReleaseUnneeded();
    // By drawn frames and by time: a run that draws rarely (screenshots) still lets go.
    if (caches_->frame % kSweepEvery == 0 || caches_->now - caches_->lastSweep > kSweepSeconds) {
        caches_->Sweep();
    }
}

bool Renderer2D::UploadTiles(const Sprite& sprite, SpriteTexture& t, SDL_Surface* surface, size_t maxBytes) {
    const int columns = (surface->w + tile_ - 1) / tile_;
    const size_t count = static_cast<size_t>(columns) * static_cast<size_t>((surface->h + tile_ - 1) / tile_);
    size_t uploaded = 0;
    while (static_cast<size_t>(t.tilesDone) < count && (uploaded == 0 || uploaded < maxBytes)) {
        const int index = t.tilesDone++;
        const int squareX = index % columns * tile_;
        const int squareY = index / columns * tile_;
        const SDL_Rect square{squareX, squareY, std::min(tile_, surface->w - squareX),
                              std::min(tile_, surface->h - squareY)};
        Tile tile;
        // Only the part of the square that shows goes up: a scenery layer is often open sky above
        // its ground, and a figure's picture has margins.
        tile.area = VisiblePart(surface, square);
        if (tile.area.w == 0) {
            // Looking through it was the work: it counts like a tile, so a frame is not spent
            // looking through a large empty picture.
            uploaded += static_cast<size_t>(square.w) * static_cast<size_t>(square.h) * 4;
            continue;
        }
        const int x = tile.area.x;
        const int y = tile.area.y;
        const bool whole = tile.area.w == surface->w && tile.area.h == surface->h;
        const int x0 = whole ? 0 : std::max(0, x - 1);
        const int y0 = whole ? 0 : std::max(0, y - 1);
        const int x1 = whole ? surface->w : std::min(surface->w, x + tile.area.w + 1);
        const int y1 = whole ? surface->h : std::min(surface->h, y + tile.area.h + 1);
        tile.source = {x - x0, y - y0, tile.area.w, tile.area.h};
        SDL_Surface* piece = SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<Uint8*>(surface->pixels) + y0 * surface->pitch + x0 * 4, x1 - x0, y1 - y0, 32,
            surface->pitch, surface->format->format);
        tile.texture = piece != nullptr ? SDL_CreateTextureFromSurface(renderer_, piece) : nullptr;
        SDL_FreeSurface(piece);
        if (tile.texture == nullptr) {
            throw std::runtime_error(sprite.path() + ": cannot make a texture: " + SDL_GetError());
        }
        SDL_SetTextureBlendMode(tile.texture, SDL_BLENDMODE_BLEND);
        t.tiles.push_back(tile);
        const size_t bytes = static_cast<size_t>(x1 - x0) * static_cast<size_t>(y1 - y0) * 4;
        t.bytes += bytes;
        caches_->spriteBytes += bytes;
        uploaded += bytes;
    }
    return static_cast<size_t>(t.tilesDone) == count;
}

Renderer2D::SpriteTexture* Renderer2D::Keep(const Sprite& sprite, std::unique_ptr<SpriteTexture> t) {
    SpriteEntry& e = caches_->EntryOf(sprite);
    t->lastFrame = caches_->frame;
    t->lastTime = caches_->now;
    e.buckets.push_back(t.get());
    return t.release();
}

Renderer2D::SpriteTexture* Renderer2D::Upload(const Sprite& sprite, int bucket, SDL_Surface* surface) {
    auto t = std::make_unique<SpriteTexture>();
    t->bucket = bucket;
    t->w = surface->w;
    t->h = surface->h;
    try {
        UploadTiles(sprite, *t, surface, SIZE_MAX);
    } catch (...) {
        caches_->spriteBytes -= t->bytes;
        t->Destroy();
        throw;
    }
    return Keep(sprite, std::move(t));
}

Renderer2D::SpriteTexture* Renderer2D::ContinueUpload(const Sprite& sprite, int bucket) {
    SpriteEntry& e = caches_->EntryOf(sprite);
    if (e.pending && e.pending->texture.bucket != bucket) {
        // Drawn at another size now: that picture may never be needed.
        caches_->DropPending(e);
    }
    if (!e.pending) {
        if (!sprite.Prepared(bucket)) {
            sprite.ForgetPreparedExcept(bucket);
            sprite.Prepare(bucket);
            return nullptr;
        }
        e.pending = std::make_unique<PendingUpload>();
        e.pending->surface = sprite.Take(bucket);
        e.pending->texture.bucket = bucket;
        e.pending->texture.w = e.pending->surface->w;
        e.pending->texture.h = e.pending->surface->h;
    }
    if (caches_->uploadedThisFrame >= uploadBytesPerFrame_) {
        return nullptr;
    }
    PendingUpload& p = *e.pending;
    const size_t before = p.texture.bytes;
    const bool done =
        UploadTiles(sprite, p.texture, p.surface.get(), uploadBytesPerFrame_ - caches_->uploadedThisFrame);
    caches_->uploadedThisFrame += p.texture.bytes - before;
    return done ? KeepPending(sprite, e) : nullptr;
}

Renderer2D::SpriteTexture* Renderer2D::FinishUpload(const Sprite& sprite, SpriteEntry& e) {
    UploadTiles(sprite, e.pending->texture, e.pending->surface.get(), SIZE_MAX);
    return KeepPending(sprite, e);
}

Renderer2D::SpriteTexture* Renderer2D::KeepPending(const Sprite& sprite, SpriteEntry& e) {
    PendingUpload& p = *e.pending;
    auto t = std::make_unique<SpriteTexture>(std::move(p.texture));
    p.texture.tiles.clear();
    p.texture.tilesDone = 0;
    p.texture.bytes = 0;
    e.pending.reset();
    return Keep(sprite, std::move(t));
}

bool Renderer2D::Holds(const Sprite& sprite, int bucket) const {
    auto it = caches_->sprites.find(sprite.serial());
    if (it == caches_->sprites.end()) {
        return false;
    }
    const SpriteEntry& e = it->second;
    return (e.pending && e.pending->texture.bucket == bucket) ||
           std::any_of(e.buckets.begin(), e.buckets.end(),
                       [bucket](const SpriteTexture* t) { return t->bucket == bucket; });
}

Renderer2D::Adoption Renderer2D::AdoptPrepared(const Sprite& sprite, int bucket) {
    SpriteEntry& e = caches_->EntryOf(sprite);
    for (const SpriteTexture* t : e.buckets) {
        if (t->bucket == bucket) {
            return Adoption::Done;
        }
    }
    const bool going = e.pending && e.pending->texture.bucket == bucket;
    if (e.broken || (e.pending && !going)) {
        // Drawn at another size already: that one goes up as it is drawn.
        return Adoption::Done;
    }
    if (!going && !sprite.Prepared(bucket)) {
        return sprite.Preparing() ? Adoption::Waiting : Adoption::Done;
    }
    try {
        if (exact_) {
            SurfacePtr surface = sprite.Take(bucket);
            Upload(sprite, bucket, surface.get());
            return Adoption::Done;
        }
        return ContinueUpload(sprite, bucket) != nullptr ? Adoption::Done : Adoption::Going;
    } catch (const ContentError&) {
        // Said when the sprite is drawn.
        caches_->DropPending(e);
        return Adoption::Done;
    }
}

void Renderer2D::DrawSprite(const Sprite& sprite, float x, float y, float w, float h, float degrees,
                            Vec2 pivot, bool mirrorX, bool mirrorY, Color color, float magnified) {
    if (sprite.pixelHeight() <= 0 || w <= 0.0f || h <= 0.0f) {
        return;
    }
    magnified = std::max(magnified, 1.0f);
    float scale = std::max(w / sprite.pixelWidth(), h / sprite.pixelHeight());
    int bucket = sprite.BucketOf(scale / magnified);
    SpriteEntry& e = caches_->EntryOf(sprite);
    if (e.broken) {
        return;
    }
    SpriteTexture* texture = nullptr;
    SpriteTexture* nearest = nullptr;
    for (SpriteTexture* t : e.buckets) {
        if (t->bucket == bucket) {
            texture = t;
            break;
        }
        if (nearest == nullptr || std::abs(t->bucket - bucket) < std::abs(nearest->bucket - bucket)) {
            nearest = t;
        }
    }
    if (texture == nullptr) {
        try {
            if (nearest == nullptr && !exact_ && color.a < kFaintAlpha) {
                // Only beginning to fade in (a place cross-fading back): it shows once its picture
                // is rasterised on a worker and up, a few frames on, rather than stall this one.
                texture = ContinueUpload(sprite, bucket);
                if (texture == nullptr) {
                    return;
                }
            } else if (nearest == nullptr && e.pending && e.pending->texture.bucket == bucket) {
                // Going up ahead, and wanted now: the rest of it at once, without rasterising again.
                texture = FinishUpload(sprite, e);
            } else if (exact_ || nearest == nullptr) {
                SurfacePtr surface = sprite.Take(bucket);
                texture = Upload(sprite, bucket, surface.get());
            } else {
                // Drawn a little soft or sharp for the few frames until its own picture is
                // rasterised and up, a few tiles a frame, so a large one does not stall a frame.
                texture = ContinueUpload(sprite, bucket);
                if (texture == nullptr) {
                    texture = nearest;
                }
            }
        } catch (const ContentError& error) {
            std::fprintf(stderr, "timewalk: %s; it is not drawn\n", error.what());
            e.broken = true;
            caches_->DropPending(e);
            return;
        }
    }
    texture->lastFrame = caches_->frame;
    texture->lastTime = caches_->now;
    texture->drawn = true;
    // Rasterised well below the drawn size (a soft picture, or one magnified): smoothly, not in
    // blocks.
    const bool smooth = sprite.detail() < 1.0f || magnified > 1.1f;
    if (texture->smooth != smooth) {
        texture->smooth = smooth;
        for (const Tile& tile : texture->tiles) {
            SDL_SetTextureScaleMode(tile.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
    }
    DrawTiles(*texture, x, y, w, h, degrees, pivot, mirrorX, mirrorY, color);
}

namespace {

// Narrows one axis of an unturned draw to the whole source pixels that land inside [lo, hi): the
// offset and length of the source span `start`, `length`, and of the destination span `at`, `size`
// (flipped: the source runs from the far end). False when nothing lands inside.
bool ClipSpan(int& start, int& length, float& at, float& size, float lo, float hi, bool flipped) {
    if (at >= lo && at + size <= hi) {
        return true;
    }
    const float perPixel = size / static_cast<float>(length);
    const float from = std::max(at, lo) - at;
    const float to = std::min(at + size, hi) - at;
    if (to <= from) {
        return false;
    }
    const float a = flipped ? length - to / perPixel : from / perPixel;
    const float b = flipped ? length - from / perPixel : to / perPixel;
    const int first = std::clamp(static_cast<int>(std::floor(a)), 0, length);
    const int last = std::clamp(static_cast<int>(std::ceil(b)), 0, length);
    if (last <= first) {
        return false;
    }
    at += (flipped ? length - last : first) * perPixel;
    size = (last - first) * perPixel;
    start += first;
    length = last - first;
    return true;
}

}  // namespace

bool Renderer2D::ClipToView(SDL_Rect& source, SDL_FRect& dst, bool mirrorX, bool mirrorY) const {
    // A software renderer scales a picture that crosses the target's edge into a temporary
    // surface of its whole drawn size first: a magnified sky or a glow twelve times its size cost
    // tens of megabytes and milliseconds a frame. Only what shows is drawn.
    return ClipSpan(source.x, source.w, dst.x, dst.w, static_cast<float>(view_.x),
                    static_cast<float>(view_.x + view_.w), mirrorX) &&
           ClipSpan(source.y, source.h, dst.y, dst.h, static_cast<float>(view_.y),
                    static_cast<float>(view_.y + view_.h), mirrorY);
}

void Renderer2D::DrawTiles(const SpriteTexture& t, float x, float y, float w, float h, float degrees,
                           Vec2 pivot, bool mirrorX, bool mirrorY, Color color) {
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    const float sx = w / static_cast<float>(t.w);
    const float sy = h / static_cast<float>(t.h);
    const bool pieces = t.tiles.size() > 1;
    for (const Tile& tile : t.tiles) {
        SDL_SetTextureColorMod(tile.texture, Channel(color.r), Channel(color.g), Channel(color.b));
        SDL_SetTextureAlphaMod(tile.texture, Channel(color.a));
        // The tile's place in the mirrored picture, then on the target; pieces meet on whole pixels.
        const int fx = mirrorX ? t.w - tile.area.x - tile.area.w : tile.area.x;
        const int fy = mirrorY ? t.h - tile.area.y - tile.area.h : tile.area.y;
        SDL_FRect dst{x + fx * sx, y + fy * sy, tile.area.w * sx, tile.area.h * sy};
        if (pieces) {
            const float right = std::round(dst.x + dst.w);
            const float bottom = std::round(dst.y + dst.h);
            dst.x = std::round(dst.x);
            dst.y = std::round(dst.y);
            dst.w = right - dst.x;
            dst.h = bottom - dst.y;
        }
        if (degrees == 0.0f) {
            SDL_Rect source = tile.source;
            if (!ClipToView(source, dst, mirrorX, mirrorY)) {
                continue;
            }
            if (flip == 0) {
                SDL_RenderCopyF(renderer_, tile.texture, &source, &dst);
            } else {
                SDL_RenderCopyExF(renderer_, tile.texture, &source, &dst, 0.0, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
            }
            continue;
        }
        SDL_FPoint center{x + pivot.x - dst.x, y + pivot.y - dst.y};
        SDL_RenderCopyExF(renderer_, tile.texture, &tile.source, &dst, -degrees, &center,
                          static_cast<SDL_RendererFlip>(flip));
    }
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

SDL_Texture* Renderer2D::FindCached(const std::string& key, int* w, int* h) {
    auto it = caches_->named.find(key);
    if (it == caches_->named.end()) {
        return nullptr;
    }
    it->second.lastFrame = caches_->frame;
    it->second.lastTime = caches_->now;
    *w = it->second.w;
    *h = it->second.h;
    return it->second.texture;
}

SDL_Texture* Renderer2D::AddCached(const std::string& key, SDL_Surface* surface, int* w, int* h) {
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
    entry.lastFrame = caches_->frame;
    entry.lastTime = caches_->now;
    caches_->named.emplace(key, entry);
    *w = entry.w;
    *h = entry.h;
    return entry.texture;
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
    size_t count = caches_->named.size();
    for (const auto& [serial, e] : caches_->sprites) {
        count += e.buckets.size();
    }
    return count;
}

size_t Renderer2D::SpriteTextureBytes() const {
    return caches_->spriteBytes;
}

}  // namespace tw
