/*
 * Registers Count by name so that scene-file actions can call it.
 */
#include "chapters/landmark/LandmarkScene.h"

namespace tw {

TW_REGISTER_COMPONENT(Tally) {
    t.Op("Count", &Tally::Count);
}

}  // namespace tw
