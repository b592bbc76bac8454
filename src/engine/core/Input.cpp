#include "engine/core/Input.h"

namespace tw {

std::vector<PointerEvent> Input::BeginFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    keysThisFrame_.clear();
    keysThisFrame_.swap(keyQueue_);
    std::vector<PointerEvent> events;
    events.swap(queue_);
    return events;
}

bool Input::KeyPressedThisFrame(std::string_view name) const {
    for (const std::string& key : keysThisFrame_) {
        if (key == name) {
            return true;
        }
    }
    return false;
}

void Input::Apply(const PointerEvent& e) {
    position_ = e.position;
    switch (e.type) {
        case PointerEvent::Type::Down:
            held_ = true;
            pressedThisFrame_ = true;
            pressPosition_ = e.position;
            break;
        case PointerEvent::Type::Up:
            held_ = false;
            releasedThisFrame_ = true;
            break;
        case PointerEvent::Type::Move:
            break;
    }
}

}  // namespace tw
