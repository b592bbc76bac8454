// The orthographic camera: its object's position is the centre of the view, `halfHeight` world
// units from the centre to the top edge; the view is 16:9. Screen points are in the interface's
// reference space (1920 x 1080, origin top-left, y down), whatever the window size.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/math/Vector.h"

namespace tw {

class World;

inline constexpr float kReferenceWidth = 1920.0f;
inline constexpr float kReferenceHeight = 1080.0f;
// The view's half-height in world units unless a scene says otherwise.
inline constexpr float kDefaultHalfHeight = 5.0f;

class Camera : public Component {
public:
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};

    // The camera on the active object tagged "MainCamera", else the first active camera; nullptr
    // when there is none.
    static Camera* Main(World& world);

    // The scene field "halfHeight".
    float halfHeight() const { return halfHeight_; }
    // World units from the centre to the top edge; values below 0.01 are raised to it.
    void SetHalfHeight(float h);
    // One step of a zoom under way that ends at `heading`: the renderer can rasterise a zoom out's
    // pictures at its end once instead of at every size it passes.
    void GlideHalfHeight(float h, float heading);
    // Where the zoom under way ends; the half-height itself when none is.
    float headingHalfHeight() const { return heading_ > 0.0f ? heading_ : halfHeight_; }
    // The colour the view is cleared to before the world is drawn.
    void SetBackgroundColor(Color c) { backgroundColor = c; }
    // Half the view's width in world units (16:9).
    float HalfWidth() const { return halfHeight_ * kReferenceWidth / kReferenceHeight; }
    Vec2 Position() const;

    // A reference-space point to world units, and back.
    Vec2 ScreenToWorld(Vec2 referencePoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    // Registers the scene fields and bound operations (called by the type registration).

    static void Describe(TypeBuilder<Camera>& t);

private:
    float halfHeight_ = kDefaultHalfHeight;
    float heading_ = 0.0f;  // none
};

}  // namespace tw
