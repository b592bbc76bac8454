/*
 * Registers the HintList component with hintUnits as its one field.
 */
#include "hints/HintList.h"

namespace tw {

TW_REGISTER_COMPONENT(HintList) {
    t.Field("hintUnits", &HintList::hintUnits);
}

}  // namespace tw
