// The current hint and the hint button. The current hint is always the first one whose checkpoint
// is not recorded, recomputed after every recorded checkpoint; showing it places a blinking finger
// with its tip on the target's tap area and moves the camera there if the target is off to the
// side. The finger points down from above, or up from below when the target sits so high that the
// hint bar at the top of the screen would cover it; an item hint shows the item's picture on the
// target itself. Sits on the scene object tagged "HintManager" with the HintList; its own
// controller drives the finger.
//
// The finger object (prefab ui/HintFinger) is placed on the target point; its child "Pointer" is
// turned to point down or up, and its child "HintItem" carries the item's picture.
#pragma once

#include <string>
#include <vector>

#include "core/CheckPoints.h"
#include "engine/Engine.h"

namespace tw {

class Animator;
class Cam_Hint;
class HintList;
class SpriteRenderer;

class HintManager : public Component {
public:
    HintList* hList = nullptr;
    Cam_Hint* camS = nullptr;
    // Set in the scene: the finger, and the item picture beside it.
    GameObject* hintFinger = nullptr;
    SpriteRenderer* itemImage = nullptr;
    // Of the object tagged "HintButton"; "fadeOut" hides the button.
    Animator* hintBtnAnim = nullptr;
    // Own controller: "fingerBlink" and "itemBlink".
    Animator* fingerAnim = nullptr;
    int currentHintID = 0;
    // The button stays hidden until this is recorded; SelectCheckpoint: no such condition.
    CheckPoints ActivateAtCheckpoint = CheckPoints::SelectCheckpoint;
    // Once all of these are recorded the button is hidden for good in this scene.
    std::vector<CheckPoints> checkpointClearances;
    bool deactivate = false;

    // Recomputes GameManager.hintID and the button's visibility, then saves.
    void UpdateHintID();
    void ShowHint();
    void CloseHint();
    // The current hint's bar text in the game's language ("" when it has none).
    std::string CurrentHintText() const;
    // Where the finger's tip goes for `target`: the centre of its tap area, else its position.
    static Vec3 TargetPoint(GameObject* target);

    // How far the finger reaches from its tip (world units), and the height the hint bar takes at
    // the top of the screen (reference pixels of 1080).
    static constexpr float kFingerReach = 2.4f;
    static constexpr float kBarPixels = 200.0f;
    void DeactivateHintButton();
    // Clears hintInactive; shows the button only when no dialogue, text, zoom, slow motion or open
    // panel still wants it hidden (the hub brings it back when they end).
    void ActivateHintbutton();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace tw
