/*
 * Registers the group's three values as fields and their setters as operations, so both can be
 * reached by name.
 */
#include "engine/ui/CanvasGroup.h"

namespace tw {

TW_REGISTER_COMPONENT(CanvasGroup) {
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.Op("SetAlpha", &CanvasGroup::SetAlpha);
    t.Op("SetInteractable", &CanvasGroup::SetInteractable);
    t.Op("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

}  // namespace tw
