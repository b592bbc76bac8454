/*
 * Hands the outline over as a ColliderShape and registers `points` on top of the base collider's
 * fields.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace tw {

void PolygonCollider2D::ReadShape(ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Polygon;
    out.offset = offset;
    out.points = points;
    // Defaults overwrite whatever a reused `out` held from another shape.
    out.size = ColliderShape{}.size;
    out.radius = ColliderShape{}.radius;
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("points", &PolygonCollider2D::points);
}

TW_REGISTER_COMPONENT(PolygonCollider2D) {
    PolygonCollider2D::Describe(t);
}

}  // namespace tw
