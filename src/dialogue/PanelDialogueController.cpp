#include "dialogue/PanelDialogueController.h"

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
    dManagerS->ContinueDialogue();
}

TW_REGISTER_COMPONENT(PanelDialogueController) {
    t.Op("ContinueDialogue", &PanelDialogueController::ContinueDialogue);
}

}  // namespace tw
