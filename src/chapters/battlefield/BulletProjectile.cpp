/*
 * Advances the object by speed times the step: at 10 and 0.02 s, 0.2 units.
 */
#include "chapters/battlefield/BulletProjectile.h"

namespace tw {

void BulletProjectile::FixedUpdate() {
    gameObject()->Translate({speed * time().fixedDeltaTime, 0.0f});
}

TW_REGISTER_COMPONENT(BulletProjectile) {
    t.Field("speed", &BulletProjectile::speed);
}

}  // namespace tw
