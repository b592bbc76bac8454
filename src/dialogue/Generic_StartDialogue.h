// Lets a scene object start one fixed dialogue of the scene's list: a character that talks when
// tapped, or an opening dialogue after which the object becomes tappable. Operations are bound in
// the scene.
#pragma once

#include "engine/Engine.h"

namespace tw {

class DialogueManager;

class Generic_StartDialogue : public Component {
public:
    // Found by the tag "DialogueManager" when created.
    DialogueManager* dManagerS = nullptr;
    // Position in the scene's dialogue list.
    int dialogueID = 0;

    // Shows the dialogue after 0.3 s of game time.
    void InitiateDialogue();
    // Shows the dialogue at once; enables this object's tap area once it has closed.
    void InitiateDialogueAndActivateCollider();
    void JustEnableCollider();
    void JustDisableThisScript();
    void DeactivateThisGameObject();

    void Awake() override;

    static constexpr float kStartDelaySeconds = 0.3f;

private:
    Task StartDialogue();
    Task FirstDialogue();
};

}  // namespace tw
