#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>

#include "engine/core/ContentError.h"
#include "engine/core/Resources.h"
#include "engine/core/Workers.h"

namespace tw {

namespace {

// Quarter octaves keep a redrawn SVG within 10% of its drawn size without rasterising on every
// small zoom step.
constexpr float kBucketsPerOctave = 4.0f;
constexpr float kMinScale = 1.0f / 64.0f;
constexpr float kMaxScale = 16.0f;

uint64_t NextSerial() {
    static std::atomic<uint64_t> serial{0};
    return ++serial;
}

[[noreturn]] void Fail(const std::string& file, const std::string& message) {
    throw ContentError(ContentProblem{file, "", "", message});
}

SDL_Surface* Decode(const std::string& bytes, const std::string& name, int width, int height, bool svg) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        Fail(name, std::string("cannot read the picture: ") + SDL_GetError());
    }
    SDL_Surface* raw = svg && width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (raw == nullptr) {
        Fail(name, std::string("cannot decode the picture: ") + IMG_GetError());
    }
    if (raw->format->format == SDL_PIXELFORMAT_ABGR8888) {
        // What the SVG rasteriser makes: red and blue change places where they are, instead of in
        // a second picture of the same size (a panorama is 15 MB, and workers make several at once).
        SDL_Surface* same = SDL_CreateRGBSurfaceWithFormatFrom(raw->pixels, raw->w, raw->h, 32, raw->pitch,
                                                               SDL_PIXELFORMAT_ARGB8888);
        if (same == nullptr) {
            SDL_FreeSurface(raw);
            Fail(name, std::string("cannot convert the picture: ") + SDL_GetError());
        }
        for (int y = 0; y < raw->h; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(raw->pixels) + y * raw->pitch);
            for (int x = 0; x < raw->w; ++x) {
                const Uint32 p = row[x];
                row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
            }
        }
        same->userdata = raw;  // the pixels' owner, freed with it (SurfaceDeleter)
        return same;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (converted == nullptr) {
        Fail(name, std::string("cannot convert the picture: ") + SDL_GetError());
    }
    return converted;
}

// The value of attribute `name` inside the root <svg ...> tag, as a number; false when absent.
bool SvgAttribute(const std::string& tag, const std::string& name, std::string& value) {
    size_t pos = 0;
    while ((pos = tag.find(name + "=", pos)) != std::string::npos) {
        bool startsWord = pos == 0 || std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t quote = pos + name.size() + 1;
        if (startsWord && quote < tag.size() && (tag[quote] == '"' || tag[quote] == '\'')) {
            size_t end = tag.find(tag[quote], quote + 1);
            if (end == std::string::npos) {
                return false;
            }
            value = tag.substr(quote + 1, end - quote - 1);
            return true;
        }
        pos += name.size();
    }
    return false;
}

// The document's root <svg ...> tag, or an empty string.
std::string SvgRootTag(const std::string& text) {
    size_t start = text.find("<svg");
    size_t end = start == std::string::npos ? start : text.find('>', start);
    return end == std::string::npos ? std::string() : text.substr(start, end - start);
}

// The document's natural size from its root tag, read without rasterising it: width and height in
// user units (a "px" suffix allowed), else the viewBox.
bool SvgNaturalSize(const std::string& tag, int& width, int& height) {
    std::string w;
    std::string h;
    if (SvgAttribute(tag, "width", w) && SvgAttribute(tag, "height", h) && w.find('%') == std::string::npos) {
        width = static_cast<int>(std::lround(std::atof(w.c_str())));
        height = static_cast<int>(std::lround(std::atof(h.c_str())));
        return width > 0 && height > 0;
    }
    std::string box;
    if (SvgAttribute(tag, "viewBox", box)) {
        float x = 0, y = 0, bw = 0, bh = 0;
        if (std::sscanf(box.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &bw, &bh) == 4) {
            width = static_cast<int>(std::lround(bw));
            height = static_cast<int>(std::lround(bh));
            return width > 0 && height > 0;
        }
    }
    return false;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) {
        return false;
    }
    return std::equal(suffix.rbegin(), suffix.rend(), s.rbegin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* s) const {
    SDL_Surface* owner = s != nullptr ? static_cast<SDL_Surface*>(s->userdata) : nullptr;
    SDL_FreeSurface(s);
    SDL_FreeSurface(owner);
}

struct Sprite::Job {
    std::promise<SurfacePtr> promise;
    std::future<SurfacePtr> result;
    // Set by whoever runs it: a worker, or the main thread taking it before a worker began.
    std::atomic<bool> claimed{false};

