// A picture for sprites and interface images: an SVG document (rasterised on demand at the size it
// is drawn, cached per scale bucket) or a PNG. World art uses 100 picture units per world unit;
// interface art uses 1 picture unit per reference pixel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace tw {

class Resources;

class Sprite {
public:
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Loads `path` (content path, .svg or .png); throws ContentError naming the file when it is
    // missing or cannot be decoded.
    static std::shared_ptr<Sprite> LoadAsset(Resources& resources, const std::string& path);
    // A sprite from an SVG document in memory (`name` appears in errors); throws ContentError.
    static std::shared_ptr<Sprite> FromSvg(const std::string& svgText, const std::string& name);

    // Natural size in picture units (SVG user units or PNG pixels).
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // Size in world units (100 picture units per unit).
    float width() const { return pixelWidth_ / kUnitsPerWorldUnit; }
    float height() const { return pixelHeight_ / kUnitsPerWorldUnit; }
    const std::string& path() const { return path_; }
    bool isVector() const { return !svg_.empty(); }
    // Unique for the life of the process; render caches key on it.
    uint64_t serial() const { return serial_; }

    // The picture rasterised at about `scale` screen pixels per picture unit, rounded to a cache
    // bucket; owned by the sprite and valid until it is destroyed. `bucket` receives the bucket id.
    // Throws ContentError when the rasteriser fails.
    SDL_Surface* SurfaceAt(float scale, int* bucket) const;
    // The bucket a drawing scale falls into (quarter octaves); PNG sprites have one bucket, 0.
    int BucketOf(float scale) const;

    static constexpr float kUnitsPerWorldUnit = 100.0f;

private:
    Sprite() = default;
    struct Cache;

    std::string path_;
    std::string svg_;  // the document text, empty for PNG
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    uint64_t serial_ = 0;
    std::unique_ptr<Cache> cache_;
};

}  // namespace tw
