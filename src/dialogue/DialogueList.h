// The scene's dialogues, numbered from 0 in list order; sits with the scene's DialogueManager.
#pragma once

#include <vector>

#include "dialogue/DialogueUnit.h"
#include "engine/Engine.h"

namespace tw {

class DialogueList : public Component {
public:
    std::vector<DialogueUnit> dialogueUnits;
};

}  // namespace tw
