// One hint of a scene: where the finger points, the item it may show, and the checkpoint that
// marks it done.
#pragma once

#include "core/CheckPoints.h"
#include "engine/Engine.h"
#include "inventory/Item.h"

namespace tw {

struct HintUnit {
    // A phase without hints: while this unit is current the hint button is hidden.
    bool intermission = false;
    bool hasItem = false;
    ItemRef item;
    // Where the finger points and the camera looks.
    GameObject* targetPos = nullptr;
    CheckPoints checkpoint = CheckPoints::SelectCheckpoint;

    static void Reflect(StructBuilder<HintUnit>& b);
};

}  // namespace tw
