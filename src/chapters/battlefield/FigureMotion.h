// How the battlefields' scripts move the people they drive: along the world's x axis by a distance a
// step (units; nothing for a null object), and a turn about by mirroring the x scale.
#pragma once

#include "engine/Engine.h"

namespace tw {

// Moves `object` by `distance` units along its own x axis (the world's, for an unrotated object).
void MoveAlongX(GameObject* object, float distance);
// Negates the x scale, so the figure faces the other way.
void Mirror(GameObject* object);

}  // namespace tw