    void Run(const Sprite& sprite, int bucket) {
        if (claimed.exchange(true)) {
            return;
        }
        try {
            promise.set_value(sprite.Make(bucket));
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    }
};

Sprite::~Sprite() = default;

std::shared_ptr<Sprite> Sprite::LoadAsset(Resources& resources, const std::string& path) {
    if (!resources.Exists(path)) {
        Fail(path, "the picture file is missing (looked for " + resources.FullPath(path) + ")");
    }
    std::string bytes = resources.ReadText(path);
    if (EndsWith(path, ".svg")) {
        return FromSvg(bytes, path);
    }
    if (!EndsWith(path, ".png")) {
        Fail(path, "a sprite must be an .svg or .png file");
    }
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->path_ = path;
    sprite->serial_ = NextSerial();
    SurfacePtr surface(Decode(bytes, path, 0, 0, false));
    sprite->pixelWidth_ = surface->w;
    sprite->pixelHeight_ = surface->h;
    sprite->png_ = std::move(bytes);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromSvg(const std::string& svgText, const std::string& name) {
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->path_ = name;
    sprite->svg_ = svgText;
    sprite->serial_ = NextSerial();
    const std::string root = SvgRootTag(svgText);
    std::string detail;
    if (SvgAttribute(root, "data-detail", detail)) {
        char* end = nullptr;
        sprite->detail_ = std::strtof(detail.c_str(), &end);
        if (end == detail.c_str() || *end != '\0' || !(sprite->detail_ > 0.0f && sprite->detail_ <= 1.0f)) {
            Fail(name,
                 "data-detail=\"" + detail + "\" in the root tag is not a number above 0 and at most 1");
        }
    }
    int width = 0;
    int height = 0;
    if (!SvgNaturalSize(root, width, height)) {
        // Only a document without its size in the root tag is rasterised to learn it; every other is
        // first rasterised at the size it is drawn (the content check proves they all decode).
        SurfacePtr natural(Decode(svgText, name, 0, 0, true));
        width = natural->w;
        height = natural->h;
    }
    if (width <= 0 || height <= 0) {
        Fail(name, "the SVG document has no size (give it width and height or a viewBox)");
    }
    sprite->pixelWidth_ = width;
    sprite->pixelHeight_ = height;
    return sprite;
}

int Sprite::BucketOf(float scale) const {
    if (svg_.empty() || !(scale > 0.0f)) {
        return 0;
    }
    scale = std::clamp(scale * detail_, kMinScale, kMaxScale);
    return static_cast<int>(std::lround(std::log2(scale) * kBucketsPerOctave));
}

void Sprite::BucketSize(int bucket, int* w, int* h) const {
    if (svg_.empty()) {
        *w = pixelWidth_;
        *h = pixelHeight_;
        return;
    }
    float bucketScale = std::exp2(bucket / kBucketsPerOctave);
    *w = std::max(1, static_cast<int>(std::lround(pixelWidth_ * bucketScale)));
    *h = std::max(1, static_cast<int>(std::lround(pixelHeight_ * bucketScale)));
}

SurfacePtr Sprite::Make(int bucket) const {
    if (svg_.empty()) {
        return SurfacePtr(Decode(png_, path_, 0, 0, false));
    }
    int w = 0;
    int h = 0;
    BucketSize(bucket, &w, &h);
    return SurfacePtr(Decode(svg_, path_, w, h, true));
}

SurfacePtr Sprite::Rasterize(int bucket) const {
    return Take(bucket);
}

void Sprite::Prepare(int bucket) const {
    if (svg_.empty()) {
        bucket = 0;
    }
    std::shared_ptr<Job> job;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (jobs_.count(bucket) != 0) {
            return;
        }
        job = std::make_shared<Job>();
        job->result = job->promise.get_future();
        jobs_[bucket] = job;
    }
    // A picture let go of before its turn comes is not made: a job waiting in the queue must not
    // keep it (and the scene it belonged to) loaded.
    Workers::Shared().Submit([job, weak = weak_from_this(), bucket] {
        if (std::shared_ptr<const Sprite> self = weak.lock()) {
            job->Run(*self, bucket);
        }
    });
}

void Sprite::ForgetPreparedExcept(int bucket) const {
    if (svg_.empty()) {
        return;
    }
    // A job already running finishes on its worker and its picture goes with it.
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(jobs_, [bucket](const auto& job) { return job.first != bucket; });
}

bool Sprite::Prepared(int bucket) const {
    if (svg_.empty()) {
        bucket = 0;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = jobs_.find(bucket);
    return it != jobs_.end() &&
           it->second->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Sprite::Preparing() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(jobs_.begin(), jobs_.end(), [](const auto& job) {
        return job.second->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    });
}

SurfacePtr Sprite::Take(int bucket) const {
    if (svg_.empty()) {
        bucket = 0;
    }
    std::shared_ptr<Job> job;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = jobs_.find(bucket);
        if (it != jobs_.end()) {
            job = std::move(it->second);
            jobs_.erase(it);
        }
    }
    if (job == nullptr) {
        return Make(bucket);
    }
    // A job still waiting in the queue is done here rather than waited for.
    job->Run(*this, bucket);
    return job->result.get();
}

}  // namespace tw
