/*
 * Runs a firing loop that takes bullets from the shared pool, aligns each with this object and
 * only then switches it on.
 */
#include "chapters/battlefield/TurretInstantiator.h"

#include "chapters/battlefield/ObjectPooler.h"

namespace tw {

void TurretInstantiator::Start() {
    fire = true;
    StartSequence("Fire", Fire());
}

Task TurretInstantiator::Fire() {
    while (fire) {
        GameObject* bullet =
            ObjectPooler::oPooler != nullptr ? ObjectPooler::oPooler->GetPooledTBullet() : nullptr;
        // With no pooler or no free bullet the shot is skipped, and the next try comes after the
        // usual interval.
        if (bullet != nullptr) {
            Vec3 muzzle = gameObject()->position();
            bullet->SetPosition({muzzle.x, muzzle.y, 0.0f});
            bullet->SetRotation(gameObject()->rotation());
            bullet->SetActive(true);
        }
        co_await WaitSeconds(random().Range(kMinInterval, kMaxInterval));
    }
}

TW_REGISTER_COMPONENT(TurretInstantiator) {}

}  // namespace tw
