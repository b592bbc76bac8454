// The scene's hints in story order; sits with the HintManager.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "hints/HintUnit.h"

namespace tw {

class HintList : public Component {
public:
    std::vector<HintUnit> hintUnits;
};

}  // namespace tw
