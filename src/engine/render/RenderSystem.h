// The renderer system: polls the window at the start of a frame, and draws the frame: the camera's
// background, the world's sprites and submitted quads in sorting order through the main camera,
// then every ScreenDrawSource (the interface canvases). Headless, it draws only for a screenshot
// (or every frame with EngineOptions::renderEveryFrame).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSetup.h"
#include "engine/core/World.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/WorldDrawList.h"

namespace tw {

class Camera;
class Sprite;
class Window;

// An engine system that draws over the world in reference space (the interface).
class ScreenDrawSource {
public:
    virtual ~ScreenDrawSource() = default;
    // Called once per drawn frame after the world; draw inside renderer.view().
    virtual void DrawScreen(Renderer2D& renderer) = 0;
};

class RenderSystem : public EngineSystem {
public:
    // Opens the window unless headless (see Window); `world` must outlive the system.
    RenderSystem(World& world, const EngineOptions& options);
    ~RenderSystem() override;

    const char* Name() const override { return "render"; }
    void BeginFrame() override;
    void Render() override;
    bool SaveScreenshot(const std::string& path, std::string* error) override;

    // Draws one frame now on the current target (window or offscreen), without presenting it.
    void DrawFrame();
    // Builds this frame's world queue (sprites and submitted quads), sorted back to front.
    void CollectWorld(WorldDrawList& list);
    Window& window() { return *window_; }

    // Drawn frames a camera's zoom holds still before what it shows is rasterised at it; while a
    // zoom in moves, pictures are drawn magnified from those at the zoom it last held, and while a
    // zoom out moves, from those at the zoom it ends at (Camera::GlideHalfHeight).
    static constexpr int kSettleFrames = 10;
    // How near the view, in view heights, a picture starts to be drawn (and rasterised at the
    // camera's zoom), so that one coming into a close-up is sharp by the time it shows.
    static constexpr float kCullMargin = 0.125f;

private:
    // Starts rasterising the pictures waiting to be made ahead, while those rasterised and not yet
    // up stay under kPreparingBytes, and turns them into textures, within kAdoptBudget of this frame.
    void AdoptPrepared(Renderer2D& r);
    // Follows the camera's zoom: settledZoom_ becomes it once it has held for kSettleFrames.
    void SettleZoom(const Camera& camera, float zoom);
    // Whether `sprite` is still waiting to be made ahead or being made.
    bool Preparing(const Sprite& sprite) const;
    static constexpr std::chrono::microseconds kAdoptBudget{3000};
    // A scene's pictures are rasterised on workers faster than they go up a few tiles a frame:
    // started all at once, a park's worth of pictures waited whole beside the textures.
    static constexpr size_t kPreparingBytes = size_t{32} << 20;

    World& world_;
    bool drawEveryFrame_;
    std::unique_ptr<Window> window_;
    ComponentList& sprites_;
    WorldDrawList list_;
    struct PreparedPicture {
        std::weak_ptr<const Sprite> sprite;
        uint64_t serial;
        int bucket;
        size_t bytes;  // the rasterised picture's
        bool started;
    };
    std::vector<PreparedPicture> prepared_;  // in the order the pictures were named
    uint64_t zoomCamera_ = 0;                // the camera followed, by id
    float lastZoom_ = 1.0f;
    float settledZoom_ = 1.0f;
    int steadyFrames_ = 0;
    FrameStats::Part renderPart_;
    FrameStats::Part presentPart_;
};

}  // namespace tw
