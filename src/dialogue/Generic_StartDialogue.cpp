/*
 * Starts the dialogue at `dialogueID` through the scene's DialogueManager, either after a short
 * delay or at once, with this object's collider enabled once no dialogue is active. Awake finds
 * the manager or throws, so the operations use it without a check. The waiting is done in two
 * named sequences.
 */
#include "dialogue/Generic_StartDialogue.h"

#include "core/GameManager.h"
#include "dialogue/DialogueManager.h"
#include "engine/physics/Collider2D.h"

namespace tw {

void Generic_StartDialogue::Awake() {
    GameObject* manager = FindWithTag("DialogueManager");
    dManagerS = manager != nullptr ? manager->GetComponent<DialogueManager>() : nullptr;
    if (dManagerS == nullptr) {
        throw ContentError(
            ContentProblem{"", gameObject()->Path(), "Generic_StartDialogue",
                           "no active scene object tagged \"DialogueManager\" carries a DialogueManager"});
    }
}

void Generic_StartDialogue::InitiateDialogue() {
    StartSequence("StartDialogue", StartDialogue());
}

void Generic_StartDialogue::InitiateDialogueAndActivateCollider() {
    dManagerS->DisplayDialogue(dialogueID);
    StartSequence("FirstDialogue", FirstDialogue());
}

// An object without a collider is left as it is, with no error.
void Generic_StartDialogue::JustEnableCollider() {
    if (auto* collider = GetComponent<Collider2D>()) {
        collider->SetEnabled(true);
    }
}

// Turns off this component alone; DeactivateThisGameObject turns off the whole object.
void Generic_StartDialogue::JustDisableThisScript() {
    SetEnabled(false);
}

void Generic_StartDialogue::DeactivateThisGameObject() {
    gameObject()->SetActive(false);
}

Task Generic_StartDialogue::StartDialogue() {
    co_await WaitSeconds(kStartDelaySeconds);
    dManagerS->DisplayDialogue(dialogueID);
}

Task Generic_StartDialogue::FirstDialogue() {
    co_await WaitSeconds(kStartDelaySeconds);
    // The delay above comes before the first look at the flag: were it still false here, the wait
    // would end and the collider be enabled too early. The flag does not tell which dialogue is
    // active.
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    JustEnableCollider();
}

TW_REGISTER_COMPONENT(Generic_StartDialogue) {
    t.Field("dialogueID", &Generic_StartDialogue::dialogueID);
    t.Op("InitiateDialogue", &Generic_StartDialogue::InitiateDialogue);
    t.Op("InitiateDialogueAndActivateCollider", &Generic_StartDialogue::InitiateDialogueAndActivateCollider);
    t.Op("JustEnableCollider", &Generic_StartDialogue::JustEnableCollider);
    t.Op("JustDisableThisScript", &Generic_StartDialogue::JustDisableThisScript);
    t.Op("DeactivateThisGameObject", &Generic_StartDialogue::DeactivateThisGameObject);
}

}  // namespace tw
