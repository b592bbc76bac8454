#include "engine/ui/PointerArea.h"

namespace tw {

void PointerArea::PointerDown() {
    pressed_ = true;
    onPointerDown.Invoke();
}

void PointerArea::PointerUp() {
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    onPointerUp.Invoke();
}

void PointerArea::OnDisable() {
    // A held move button that disappears must not leave the player walking.
    PointerUp();
}

TW_REGISTER_COMPONENT(PointerArea) {
    t.Field("onPointerDown", &PointerArea::onPointerDown);
    t.Field("onPointerUp", &PointerArea::onPointerUp);
    t.Field("interactable", &PointerArea::interactable);
    t.Op("SetInteractable", &PointerArea::SetInteractable);
}

}  // namespace tw
