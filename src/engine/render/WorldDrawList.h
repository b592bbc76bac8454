// The world's drawing queue for one frame. The render system fills it with every visible
// SpriteRenderer, then asks each engine system that is a WorldDrawSource (particle effects) to add
// its quads; it then draws them all back to front by sorting layer, order and scene order.
// Quads are in world units; the camera maps them to the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace tw {

class Sprite;

struct WorldQuad {
    int layer = 1;  // SortingLayerIndex of the sorting layer
    int order = 0;
    long sceneOrder = 0;             // ties within a layer and order: lower is drawn first
    const Sprite* sprite = nullptr;  // nullptr: a filled rectangle of `color`
    Vec2 position;                   // world position of the pivot
    Vec2 size;                       // world units; negative components mirror the picture
    Vec2 pivot{0.5f, 0.5f};          // 0..1, y from the bottom
    float rotation = 0.0f;           // degrees, counter-clockwise
    Color color = kWhite;            // tint and opacity
};

class WorldDrawList {
public:
    // Queues a quad for this frame. `sprite` must stay alive until the frame is drawn (hold the
    // Asset in the submitting component).
    void Add(const WorldQuad& quad) { quads_.push_back(quad); }
    // A sprite at its natural size times `scale`, with the sorting layer given by name.
    void AddSprite(const Sprite& sprite, Vec2 position, float rotation, Vec2 scale, Color color,
                   const std::string& sortingLayer, int order, long sceneOrder = kAfterScene);
    // A filled, rotated rectangle.
    void AddRect(Vec2 position, Vec2 size, float rotation, Color color, const std::string& sortingLayer,
                 int order, long sceneOrder = kAfterScene);

    // Back-to-front order (stable).
    void Sort();
    const std::vector<WorldQuad>& quads() const { return quads_; }
    // Empties the queue (the render system does it at the start of each frame).
    void Clear() { quads_.clear(); }

    // Submitted quads without a scene order draw after the scene's sprites of the same layer and order.
    static constexpr long kAfterScene = 1L << 40;

private:
    std::vector<WorldQuad> quads_;
};

// An engine system that draws into the world (in sorting order among the sprites).
class WorldDrawSource {
public:
    virtual ~WorldDrawSource() = default;
    // Called once per drawn frame, after the sprites were queued.
    virtual void SubmitWorldQuads(WorldDrawList& list) = 0;
};

}  // namespace tw
