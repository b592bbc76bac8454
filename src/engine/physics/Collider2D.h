// The base of the 2D colliders: a shape placed at `offset` in its object's local space (scaled and
// rotated with the object), a solid surface or a trigger area, and optionally a tap area.
// A collider takes part in the simulation and in tap tests while it is enabled and its object is
// active in the hierarchy; switching either off removes it at once.
#pragma once

#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/math/Vector.h"

namespace tw {

// A collider's geometry in its object's local space (before the object's scale and rotation).
struct ColliderShape {
    enum class Kind { Box, Circle, Polygon };
    Kind kind = Kind::Box;
    Vec2 offset;
    Vec2 size{1.0f, 1.0f};     // Box: full width and height
    float radius = 0.5f;       // Circle
    std::vector<Vec2> points;  // Polygon: the outline in order, convex or not, at least three points

    bool operator==(const ColliderShape&) const = default;
};

class Collider2D : public Component {
public:
    // Overlaps are reported (OnTriggerEnter2D/Exit2D) but nothing is pushed.
    // Where the shape's centre (or the outline's origin) sits in the object's local space.
    Vec2 offset;
    bool isTrigger = false;
    // Runs after OnTap() on the object's components when the collider is tapped as a tap area.
    ActionList onTap;

    // Whether a pointer press on this collider taps its object (the scene field "tapArea").
    bool tapArea() const { return tapArea_; }
    void SetTapArea(bool on) { tapArea_ = on; }
    void SetIsTrigger(bool on) { isTrigger = on; }

    // The collider's geometry in local space.
    ColliderShape Shape() const;
    // The same written into `out` (every member of it), reusing its storage: the physics step
    // reads every collider's.
    virtual void ReadShape(ColliderShape& out) const = 0;
    // Whether the world point (world units) lies inside the collider at its object's current transform.
    bool ContainsWorldPoint(Vec2 worldPoint) const;
    // The collider's centre (offset, or the polygon's centroid) in world units.
    Vec2 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Collider2D>& t);

private:
    bool tapArea_ = false;
};

}  // namespace tw
