/*
 * Plays the opening dialogue after a short delay, unless the restore has switched the object off
 * first.
 */
#include "chapters/forest/FirstForestDialogue.h"

#include "actions/SmartUtilities.h"

namespace tw {

void FirstForestDialogue::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void FirstForestDialogue::Start() {
    // The call is made by name, so a renamed method needs this string and its registration changed
    // too.
    Invoke("FirstDialogue", kDelaySeconds);
}

void FirstForestDialogue::FirstDialogue() {
    smartS->MasterInitiateDialogue(0);
}

void FirstForestDialogue::FirstForestDialogueHasTakenPlace() {
    gameObject()->SetActive(false);
}

TW_REGISTER_COMPONENT(FirstForestDialogue) {
    t.Op("FirstDialogue", &FirstForestDialogue::FirstDialogue);
    t.Restore("FirstForestDialogueHasTakenPlace", &FirstForestDialogue::FirstForestDialogueHasTakenPlace);
}

}  // namespace tw
