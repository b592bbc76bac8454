// The landmark's first conversation: once the enemy soldier has stepped into the light, dialogue 0
// (Jikyle lowers his rifle, Kyle suggests the radio) and then event 0 of its object, which makes the
// radio repairable. Restores: firstDialogueHasTakenPlace() once the dialogue is recorded; a scene
// start after the soldier's appearance but before that runs the story again.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartUtilities;

class LandmarkControl : public Component {
public:
    static constexpr int kStoryDialogue = 0;
    // Game time from the soldier's appearance to the dialogue.
    static constexpr float kStartDelaySeconds = 0.5f;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;

    void StartLandmarkStory();
    // The hook for the soldier's appearance, bound to his event 0.
    void SoldierHasAppeared();
    // Restore once the first dialogue has been seen: the component is switched off.
    void firstDialogueHasTakenPlace();

    void Awake() override;

private:
    Task LandmarkStory();
};

}  // namespace tw
