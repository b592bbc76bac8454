/*
 * Registers the label's textID field, so that the prefab can set it.
 */
#include "devtools/DevLabel.h"

namespace tw {

TW_REGISTER_COMPONENT(DevLabel) {
    t.Field("textID", &DevLabel::textID);
}

}  // namespace tw
