/*
 * Registers DialogueList as a component with its units as a named field.
 */
#include "dialogue/DialogueList.h"

namespace tw {

TW_REGISTER_COMPONENT(DialogueList) {
    t.Field("dialogueUnits", &DialogueList::dialogueUnits);
}

}  // namespace tw
