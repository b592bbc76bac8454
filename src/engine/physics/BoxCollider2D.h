// A rectangle collider: `size` (full width and height, local units) centred on `offset`.
#pragma once

#include "engine/physics/Collider2D.h"

namespace tw {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1.0f, 1.0f};

    void ReadShape(ColliderShape& out) const override;
    static void Describe(TypeBuilder<BoxCollider2D>& t);
};

}  // namespace tw
