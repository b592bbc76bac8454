// A picture for sprites and interface images: an SVG document, rasterised at the size it is drawn
// (rounded to a scale bucket), or a PNG. World art uses 100 picture units per world unit;
// interface art uses 1 picture unit per reference pixel.
//
// Loading reads the document and its size only. Pictures are rasterised on demand, either now
// (Rasterize) or ahead on a worker thread (Prepare, then Take). The sprite keeps no rasterised
// picture of its own once it is taken: the renderer turns it into textures and lets it go.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

struct SDL_Surface;

namespace tw {

class Resources;

// A rasterised picture (ARGB8888). Its pixels may belong to the surface in its userdata, which goes
// with it.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Loads `path` (content path, .svg or .png); throws ContentError naming the file when it is
    // missing, or has no size, or (PNG) cannot be decoded.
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

    // The bucket a drawing scale (screen pixels per picture unit) falls into: quarter octaves, so a
    // picture is drawn within 10 % of its rasterised size, times its detail. PNG sprites have one
    // bucket, 0.
    int BucketOf(float scale) const;
    // The share of the drawn resolution an SVG picture is rasterised at (its root tag's
    // `data-detail`, 1 when absent). A soft picture (a sky, a cloud bank, mist) at 0.5 is drawn
    // magnified from a quarter of the pixels and looks the same.
    float detail() const { return detail_; }
    // The size in pixels of the picture rasterised at `bucket`.
    void BucketSize(int bucket, int* w, int* h) const;

    // The picture at `bucket`, rasterised now (or the result of Prepare, waiting for it). Throws
    // ContentError naming the file when the document cannot be rasterised.
    SurfacePtr Rasterize(int bucket) const;
    // Starts rasterising `bucket` on a worker thread, unless it is under way or waiting.
    void Prepare(int bucket) const;
    // Forgets the pictures prepared or being prepared at every bucket but `bucket`: a sprite whose
    // drawn size moves on (a zoom, a growing figure) would otherwise keep one at every size passed.
    void ForgetPreparedExcept(int bucket) const;
    // Whether a prepared picture for `bucket` has finished (Take will not wait).
    bool Prepared(int bucket) const;
    // Whether a picture is still being prepared, at any bucket.
    bool Preparing() const;
    // The prepared picture for `bucket` (waiting for it if it is still being made), or one
    // rasterised now; the sprite keeps nothing. Throws like Rasterize.
    SurfacePtr Take(int bucket) const;

    static constexpr float kUnitsPerWorldUnit = 100.0f;

private:
    Sprite() = default;
    struct Job;
    SurfacePtr Make(int bucket) const;

    std::string path_;
    std::string svg_;  // the document text, empty for PNG
    std::string png_;  // the file, empty for SVG
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    float detail_ = 1.0f;
    uint64_t serial_ = 0;
    mutable std::mutex mutex_;
    mutable std::map<int, std::shared_ptr<Job>> jobs_;  // prepared or being prepared, by bucket
};

}  // namespace tw
