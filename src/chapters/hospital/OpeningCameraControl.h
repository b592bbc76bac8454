// The hospital's opening: the camera pans up the outside of the hospital at a steady speed, the
// screen goes black, and the scan room appears behind it. StartCameraMove() is bound to the
// chapter's start; OpeningSceneIsDone() ends the opening and is also the restore once
// HSPOpeningDone is recorded, so a continued chapter opens straight in the room.
//
// Object and event numbers index the dispatcher's lists on this object: object 0 is the room,
// event 0 what the room does when it first appears.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Camera;
class SmartSave;
class SmartUtilities;

class OpeningCameraControl : public Component {
public:
    // World units per second of game time.
    static constexpr float kPanSpeed = 0.8f;
    static constexpr Vec3 kPanStart{-11.0f, -19.7f, -10.0f};
    static constexpr Vec3 kRoomCamera{0.0f, 0.0f, -10.0f};
    // 8-bit RGBA: the sky behind the building, then the room's wall tone.
    static constexpr Color kPanBackground{192.0f / 255.0f, 237.0f / 255.0f, 1.0f, 0.0f};
    static constexpr Color kRoomBackground{128.0f / 255.0f, 120.0f / 255.0f, 120.0f / 255.0f, 1.0f};

    // Found when created: the dispatcher and SmartSave beside it, and the main camera.
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    Camera* mainCam = nullptr;
    // Set in the scene: where the pan ends (x, y and z).
    GameObject* camTarget = nullptr;
    float speed = kPanSpeed;
    // The pan is running.
    bool move = false;

    // Starts the pan from below the building.
    void StartCameraMove();
    // The room's camera background, the camera follow switched on, and this object off.
    void OpeningSceneIsDone();

    void Awake() override;
    void FixedUpdate() override;

private:
    Task OpeningSequence();
};

}  // namespace tw
