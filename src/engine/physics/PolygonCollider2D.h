// A polygon collider: an outline of `points` (local units, in order, convex or not) shifted by
// `offset`. Outlines with fewer than three distinct points take no part in the simulation.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace tw {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

    void ReadShape(ColliderShape& out) const override;
    static void Describe(TypeBuilder<PolygonCollider2D>& t);
};

}  // namespace tw
