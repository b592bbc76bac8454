/*
 * Runs a firing loop that takes bullets from the shared pool, places them and switches them on.
 * Both ways of starting set mineHasExploded first, because the loop tests it before its first shot
 * and would otherwise end at once.
 */
#include "chapters/battlefield/SemiAutoInstantiator.h"

#include "chapters/battlefield/ObjectPooler.h"

namespace tw {

void SemiAutoInstantiator::Start() {
    if (startAtSceneStart) {
        mineHasExploded = true;
        StartSequence("Fire", Fire());
    }
}

void SemiAutoInstantiator::MineHasExploded() {
    mineHasExploded = true;
    StartSequence("Fire", Fire());
}

Task SemiAutoInstantiator::Fire() {
    while (mineHasExploded) {
        GameObject* bullet =
            ObjectPooler::oPooler != nullptr ? ObjectPooler::oPooler->GetPooledBullet() : nullptr;
        if (bullet != nullptr) {
            bullet->SetPosition({gameObject()->position().x, random().Range(kMinY, kMaxY), 0.0f});
            bullet->SetRotation(gameObject()->rotation());
            bullet->SetActive(true);
        }
        // The wait stands outside the null check: with an empty pool the loop must still pause, or
        // it would spin without ever yielding.
        co_await WaitSeconds(random().Range(kMinInterval, kMaxInterval));
    }
}

TW_REGISTER_COMPONENT(SemiAutoInstantiator) {
    t.Field("startAtSceneStart", &SemiAutoInstantiator::startAtSceneStart);
    t.Op("MineHasExploded", &SemiAutoInstantiator::MineHasExploded);
}

}  // namespace tw
