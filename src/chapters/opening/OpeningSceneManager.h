// The opening cut-scene in four shots: Kyle alone under the last street lights, Kyle and Max in
// the morning park, the front door with Anna, the hospital steps. Driven by the timed sequence
// "OpeningScene", started when the object first becomes active; it fires event 0 of its
// dispatcher at the end, which the scene binds to the chapter's end. Nothing is restored: the
// cut-scene always plays from its start.
//
// Object numbers index the dispatcher's sprite-fader and object-switcher lists (0..3: the shots),
// dialogue numbers the scene's dialogue list. Waits are in game time except the three around each
// cut, which are real time so that a cut completes while the screen is black.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class Camera;
class SmartUtilities;

class OpeningSceneManager : public Component {
public:
    // World units per second, set as the shots begin.
    static constexpr float kShot1Speed = 1.2f;
    static constexpr float kShot2Speed = 2.0f;

    // Found when created: the dispatcher beside it and the main camera.
    SmartUtilities* smartS = nullptr;
    Camera* cam = nullptr;
    // Set in the scene: where the camera is put for shots 2, 3 and 4 (x, y and z).
    GameObject* camTarget01 = nullptr;
    GameObject* camTarget02 = nullptr;
    GameObject* camTarget03 = nullptr;
    // Kyle in shot 1: the moving object and its animated rig.
    GameObject* kyle01 = nullptr;
    GameObject* kyle01Rig = nullptr;
    Animator* kyle01Anim = nullptr;
    // Kyle and Max in shot 2.
    GameObject* kyle02 = nullptr;
    GameObject* kyle02Rig = nullptr;
    Animator* kyle02Anim = nullptr;
    GameObject* max = nullptr;
    Animator* maxAnim = nullptr;
    // Speeds of kyle01, and of kyle02 and max; both start at their scene values.
    float moveSpeed = 0.0f;
    float moveSpeed2 = 0.0f;
    // Set in the scene: in shot 1 the camera keeps Kyle this far left of the view's middle once he
    // has walked there (0: the camera stays put), up to x `followEndX`; the first cut ends it.
    float followLead = 0.0f;
    float followEndX = 0.0f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    Task OpeningScene();
    // Puts the camera at a shot's marker, position z included.
    void PlaceCamera(GameObject* marker);
    static void WalkAlong(GameObject* walker, float distance);
    // Keeps shot 1's Kyle in view as he walks.
    void FollowKyle01();
    bool following_ = true;
};

}  // namespace tw
