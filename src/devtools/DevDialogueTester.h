// The overlay's dialogue tester: steps through the scene's dialogue list, shows every line of the
// dialogue chosen in English and Japanese side by side (speaker and text, the line on screen
// marked), and plays it in the real dialogue box in the game's language, without recording its
// checkpoint. Next and Previous move on and play the next one while a dialogue plays.
#pragma once

#include "engine/Engine.h"

namespace tw {

class DialogueManager;
class Text;

class DevDialogueTester : public Component {
public:
    // Set in the prefab.
    Text* titleText = nullptr;
    Text* englishText = nullptr;
    Text* japaneseText = nullptr;
    // The number of the dialogue chosen in the scene's list.
    int dialogueID = 0;

    void PreviousDialogue();
    void NextDialogue();
    void PlayDialogue();

    void Update() override;

private:
    DialogueManager* Presenter() const;
    void Step(int by);

    int shownScene_ = -1;
    int shownDialogue_ = -1;
    int shownLine_ = -2;
    bool shownJapanese_ = false;
};

}  // namespace tw
