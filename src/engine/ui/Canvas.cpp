/*
 * Makes a canvas's sortOrder reachable by name through reflection.
 */
#include "engine/ui/Canvas.h"

namespace tw {

TW_REGISTER_COMPONENT(Canvas) {
    t.Field("sortOrder", &Canvas::sortOrder);
}

}  // namespace tw
