// The dialogue presenter: shows dialogue n of the scene's DialogueList in the current language, one
// line per tap, closes the panel 4 s after the last line and then records the dialogue's
// checkpoint. Sits on the scene object tagged "DialogueManager" with the DialogueList.
//
// A dialogue asked for while another is still being read (its last line not yet shown) waits and
// opens when that one has closed, so a tap in the world never cuts a dialogue short and an opening
// dialogue always records its checkpoint. Asking for the dialogue on screen, or one already
// waiting, again does nothing. A dialogue that has reached its last line is replaced at once.
#pragma once

#include <array>
#include <vector>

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
    decltype(kSpeakerTags) speakerIdentifiers = kSpeakerTags;

    // Opens the panel on dialogue `dialogueID`, or lets it wait behind one still being read.
    void DisplayDialogue(int dialogueID);
    // For the developers' dialogue tester: shows the dialogue as players see it but records no
    // checkpoint when it closes, so testing a dialogue never moves the story on. It replaces a
    // dialogue of the tester's at once; while a dialogue of the story is being read it does nothing
    // and returns false, so that the story's dialogue and its checkpoint are never cut short.
    bool PreviewDialogue(int dialogueID);
    // Dialogues waiting for the one on screen to close, first first.
    const std::vector<int>& Waiting() const { return waiting_; }
    // The tap on the panel: shows the next line; the tap that shows the last line starts closing.
    void ContinueDialogue();
    // Language for the next dialogue; the one on screen is not redrawn.
    void ENG();
    void JPN();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void Closed() override;

private:
    void Show(int dialogueID, bool recordCheckpoint);
    void StartSaveCheckPoint();
    Task SaveCheckPoint(CheckPoints checkpoint);

    std::vector<int> waiting_;
    // False while a dialogue of the tester's is on screen or closing.
    bool recordCheckpoint_ = true;
    int engListener_ = 0;
    int jpnListener_ = 0;
};

}  // namespace tw
