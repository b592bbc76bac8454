#include "engine/physics/CircleCollider2D.h"

namespace tw {

ColliderShape CircleCollider2D::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.offset = offset;
    s.radius = radius;
    return s;
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("radius", &CircleCollider2D::radius);
}

TW_REGISTER_COMPONENT(CircleCollider2D) {
    CircleCollider2D::Describe(t);
}

}  // namespace tw
