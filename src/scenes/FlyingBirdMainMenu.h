// The bird that now and then crosses the title screen's sky: after a random 10 to 30 s it starts at
// the left edge at a random height and flies along its own horizontal axis for 55 s at a random
// 0.45 to 0.6 units per second (25 to 33 units), then rests and starts over. Game time throughout.
#pragma once

#include "engine/Engine.h"

namespace tw {

class FlyingBirdMainMenu : public Component {
public:
    static constexpr float kMinRest = 10.0f;
    static constexpr float kMaxRest = 30.0f;
    static constexpr float kStartX = -12.0f;
    static constexpr float kMaxHeight = 4.5f;
    static constexpr float kMinSpeed = 0.45f;
    static constexpr float kMaxSpeed = 0.6f;
    static constexpr float kFlightSeconds = 55.0f;

    // World units per second along the bird's own horizontal axis; 0 while it rests.
    float moveSpeed = 0.0f;
    bool fly = false;
    // Where the current flight started.
    Vec3 startPos;

    void Start() override;
    void FixedUpdate() override;

private:
    Task FlyBird();
};

}  // namespace tw
