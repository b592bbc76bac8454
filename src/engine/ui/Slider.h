// A horizontal slider over its UIRect: the value runs from minValue at the left edge to maxValue
// at the right; pressing sets it from the pointer and dragging follows the pointer. A descendant
// named "Fill" is stretched from the left edge to the value and one named "Handle" is moved to it.
// Every change of the value runs onValueChanged and the listeners, except SetValueWithoutNotify.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace tw {

class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool interactable = true;
    ActionList onValueChanged;

    // The scene field "value", always within minValue..maxValue.
    float value() const { return value_; }
    // Sets the value (clamped) and notifies when it changed.
    void SetValue(float v);
    // Sets the value (clamped) and moves the handle and fill, without notifying.
    void SetValueWithoutNotify(float v);
    // 0..1 along the slider.
    float NormalizedValue() const;
    // A slider that is not interactable still blocks taps but does not move.
    void SetInteractable(bool on) { interactable = on; }
    // Adds a code listener called with the new value on every change; see Button::AddListener.
    void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
    // Drops every code listener (the configured onValueChanged stays).
    void RemoveAllListeners() { listeners_.clear(); }
    // Sets the value from a pointer at `referencePoint` (reference space) over the slider's width.
    void DragTo(Vec2 referencePoint);

    void Awake() override;
    // Registers the scene fields and bound operations (called by the type registration).
    static void Describe(TypeBuilder<Slider>& t);

private:
    void UpdateVisuals();
    float value_ = 0.0f;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace tw
