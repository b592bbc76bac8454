// The forest's opening: dialogue 0, one second of game time after the scene starts. Once its
// checkpoint is recorded the restore switches the object off, and with it the pending call.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartUtilities;

class FirstForestDialogue : public Component {
public:
    static constexpr float kDelaySeconds = 1.0f;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;

    // Called kDelaySeconds after the component first becomes active.
    void FirstDialogue();
    // Restore after the opening dialogue.
    void FirstForestDialogueHasTakenPlace();

    void Awake() override;
    void Start() override;
};

}  // namespace tw
