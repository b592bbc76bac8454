/*
 * Supplies the circle geometry and its reflected field.
 */
#include "engine/physics/CircleCollider2D.h"

namespace tw {

void CircleCollider2D::ReadShape(ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Circle;
    out.offset = offset;
    out.radius = radius;
    // Reset because `out` is reused: a box's leftover size would make equal circles compare as
    // different and rebuild fixtures.
    out.size = ColliderShape{}.size;
    out.points.clear();
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("radius", &CircleCollider2D::radius);
}

TW_REGISTER_COMPONENT(CircleCollider2D) {
    CircleCollider2D::Describe(t);
}

}  // namespace tw
