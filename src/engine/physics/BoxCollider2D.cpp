#include "engine/physics/BoxCollider2D.h"

namespace tw {

ColliderShape BoxCollider2D::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.offset = offset;
    s.size = size;
    return s;
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("size", &BoxCollider2D::size);
}

TW_REGISTER_COMPONENT(BoxCollider2D) {
    BoxCollider2D::Describe(t);
}

}  // namespace tw
