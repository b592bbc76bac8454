// The advance's opening: Lex and Jikyle by the road as the brigade passes. "Arrival" shows dialogue
// 0, waits until no dialogue is open, fires event 0 (the two walk on after the column), and 2 s of
// game time later switches its object off. After the opening dialogue the restore switches the
// object off at once.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartUtilities;

class BrigadeTextControl : public Component {
public:
    static constexpr float kGoneSeconds = 2.0f;

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;

    // Configured action at the chapter's start.
    void StartBrigadeText();
    // Restore after the opening dialogue.
    void FirstDialogueHasTakenPlace();

    void Awake() override;

private:
    Task Arrival();
};

}  // namespace tw
