// One speaker of the dialogues: the face shown beside a line and the name in either language.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace tw {

struct Speaker {
    Asset<Sprite> speakerFace;
    std::string speakerName_ENG;
    std::string speakerName_JPN;
};

}  // namespace tw
