/*
 * Gives each HintUnit member to the struct builder under its own name; a new member stays unknown
 * to the builder until it is listed here.
 */
#include "hints/HintUnit.h"

namespace tw {

void HintUnit::Reflect(StructBuilder<HintUnit>& b) {
    b.Field("intermission", &HintUnit::intermission);
    b.Field("hasItem", &HintUnit::hasItem);
    b.Field("item", &HintUnit::item);
    b.Field("targetPos", &HintUnit::targetPos);
    b.Field("checkpoint", &HintUnit::checkpoint);
    b.Field("barText_ENG", &HintUnit::barText_ENG);
    b.Field("barText_JPN", &HintUnit::barText_JPN);
}

}  // namespace tw
