// The overlay's frame-time line: the last frame's time, the frames per second over the engine's
// recent frames (about two seconds at 60), and the slowest of those frames, in real time.
#pragma once

#include "engine/Engine.h"

namespace tw {

class DevFrameStatsView : public Component {
public:
    void Update() override;
};

}  // namespace tw
