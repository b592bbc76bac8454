// A screen-space canvas: its descendants with a UIRect are laid out in a 1920 x 1080 reference
// rectangle (y up inside the canvas, as rectangles' anchors read), scaled to the letterboxed view.
// Canvases draw over the world in ascending sortOrder, children after (over) their parents and
// later siblings over earlier ones.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace tw {

class Canvas : public Component {
public:
    int sortOrder = 0;
};

}  // namespace tw
