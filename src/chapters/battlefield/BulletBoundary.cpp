/*
 * Switches off an entering object that carries either bullet tag and ignores other tags.
 */
#include "chapters/battlefield/BulletBoundary.h"

namespace tw {

void BulletBoundary::OnTriggerEnter2D(GameObject* other) {
    if (other->tag() == kTankTurretBulletTag || other->tag() == kSemiAutoBulletTag) {
        other->SetActive(false);
    }
}

TW_REGISTER_COMPONENT(BulletBoundary) {}

}  // namespace tw
