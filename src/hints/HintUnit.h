// One hint of a scene: where the finger points, the item it may show, the few words the hint bar
// says, and the checkpoint that marks it done.
#pragma once

#include <string>

#include "core/CheckPoints.h"
#include "engine/Engine.h"
#include "inventory/Item.h"

namespace tw {

struct HintUnit {
    // A phase without hints: while this unit is current the hint button is hidden.
    bool intermission = false;
    bool hasItem = false;
    ItemRef item;
    // What the finger points at and the camera looks at: the centre of this object's tap area (its
    // position when it has none).
    GameObject* targetPos = nullptr;
    CheckPoints checkpoint = CheckPoints::SelectCheckpoint;
    // What to do, in a few words ("Give Max the chew."), shown in the hint bar.
    std::string barText_ENG;
    std::string barText_JPN;

    static void Reflect(StructBuilder<HintUnit>& b);
};

}  // namespace tw
