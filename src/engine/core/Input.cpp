/*
 * Turns queued input into the state of one frame. BeginFrame clears the per-frame flags, settles
 * key and foreground events, and returns the pointer events; those take effect only as the caller
 * passes each one to Apply. Key queries by name and by action read the same set of held keys, so
 * they agree within a frame.
 */
#include "engine/core/Input.h"

#include <utility>

namespace tw {

namespace {

struct KeyAction {
    std::string_view key;
    InputAction action;
};

constexpr KeyAction kKeyActions[] = {
    {"Left", InputAction::Left},           {"A", InputAction::Left},
    {"Pad Left", InputAction::Left},       {"Pad Stick Left", InputAction::Left},
    {"Right", InputAction::Right},         {"D", InputAction::Right},
    {"Pad Right", InputAction::Right},     {"Pad Stick Right", InputAction::Right},
    {"Space", InputAction::Accept},        {"Return", InputAction::Accept},
    {"Keypad Enter", InputAction::Accept}, {"Pad A", InputAction::Accept},
    {"Escape", InputAction::Pause},        {"AC Back", InputAction::Pause},
    {"Pad Start", InputAction::Pause},     {"Pad B", InputAction::Back},
};

}  // namespace

std::vector<PointerEvent> Input::BeginFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    keysThisFrame_.clear();
    for (KeyEvent& e : keyQueue_) {
        // The held set changes inside this loop, so a down and an up queued together both pass:
        // the first makes the key held, which makes the second a real change.
        if (e.down == held(e.name)) {
            continue;
        }
        if (e.down) {
            keysHeld_.insert(e.name);
        } else {
            // The check above proved the key is held, so find cannot return end(), which erase
            // does not accept.
            keysHeld_.erase(keysHeld_.find(e.name));
        }
        // This moves the name out of the event, so the held set has to be updated first.
        keysThisFrame_.push_back(std::move(e));
    }
    keyQueue_.clear();
    backgroundChanged_.reset();
    for (bool foreground : foregroundQueue_) {
        // The two flags have opposite senses, so being equal means a real change; a repeated
        // notice is skipped.
        if (background_ == foreground) {
            background_ = !foreground;
            // Gone and back within one frame is no change at all.
            backgroundChanged_ = backgroundChanged_ ? std::nullopt : std::optional<bool>(background_);
        }
    }
    foregroundQueue_.clear();
    std::vector<PointerEvent> events;
    events.swap(queue_);
    return events;
}

bool Input::KeyPressedThisFrame(std::string_view name) const {
    for (const KeyEvent& key : keysThisFrame_) {
        if (key.down && key.name == name) {
            return true;
        }
    }
    return false;
}

std::optional<InputAction> Input::ActionOf(std::string_view key) {
    for (const KeyAction& k : kKeyActions) {
        if (k.key == key) {
            return k.action;
        }
    }
    return std::nullopt;
}

bool Input::ActionHeld(InputAction action) const {
    for (const KeyAction& k : kKeyActions) {
        if (k.action == action && held(k.key)) {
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
