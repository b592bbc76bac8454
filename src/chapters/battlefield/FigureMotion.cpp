/*
 * Shifts figures and turns them about; mirroring twice restores the first facing, and Mirror needs
 * a non-null object.
 */
#include "chapters/battlefield/FigureMotion.h"

namespace tw {

void MoveAlongX(GameObject* object, float distance) {
    if (object != nullptr) {
        object->Translate({distance, 0.0f});
    }
}

void Mirror(GameObject* object) {
    object->transform().localScale.x = -object->transform().localScale.x;
}

}  // namespace tw
