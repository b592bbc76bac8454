#include "inventory/InventoryManager.h"

namespace tw {

InventoryManager* InventoryManager::iManager = nullptr;

void InventoryManager::Awake() {
    if (iManager == nullptr) {
        gameObject()->DontDestroyOnLoad();
        iManager = this;
    } else if (iManager != this) {
        gameObject()->Destroy();
    }
}

void InventoryManager::OnDestroy() {
    // The instance ends with its World; a later World (a test, a restart) must not see it.
    if (iManager == this) {
        iManager = nullptr;
    }
}

TW_REGISTER_COMPONENT(InventoryManager) {
    t.Order(-50);
}

}  // namespace tw
