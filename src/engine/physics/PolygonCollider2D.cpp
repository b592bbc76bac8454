#include "engine/physics/PolygonCollider2D.h"

namespace tw {

ColliderShape PolygonCollider2D::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    s.offset = offset;
    s.points = points;
    return s;
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("points", &PolygonCollider2D::points);
}

TW_REGISTER_COMPONENT(PolygonCollider2D) {
    PolygonCollider2D::Describe(t);
}

}  // namespace tw
