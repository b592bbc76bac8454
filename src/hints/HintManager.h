// The current hint and the hint button. The current hint is always the first one whose checkpoint
// is not recorded, recomputed after every recorded checkpoint; showing it places a blinking finger
// on its target and moves the camera there if the target is off to the side. Sits on the scene
// object tagged "HintManager" with the HintList; its own controller drives the finger.
#pragma once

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
    void DeactivateHintButton();
    // Clears hintInactive; shows the button only when no dialogue, text, zoom or slow motion
    // still wants it hidden.
    void ActivateHintbutton();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace tw
