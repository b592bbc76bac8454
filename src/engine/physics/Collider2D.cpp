/*
 * Answers point and centre queries for a collider and registers it with the physics system while
 * enabled. Both queries take the geometry from the subclass's ReadShape and use the object's
 * current transform, so they need no physics step first.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace tw {

ColliderShape Collider2D::Shape() const {
    ColliderShape s;
    ReadShape(s);
    return s;
}

namespace {

bool InsidePolygon(const std::vector<Vec2>& points, Vec2 p) {
    // Even-odd crossing test: it handles concave outlines.
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        Vec2 a = points[i];
        Vec2 b = points[j];
        // The first test passes only when the edge's ends lie on different sides of p.y, so the
        // division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// The plain mean of the corners, not weighted by area; an empty outline gives (0, 0).
Vec2 Centroid(const std::vector<Vec2>& points) {
    Vec2 sum;
    for (Vec2 p : points) {
        sum += p;
    }
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

}  // namespace

bool Collider2D::ContainsWorldPoint(Vec2 worldPoint) const {
    ColliderShape s = Shape();
    // In local space and relative to the offset, the point compares directly with the unscaled
    // size, radius and outline.
    Vec2 p = gameObject()->WorldToLocal(worldPoint) - s.offset;
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return std::fabs(p.x) <= s.size.x * 0.5f && std::fabs(p.y) <= s.size.y * 0.5f;
        case ColliderShape::Kind::Circle:
            return p.Length() <= s.radius;
        case ColliderShape::Kind::Polygon:
            return s.points.size() >= 3 && InsidePolygon(s.points, p);
    }
    return false;
}

Vec2 Collider2D::WorldCenter() const {
    ColliderShape s = Shape();
    Vec2 local = s.offset;
    if (s.kind == ColliderShape::Kind::Polygon) {
        local += Centroid(s.points);
    }
    return gameObject()->LocalToWorld(local);
}

void Collider2D::OnEnable() {
    // The system may be absent from a world; the collider then simply goes unregistered.
    if (auto* physics = world().GetSystem<PhysicsSystem>()) {
        physics->AddCollider(this);
    }
}

void Collider2D::OnDisable() {
    if (auto* physics = world().GetSystem<PhysicsSystem>()) {
        physics->RemoveCollider(this);
    }
}

void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
    t.Field("offset", &Collider2D::offset);
    t.Field("isTrigger", &Collider2D::isTrigger);
    t.Field("tapArea", &Collider2D::tapArea_);
    t.Field("onTap", &Collider2D::onTap);
    t.Op("SetTapArea", &Collider2D::SetTapArea);
    t.Op("SetIsTrigger", &Collider2D::SetIsTrigger);
}

TW_REGISTER_COMPONENT(Collider2D) {
    Collider2D::Describe(t);
}

}  // namespace tw
