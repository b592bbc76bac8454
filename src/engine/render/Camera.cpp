/*
 * Picks the world's main camera, holds its zoom and converts between reference-space points and
 * world units. Both conversions take their scale from the half-height and flip y, so each undoes
 * the other. The two setters differ in whether they leave a zoom's end recorded.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/World.h"

namespace tw {

Camera* Camera::Main(World& world) {
    ComponentList& cameras = world.Tracked<Camera>();
    Component* main = cameras.FindFirst([](Component* c) { return c->gameObject()->tag() == "MainCamera"; });
    if (main == nullptr) {
        main = cameras.FindFirst([](Component*) { return true; });
    }
    return static_cast<Camera*>(main);
}

void Camera::SetHalfHeight(float h) {
    halfHeight_ = std::max(h, 0.01f);
    // Zero marks no zoom under way, so headingHalfHeight() falls back to the half-height.
    heading_ = 0.0f;
}

void Camera::GlideHalfHeight(float h, float heading) {
    halfHeight_ = std::max(h, 0.01f);
    // Kept above zero, which would read as no zoom.
    heading_ = std::max(heading, 0.01f);
}

Vec2 Camera::Position() const {
    return gameObject()->position().XY();
}

Vec2 Camera::ScreenToWorld(Vec2 referencePoint) const {
    // At half-height 5 this is 10 / 1080, so (1920, 0) lands about 8.89 units right of the centre
    // and 5 above.
    float unitsPerPixel = 2.0f * halfHeight_ / kReferenceHeight;
    Vec2 c = Position();
    return {c.x + (referencePoint.x - kReferenceWidth * 0.5f) * unitsPerPixel,
            c.y - (referencePoint.y - kReferenceHeight * 0.5f) * unitsPerPixel};
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    float pixelsPerUnit = kReferenceHeight / (2.0f * halfHeight_);
    Vec2 c = Position();
    return {kReferenceWidth * 0.5f + (worldPoint.x - c.x) * pixelsPerUnit,
            kReferenceHeight * 0.5f - (worldPoint.y - c.y) * pixelsPerUnit};
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("halfHeight", &Camera::halfHeight_);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Op("SetHalfHeight", &Camera::SetHalfHeight);
}

TW_REGISTER_COMPONENT(Camera) {
    Camera::Describe(t);
}

}  // namespace tw
