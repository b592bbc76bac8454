#include "chapters/battlefield/TankSparkControl.h"

#include <algorithm>

#include "chapters/battlefield/ObjectPooler.h"

namespace tw {

namespace {

// More sparks at once than any tank can take: the list is never grown while bullets strike.
constexpr size_t kLitSparksReserve = 16;

}  // namespace

void TankSparkControl::Awake() {
    litSparks.reserve(kLitSparksReserve);
}

void TankSparkControl::OnDisable() {
    for (const ObjectHandle& handle : litSparks) {
        if (GameObject* spark = handle.Get(); spark != nullptr && !spark->IsDestroyed()) {
            spark->SetActive(false);
        }
    }
    litSparks.clear();
}

void TankSparkControl::OnTriggerEnter2D(GameObject* other) {
    if (other->tag() == kBulletTag) {
        StartSequence("Spark", Spark(ObjectHandle(other)));
    }
}

Task TankSparkControl::Spark(ObjectHandle bullet) {
    GameObject* spark = ObjectPooler::oPooler != nullptr ? ObjectPooler::oPooler->GetPooledSpark() : nullptr;
    if (spark != nullptr) {
        Vec3 hit = bullet.Get()->position();
        spark->SetPosition({random().Range(hit.x, hit.x + kSparkSpread), hit.y, 0.0f});
        spark->SetRotation(gameObject()->rotation());
        spark->SetActive(true);
        const ObjectHandle handle(spark);
        litSparks.push_back(handle);
        co_await waitTime;
        if (GameObject* lit = handle.Get()) {
            lit->SetActive(false);
        }
        litSparks.erase(std::find(litSparks.begin(), litSparks.end(), handle));
    }
    if (GameObject* flying = bullet.Get()) {
        flying->SetActive(false);
    }
}

TW_REGISTER_COMPONENT(TankSparkControl) {}

}  // namespace tw
