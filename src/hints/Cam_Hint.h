// The hint camera move, on the main camera: jumps to the hint's target when it is more than 1 unit
// to the side, and glides back at 4 units per second of real time when the hint closes, so the
// return works while the game is paused for the hint panel. Both ends keep within minX..maxX.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Cam_Hint : public Component {
public:
    // Where the camera should look, and where it was before the hint.
    Vec3 hintPosition;
    Vec3 originalPosition;
    // Horizontal limits of the camera (set in the scene).
    float minX = -1000.0f;
    float maxX = 1000.0f;
    // Units per second of real time.
    float speed = 4.0f;
    bool hintMove = false;
    bool endHintMove = false;
    bool camBackInPosition = false;
    bool movableDistance = false;

    void StartHintCameraMove();
    void EndHintCameraMove();

    void LateUpdate() override;

    // A target at most this far to the side is shown without moving the camera.
    static constexpr float kMovableDistance = 1.0f;
};

}  // namespace tw
