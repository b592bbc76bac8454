// Moves its object at a steady speed along its own axes, on game time (it stands still while the
// game is paused), until stopped.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Initiator_MoveTranslate : public Component {
public:
    // World units per second.
    float moveSpeedH = 0.0f;
    float moveSpeedV = 0.0f;

    void MoveTranslate(float speedHorizontal, float speedVertical);
    void StopTranslate();

    void FixedUpdate() override;
};

}  // namespace tw
