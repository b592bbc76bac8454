// The park, six years later, which closes the story. The camera descends from the sky onto Naomi
// washing Max (dialogues 3 and 0), then the memorial takes the sergeant's memories (PRKMemoryReady:
// its tap area is on; MemoryControl calls MemoryPart). The flashback shakes and flashes the camera
// (dialogue 1, PRKSecondPartStarted); in the second part the park cross-fades to the field it once
// was, goes black for the other place (object 2 at x = 35, dialogue 5), comes back and turns into
// the park again (dialogues 2 and 4), and the two closing action lists end the story.
//
// Sprite fade groups come in pairs (0 and 1, 2 and 3, 4 and 5, 6 and 7): the even group the park's
// first look, the odd group its second. Particle effects: 0 during the second part, 1 to 3 during
// the descent. Objects: 0 and 1 switched on near the end, 2 the other place. Sound clip 0 before
// the first black screen. Action lists: 0 and 1 the closing actions, 2 a cut-scene begins (the
// player's controls hide), 3 it ends.
// Restores: CameraInPositionPart (after PRKMemoryReady), MemoryPart (after PRKMemoryUsed) and
// StartSecondPart (after PRKSecondPartStarted); the later two after CameraInPositionPart.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class SmartSave;
class SmartUtilities;

class LastSceneControl : public Component {
public:
    // Where the descent starts, and the cameras of the other place and of the park.
    static constexpr Vec3 kDescentStart{-20.0f, 20.0f, -10.0f};
    static constexpr Vec3 kOtherPlace{35.0f, 0.0f, -10.0f};
    static constexpr Vec3 kPark{0.0f, 0.0f, -10.0f};
    // The descent ends once the camera is this close to cameraTarget (world units).
    static constexpr float kArrivedDistance = 0.00001f;
    static constexpr int kFlashbackDialogue = 1;
    static constexpr int kLadyDialogue = 2;
    static constexpr int kDescentDialogue = 3;
    static constexpr int kLunchDialogue = 4;
    static constexpr int kOtherPlaceDialogue = 5;
    static constexpr int kNaomiDialogue = 0;

    // Set in the scene.
    GameObject* naomi = nullptr;
    GameObject* cameraTarget = nullptr;
    GameObject* memoryCollider = nullptr;

    // Found when created: on its own object, Naomi's controller (booleans "washMax" and
    // "lookAtDelana") and the camera (tag "MainCamera").
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    Animator* naomiAnim = nullptr;
    GameObject* cameraS = nullptr;

    // The start of the park: the descent.
    void StartFirstPart();
    // The camera on Naomi washing Max and the memorial's tap area on, at once.
    void CameraInPositionPart();
    // The memory has been used: the flashback.
    void MemoryPart();
    // The second part, from the park's first look.
    void StartSecondPart();

    void Awake() override;

private:
    void PlaceCamera(Vec3 position);
    Task FirstPart();
    Task Flashback();
    Task SecondPart();
};

}  // namespace tw
