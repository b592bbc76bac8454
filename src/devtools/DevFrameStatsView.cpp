/*
 * Writes one line of frame timing into the Text on its own object at each update, and does nothing
 * while the overlay or that Text is absent.
 */
#include "devtools/DevFrameStatsView.h"

#include <cstdio>

#include "devtools/DevOverlay.h"
#include "engine/ui/Text.h"

namespace tw {

void DevFrameStatsView::Update() {
    const DevOverlay* overlay = DevOverlay::instance;
    auto* text = GetComponent<Text>();
    if (overlay == nullptr || text == nullptr) {
        return;
    }
    const FrameSummary recent = world().stats().Recent();
    // Frames per second come from the mean frame time, so 20 ms gives 50; a mean of zero shows 0
    // instead of dividing by it.
    const double fps = recent.meanMs > 0.0 ? 1000.0 / recent.meanMs : 0.0;
    char line[200];
    // snprintf cuts the line at the buffer's 200 bytes, so longer words in the tables shorten the
    // text but cannot overrun it.
    std::snprintf(line, sizeof line, "%s %.1f ms \u00B7 %.0f %s \u00B7 %s %.1f ms (%ld %s)",
                  overlay->Word(DevOverlay::kFrame).c_str(), world().stats().LastFrameMs(), fps,
                  overlay->Word(DevOverlay::kFps).c_str(), overlay->Word(DevOverlay::kSlowest).c_str(),
                  recent.worstMs, recent.frames, overlay->Word(DevOverlay::kFrames).c_str());
    text->SetText(line);
}

TW_REGISTER_COMPONENT(DevFrameStatsView) {}

}  // namespace tw
