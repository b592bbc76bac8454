// Draws a sprite at its object's world transform (position, rotation, scale; negative scale
// mirrors), tinted by `color`, ordered by sorting layer, then order, then scene order.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace tw {

// The sorting layers, back to front. An unknown name sorts as "Default".
int SortingLayerIndex(const std::string& layer);

class SpriteRenderer : public Component {
public:
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayer = "Default";
    int order = 0;
    // The point of the sprite placed at the object's position: 0..1, y from the bottom.
    Vec2 pivot{0.5f, 0.5f};

    // The scene fields "sprite" and "color" live behind these.
    void SetSprite(Asset<Sprite> s) { sprite_ = std::move(s); }
    const Asset<Sprite>& sprite() const { return sprite_; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Opacity 0..1, keeping the tint.
    void SetAlpha(float alpha) { color_.a = alpha; }
    // Mirroring, drawing order and layer, effective from the next drawn frame.
    void SetFlipX(bool on) { flipX = on; }
    void SetFlipY(bool on) { flipY = on; }
    void SetOrder(int o) { order = o; }
    void SetSortingLayer(const std::string& layer) { sortingLayer = layer; }

    // Registers the scene fields and bound operations (called by the type registration).

    static void Describe(TypeBuilder<SpriteRenderer>& t);

private:
    Asset<Sprite> sprite_;
    Color color_ = kWhite;
};

}  // namespace tw
