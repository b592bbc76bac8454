/*
 * Supplies the box geometry and its reflected field.
 */
#include "engine/physics/BoxCollider2D.h"

namespace tw {

void BoxCollider2D::ReadShape(ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Box;
    out.offset = offset;
    out.size = size;
    // Reset because `out` is reused: a circle's leftover radius would make equal boxes compare as
    // different.
    out.radius = ColliderShape{}.radius;
    out.points.clear();
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("size", &BoxCollider2D::size);
}

TW_REGISTER_COMPONENT(BoxCollider2D) {
    BoxCollider2D::Describe(t);
}

}  // namespace tw
