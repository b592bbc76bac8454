// The brigade's parent object. Its one operation restores the brigade to where it comes to rest
// after the mine, x = 1.3, when a chapter is continued past the march.
#pragma once

#include "engine/Engine.h"

namespace tw {

class TheWholeBrigadeControl : public Component {
public:
    static constexpr float kRestingX = 1.3f;

    void SetTransformToCenter();
};

}  // namespace tw
