// A press/release area of the interface (the move buttons): onPointerDown runs when the pointer
// goes down on it, onPointerUp when that press ends, wherever the pointer is then. `pressed`
// tells whether the pointer is held on it.
#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace tw {

class PointerArea : public Component {
public:
    ActionList onPointerDown;
    ActionList onPointerUp;
    bool interactable = true;

    bool pressed() const { return pressed_; }
    // Runs the press's list; called by the interface system.
    void PointerDown();
    void PointerUp();
    // An area that is not interactable still blocks taps but reports nothing.
    void SetInteractable(bool on) { interactable = on; }

    void OnDisable() override;

private:
    bool pressed_ = false;
};

}  // namespace tw
