#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"

namespace tw {

namespace {

// Whether a rectangle drawn at x, y (its top-left before turning `degrees` about `pivot`) comes
// within `margin` of the view.
bool Reaches(float x, float y, float w, float h, float degrees, Vec2 pivot, const ViewRect& v, float margin) {
    float left = x;
    float top = y;
    float right = x + w;
    float bottom = y + h;
    if (degrees != 0.0f) {
        // Turned, it stays inside the circle about its pivot through its farthest corner.
        const float reach = std::hypot(std::max(std::fabs(pivot.x), std::fabs(w - pivot.x)),
                                       std::max(std::fabs(pivot.y), std::fabs(h - pivot.y)));
        left = x + pivot.x - reach;
        right = x + pivot.x + reach;
        top = y + pivot.y - reach;
        bottom = y + pivot.y + reach;
    }
    return right >= v.x - margin && left <= v.x + v.w + margin && bottom >= v.y - margin &&
           top <= v.y + v.h + margin;
}

constexpr float kRadToDeg = 57.2957795f;

void AddSprite(const SpriteRenderer& sr, WorldDrawList& list, long sceneOrder) {
    if (sr.sprite() == nullptr || sr.color().a <= 0.0f) {
        return;
    }
    const GameObject* object = sr.gameObject();
    // The drawn frame comes from the object's full transform so that a rotated child of a
    // mirrored parent turns the mirrored way. A frame with a reflection is drawn mirrored in x with
    // the rotation of the unmirrored axis, never as a half turn plus a flip.
    Vec2 origin = object->LocalToWorld({0.0f, 0.0f});
    Vec2 ax = object->LocalToWorld({1.0f, 0.0f}) - origin;
    Vec2 ay = object->LocalToWorld({0.0f, 1.0f}) - origin;
    float det = ax.x * ay.y - ax.y * ay.x;
    float sx = det < 0.0f ? -ax.Length() : ax.Length();
    float sy = ay.Length();
    Vec2 xAxis = det < 0.0f ? Vec2{-ax.x, -ax.y} : ax;
    WorldQuad q;
    q.layer = SortingLayerIndex(sr.sortingLayer);
    q.order = sr.order;
    q.sceneOrder = sceneOrder;
    q.sprite = sr.sprite().get();
    q.position = origin;
    q.size = {sr.sprite()->width() * sx * (sr.flipX ? -1.0f : 1.0f),
              sr.sprite()->height() * sy * (sr.flipY ? -1.0f : 1.0f)};
    q.pivot = sr.pivot;
    q.rotation = std::atan2(xAxis.y, xAxis.x) * kRadToDeg;
    q.color = sr.color();
    list.Add(q);
}

}  // namespace

RenderSystem::RenderSystem(World& world, const EngineOptions& options)
    : world_(world),
      drawEveryFrame_(!options.headless || options.renderEveryFrame),
      window_(std::make_unique<Window>(options)),
      sprites_(world.Tracked<SpriteRenderer>()),
      renderPart_(world.stats().PartNamed(Name())),
      presentPart_(world.stats().PartNamed("present")) {
    if (drawEveryFrame_) {
        // Pictures are rasterised on workers from the moment a scene names them, at the size they
        // will most likely be drawn (world art at its natural size, interface art at the canvas's
        // scale: for a 16:9 view both land in the same bucket).
        world.resources().OnLoad<Sprite>([this](const std::shared_ptr<const Sprite>& sprite) {
            int tw = 0;
            int th = 0;
            window_->TargetSize(&tw, &th);
            const float scale =
                Letterbox(tw, th).h / (2.0f * kDefaultHalfHeight * Sprite::kUnitsPerWorldUnit);
            const int bucket = sprite->BucketOf(scale);
            int w = 0;
            int h = 0;
            sprite->BucketSize(bucket, &w, &h);
            prepared_.push_back({sprite, sprite->serial(), bucket, size_t(w) * size_t(h) * 4, false});
        });
        for (const char* extension : {".svg", ".png"}) {
            world.RegisterAssetKind(extension, [this](Resources& resources, const std::string& path) {
                std::shared_ptr<const Sprite> sprite = resources.Load<Sprite>(path);
                return std::function<bool()>([this, sprite] { return !Preparing(*sprite); });
            });
        }
    }
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::AdoptPrepared(Renderer2D& r) {
    size_t preparing = 0;
    for (PreparedPicture& p : prepared_) {
        if (p.started) {
            preparing += p.bytes;
            continue;
        }
        std::shared_ptr<const Sprite> sprite = p.sprite.lock();
        // In the order named, so the pictures a scene shows first come first; one larger than the
        // whole share goes alone.
        if (sprite != nullptr && preparing > 0 && preparing + p.bytes > kPreparingBytes) {
            break;
        }
        p.started = true;
        // Drawn before its turn came: its texture is up already.
        if (sprite != nullptr && !r.Holds(*sprite, p.bucket)) {
            sprite->Prepare(p.bucket);
            preparing += p.bytes;
        }
    }
    // A few tiles a frame, so that turning pictures into textures never makes one frame long.
    const auto start = std::chrono::steady_clock::now();
    std::erase_if(prepared_, [&](const PreparedPicture& p) {
        if (!p.started) {
            return false;
        }
        std::shared_ptr<const Sprite> sprite = p.sprite.lock();
        if (sprite == nullptr) {
            return true;
        }
        if (std::chrono::steady_clock::now() - start > kAdoptBudget) {
            return false;
        }
        return r.AdoptPrepared(*sprite, p.bucket) == Renderer2D::Adoption::Done;
    });
}

bool RenderSystem::Preparing(const Sprite& sprite) const {
    return sprite.Preparing() ||
           std::any_of(prepared_.begin(), prepared_.end(),
                       [&](const PreparedPicture& p) { return !p.started && p.serial == sprite.serial(); });
}

void RenderSystem::BeginFrame() {
    window_->PollEvents(world_);
}

void RenderSystem::Render() {
    if (!drawEveryFrame_) {
        return;
    }
    DrawFrame();
    // Waiting for the display is not drawing: it has its own line in the statistics.
    world_.stats().Lap(renderPart_);
    window_->Present();
    world_.stats().Lap(presentPart_);
}

bool RenderSystem::SaveScreenshot(const std::string& path, std::string* error) {
    DrawFrame();
    return window_->SavePng(path, error);
}

void RenderSystem::CollectWorld(WorldDrawList& list) {
    list.Clear();
    long sceneOrder = 0;
    sprites_.Walk([&](Component* c) { AddSprite(*static_cast<SpriteRenderer*>(c), list, ++sceneOrder); });
    for (const auto& system : world_.systems()) {
        if (auto* source = dynamic_cast<WorldDrawSource*>(system.get())) {
            source->SubmitWorldQuads(list);
        }
    }
    list.Sort();
}

void RenderSystem::SettleZoom(const Camera& camera, float zoom) {
    // Drawn only for screenshots, every frame is the camera holding still.
    if (camera.id() != zoomCamera_ || !drawEveryFrame_) {
        zoomCamera_ = camera.id();
        settledZoom_ = zoom;
    }
    steadyFrames_ = std::fabs(zoom - lastZoom_) > 1e-4f * zoom ? 0 : steadyFrames_ + 1;
    lastZoom_ = zoom;
    if (steadyFrames_ >= kSettleFrames) {
        settledZoom_ = zoom;
    }
}

void RenderSystem::DrawFrame() {
    Renderer2D& r = window_->renderer();
    int tw = 0;
    int th = 0;
    window_->TargetSize(&tw, &th);
    Camera* camera = Camera::Main(world_);
    r.BeginFrame(tw, th, camera != nullptr ? camera->backgroundColor : kBlack, world_.time().unscaledTime);
    AdoptPrepared(r);
    if (camera != nullptr) {
        CollectWorld(list_);
        const ViewRect& v = r.view();
        float ppu = v.h / (2.0f * camera->halfHeight());
        // A camera zoomed in for a close-up magnifies the backdrops (pictures larger than the view
        // at the usual framing) from their pictures at that framing: rasterised at the zoom, they
        // would be several times the memory for the part that shows.
        const float zoom = kDefaultHalfHeight / camera->halfHeight();
        // The rest, while the camera zooms in, is magnified from its picture at the zoom the
        // camera last held, until it holds still again: a zoom rasterised every size it passed
        // through, and held three sizes of a scene's props at once. Going out, it is magnified
        // from its picture at the zoom it ends at, rasterised once: shrinking a larger picture
        // costs a software renderer far more.
        SettleZoom(*camera, zoom);
        const float rasterZoom = std::min(settledZoom_, kDefaultHalfHeight / camera->headingHalfHeight());
        const float viewPixels = static_cast<float>(v.w) * static_cast<float>(v.h);
        Vec2 c = camera->Position();
        float cx = v.x + v.w * 0.5f;
        float cy = v.y + v.h * 0.5f;
        for (const WorldQuad& q : list_.quads()) {
            if (q.color.a <= 0.0f) {
                continue;
            }
            float pw = std::fabs(q.size.x) * ppu;
            float ph = std::fabs(q.size.y) * ppu;
            float sx = cx + (q.position.x - c.x) * ppu;
            float sy = cy - (q.position.y - c.y) * ppu;
            bool mirrorX = q.size.x < 0.0f;
            bool mirrorY = q.size.y < 0.0f;
            Vec2 pivot{(mirrorX ? 1.0f - q.pivot.x : q.pivot.x) * pw,
                       (mirrorY ? q.pivot.y : 1.0f - q.pivot.y) * ph};
            float x = sx - pivot.x;
            float y = sy - pivot.y;
            // Outside the view, a picture is neither drawn nor rasterised: a close-up high in the
            // sky would rasterise the ground far below it at the zoom.
            if (!Reaches(x, y, pw, ph, q.rotation, pivot, v, kCullMargin * v.h)) {
                continue;
            }
            if (q.sprite != nullptr) {
                const bool backdrop = zoom > 1.0f && pw * ph > viewPixels * zoom * zoom;
                r.DrawSprite(*q.sprite, x, y, pw, ph, q.rotation, pivot, mirrorX, mirrorY, q.color,
                             backdrop ? zoom : std::max(1.0f, zoom / rasterZoom));
            } else {
                r.FillRect(x, y, pw, ph, q.rotation, pivot, q.color);
            }
        }
    }
    for (const auto& system : world_.systems()) {
        if (auto* source = dynamic_cast<ScreenDrawSource*>(system.get())) {
            source->DrawScreen(r);
        }
    }
    r.EndFrame();
}

TW_REGISTER_SYSTEM(Render, 900, [](World& world, const EngineOptions& options) {
    world.AddSystem<RenderSystem>(world, options);
});

}  // namespace tw
