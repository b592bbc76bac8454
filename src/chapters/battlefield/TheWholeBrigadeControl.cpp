/*
 * Moves the parent object to its resting x, keeping its height and setting its depth to 0.
 */
#include "chapters/battlefield/TheWholeBrigadeControl.h"

namespace tw {

void TheWholeBrigadeControl::SetTransformToCenter() {
    Vec3 p = gameObject()->position();
    gameObject()->SetPosition({kRestingX, p.y, 0.0f});
}

TW_REGISTER_COMPONENT(TheWholeBrigadeControl) {
    t.Restore("SetTransformToCenter", &TheWholeBrigadeControl::SetTransformToCenter);
}

}  // namespace tw
