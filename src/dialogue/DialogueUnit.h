// One entry of a scene's dialogue list: a script per language and the checkpoint recorded once
// the dialogue has been read.
#pragma once

#include "core/CheckPoints.h"
#include "engine/Engine.h"

namespace tw {

struct DialogueUnit {
    Asset<TextAsset> textAssetENG;
    Asset<TextAsset> textAssetJPN;
    // SelectCheckpoint: none.
    CheckPoints checkpointToSave = CheckPoints::SelectCheckpoint;

    static void Reflect(StructBuilder<DialogueUnit>& b);
};

}  // namespace tw
