// The engine's one seeded random generator. Deterministic for a given seed (--seed).
#pragma once

#include <cstdint>
#include <random>

#include "engine/math/Vector.h"

namespace tw {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}

    // Restarts the sequence from `seed`.
    void Seed(uint64_t seed) { engine_.seed(seed); }
    // Uniform real value with both ends included.
    float Range(float minInclusive, float maxInclusive);
    // Uniform integer with the upper end excluded; returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform point inside the unit circle.
    Vec2 InsideUnitCircle();
    // Uniform value in 0..1, both ends included.
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace tw
