/*
 * Keeps a slider's value within its range and its fill and handle in step with it. Drags and
 * direct sets all end in SetValueWithoutNotify, which clamps and redraws; SetValue adds the
 * notifications around it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/UIRect.h"

namespace tw {

namespace {
// Depth first, so a match deep inside an earlier child wins over a later direct child; `object`
// itself is not tested.
GameObject* FindDescendant(GameObject* object, const std::string& name) {
    for (GameObject* child : object->children()) {
        if (child->name() == name) {
            return child;
        }
        if (GameObject* found = FindDescendant(child, name)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

void Slider::SetValue(float v) {
    float old = value_;
    SetValueWithoutNotify(v);
    if (value_ == old) {
        return;
    }
    onValueChanged.Invoke();
    // Iterates over a copy, so a listener may add or remove listeners without invalidating the
    // loop.
    auto listeners = listeners_;
    for (const auto& listener : listeners) {
        listener(value_);
    }
}

void Slider::SetValueWithoutNotify(float v) {
    // The range may run backwards (10 to 0), but std::clamp needs its bounds in order.
    float lo = std::min(minValue, maxValue);
    float hi = std::max(minValue, maxValue);
    value_ = std::clamp(v, lo, hi);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue == minValue) {
        return 0.0f;
    }
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::DragTo(Vec2 referencePoint) {
    UIRect* rect = GetComponent<UIRect>();
    if (rect == nullptr) {
        return;
    }
    Rect r = rect->ScreenRect();
    float t = r.w > 0.0f ? std::clamp((referencePoint.x - r.x) / r.w, 0.0f, 1.0f) : 0.0f;
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::Awake() {
    // The scene writes value_ directly, so it is clamped and shown here, without notifying.
    SetValueWithoutNotify(value_);
}

void Slider::UpdateVisuals() {
    if (gameObject() == nullptr) {
        return;
    }
    float t = NormalizedValue();
    if (GameObject* fill = FindDescendant(gameObject(), "Fill")) {
        if (UIRect* r = fill->GetComponent<UIRect>()) {
            r->anchorMax.x = t;
        }
    }
    if (GameObject* handle = FindDescendant(gameObject(), "Handle")) {
        if (UIRect* r = handle->GetComponent<UIRect>()) {
            // Both anchors move together, so the handle travels without stretching; the fill moves
            // only its right one.
            r->anchorMin.x = t;
            r->anchorMax.x = t;
        }
    }
}

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Field("minValue", &Slider::minValue);
    t.Field("maxValue", &Slider::maxValue);
    t.Field("value", &Slider::value_);
    t.Field("interactable", &Slider::interactable);
    t.Field("onValueChanged", &Slider::onValueChanged);
    t.Op("SetValue", &Slider::SetValue);
    t.Op("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
    t.Op("SetInteractable", &Slider::SetInteractable);
}

TW_REGISTER_COMPONENT(Slider) {
    Slider::Describe(t);
}

}  // namespace tw
