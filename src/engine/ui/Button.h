// A tap target in the interface: a press on it followed by the release over the same element
// clicks it, running onClick and then the listeners, unless it (or a CanvasGroup above it) is not
// interactable. It takes taps over its UIRect.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace tw {

class Button : public Component {
public:
    ActionList onClick;
    bool interactable = true;

    // A button that is not interactable still blocks taps but does not click.
    void SetInteractable(bool on) { interactable = on; }
    // Adds a code listener, called after the configured calls on every click. The listener must
    // not outlive what it captures: components that add one remove themselves with RemoveAllListeners.
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // Drops every code listener (the configured onClick stays).
    void RemoveAllListeners() { listeners_.clear(); }
    // Runs onClick and the listeners as a click does (interactable or not).
    void Click();

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace tw
