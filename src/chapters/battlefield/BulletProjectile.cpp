#include "chapters/battlefield/BulletProjectile.h"

#include <cmath>

namespace tw {

void BulletProjectile::FixedUpdate() {
    float radians = gameObject()->rotation() * kPi / 180.0f;
    float distance = speed * time().fixedDeltaTime;
    Vec3 p = gameObject()->position();
    p.x += distance * std::cos(radians);
    p.y += distance * std::sin(radians);
    gameObject()->SetPosition(p);
}

TW_REGISTER_COMPONENT(BulletProjectile) {
    t.Field("speed", &BulletProjectile::speed);
}

}  // namespace tw
