// Fades and gates a subtree of the interface: `alpha` multiplies into every element below it;
// `interactable` false makes the buttons, sliders and press areas below ignore taps (they still
// block them); `blocksRaycasts` false lets taps pass through the subtree to whatever is under it.
// An element that is invisible because its group's alpha is 0 still blocks taps while
// blocksRaycasts is true, as interface toolkits do: switch blocksRaycasts off to let taps through.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace tw {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Setters for action lists and animation events.
    void SetAlpha(float a) { alpha = a; }
    void SetInteractable(bool on) { interactable = on; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }
};

}  // namespace tw
