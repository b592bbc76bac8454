// The dialogue presenter: shows dialogue n of the scene's DialogueList in the current language, one
// line per tap, closes the panel 4 s after the last line and then records the dialogue's
// checkpoint. Sits on the scene object tagged "DialogueManager" with the DialogueList.
#pragma once

#include <array>

#include "core/CheckPoints.h"
#include "dialogue/DialogueList.h"
#include "dialogue/DialogueManager_Base.h"
#include "dialogue/SpeakerList.h"

namespace tw {

class DialogueManager : public DialogueManager_Base {
public:
    DialogueList* dList = nullptr;
    // Number of the dialogue being shown.
    int dialogueListID = 0;
    std::array<const char*, 17> speakerIdentifiers = kSpeakerTags;

    // Opens the panel on dialogue `dialogueID`; replaces a dialogue still on screen or closing.
    void DisplayDialogue(int dialogueID);
    // The same for the developers' dialogue tester: shows it as players see it but records no
    // checkpoint when it closes, so testing a dialogue never moves the story on.
    void PreviewDialogue(int dialogueID);
    // The tap on the panel: shows the next line; the tap that shows the last line starts closing.
    void ContinueDialogue();
    // Language for the next dialogue; the one on screen is not redrawn.
    void ENG();
    void JPN();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open(int dialogueID, bool recordCheckpoint);
    void StartSaveCheckPoint();
    Task SaveCheckPoint(CheckPoints checkpoint);

    bool recordCheckpoint_ = true;
    int engListener_ = 0;
    int jpnListener_ = 0;
};

}  // namespace tw
