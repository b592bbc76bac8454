/*
 * Forwards a tap on the panel to the DialogueManager found in Awake, then plays the tick if that
 * tap could advance the dialogue.
 */
#include "dialogue/PanelDialogueController.h"

#include "audio/AudioPlayer.h"
#include "dialogue/DialogueManager.h"

namespace tw {

void PanelDialogueController::Awake() {
    GameObject* manager = FindWithTag("DialogueManager");
    dManagerS = manager != nullptr ? manager->GetComponent<DialogueManager>() : nullptr;
    if (dManagerS == nullptr) {
        throw ContentError(
            ContentProblem{"", gameObject()->Path(), "PanelDialogueController",
                           "no active scene object tagged \"DialogueManager\" carries a DialogueManager"});
    }
}

void PanelDialogueController::ContinueDialogue() {
    // Read before the call, so the tick depends on the state the tap met, whatever the call does
    // to the flag. A missing clip or player costs just the sound.
    const bool reading = dManagerS->cursorActive;
    dManagerS->ContinueDialogue();
    if (reading && tapClip != nullptr && AudioPlayer::instance != nullptr) {
        AudioPlayer::instance->PlaySYS(tapClip);
    }
}

TW_REGISTER_COMPONENT(PanelDialogueController) {
    t.Field("tapClip", &PanelDialogueController::tapClip);
    t.Op("ContinueDialogue", &PanelDialogueController::ContinueDialogue);
}

}  // namespace tw
