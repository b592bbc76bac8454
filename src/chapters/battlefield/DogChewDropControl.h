// A short scene-start sequence: two figures (`jikyle` and `lex`) walk slowly to the right while the
// dog chew on this object hangs in place for 5 s, then falls; 4 s after it falls, event 0 fires.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Rigidbody2D;
class SmartUtilities;

class DogChewDropControl : public Component {
public:
    static constexpr float kWalkSpeed = 0.3f;
    static constexpr float kHangSeconds = 5.0f;
    static constexpr float kEventSeconds = 4.0f;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;
    Rigidbody2D* rb = nullptr;
    // Set in the scene.
    GameObject* jikyle = nullptr;
    GameObject* lex = nullptr;
    // Units a second to the right along the figures' own x axes.
    float moveSpeed = 0.0f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    Task DogChewDrop();
};

}  // namespace tw
