// A circle collider of `radius` (local units) centred on `offset`. Under a non-uniform object scale
// the simulation uses the larger scale component.
#pragma once

#include "engine/physics/Collider2D.h"

namespace tw {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    void ReadShape(ColliderShape& out) const override;
    static void Describe(TypeBuilder<CircleCollider2D>& t);
};

}  // namespace tw
