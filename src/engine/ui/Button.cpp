#include "engine/ui/Button.h"

namespace tw {

void Button::Click() {
    onClick.Invoke();
    // A listener may add or clear listeners; run the ones present at the click.
    auto listeners = listeners_;
    for (const auto& listener : listeners) {
        listener();
    }
}

TW_REGISTER_COMPONENT(Button) {
    t.Field("onClick", &Button::onClick);
    t.Field("interactable", &Button::interactable);
    t.Op("SetInteractable", &Button::SetInteractable);
    t.Op("Click", &Button::Click);
}

}  // namespace tw
