// Passes the dialogue panel's tap to the scene's DialogueManager (bound to the panel's tap area).
#pragma once

#include "engine/Engine.h"

namespace tw {

class DialogueManager;

class PanelDialogueController : public Component {
public:
    // Found by the tag "DialogueManager" when created.
    DialogueManager* dManagerS = nullptr;

    void ContinueDialogue();

    void Awake() override;
};

}  // namespace tw
