/*
 * Turns raw output of the shared `engine_` into floats, integers and points; each draw advances
 * it, so call order affects later results.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace tw {

float Random::Range(float minInclusive, float maxInclusive) {
    // Drawing from 2^24 + 1 evenly spaced steps makes both ends reachable.
    constexpr uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<uint32_t> dist(0, kSteps);
    // Integers up to 2^24 convert to float exactly, so t hits 0 and 1 precisely.
    float t = static_cast<float>(dist(engine_)) / static_cast<float>(kSteps);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(engine_);
}

Vec2 Random::InsideUnitCircle() {
    std::uniform_real_distribution<float> dist(0.0f, 1.0f);
    float angle = dist(engine_) * 2.0f * 3.14159265358979f;
    // Area grows with radius squared: a draw of 0.25 gives radius 0.5, which encloses a quarter of
    // the circle.
    float radius = std::sqrt(dist(engine_));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace tw
