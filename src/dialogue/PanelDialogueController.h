// Passes the dialogue panel's tap to the scene's DialogueManager (bound to the panel's tap area);
// a tap that reads on ticks (`tapClip`, on the interface channel).
#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace tw {

class DialogueManager;

class PanelDialogueController : public Component {
public:
    // Found by the tag "DialogueManager" when created.
    DialogueManager* dManagerS = nullptr;
    // Set in the scene: the tick of a line read on.
    Asset<AudioClip> tapClip;

    void ContinueDialogue();

    void Awake() override;
};

}  // namespace tw
