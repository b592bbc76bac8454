/*
 * Turns bullet strikes into timed sparks. OnTriggerEnter2D passes tagged bullets to Spark, which
 * lights a pooled spark and records it with its bullet and an end time in litSparks. Update sweeps
 * that list each frame and switches off the pairs whose time has come.
 */
#include "chapters/battlefield/TankSparkControl.h"

#include <algorithm>

#include "chapters/battlefield/ObjectPooler.h"

namespace tw {

namespace {

// More sparks at once than any tank can take: the list is never grown while bullets strike.
constexpr size_t kLitSparksReserve = 16;

void SwitchOff(const ObjectHandle& handle) {
    if (GameObject* object = handle.Get(); object != nullptr && !object->IsDestroyed()) {
        object->SetActive(false);
    }
}

}  // namespace

void TankSparkControl::Awake() {
    litSparks.reserve(kLitSparksReserve);
}

void TankSparkControl::Update() {
    const double now = time().time;
    // The predicate also does the switching off; it runs once for each entry, so each expired pair
    // is handled once. The rest keep their order, and erasing leaves the reserved capacity in
    // place.
    auto out = std::remove_if(litSparks.begin(), litSparks.end(), [now](const LitSpark& lit) {
        if (now < lit.until) {
            return false;
        }
        SwitchOff(lit.spark);
        SwitchOff(lit.bullet);
        return true;
    });
    litSparks.erase(out, litSparks.end());
}

void TankSparkControl::OnDisable() {
    for (const LitSpark& lit : litSparks) {
        // Only the spark is switched off; clearing the list also drops the bullet's end time, so
        // this component no longer ends its flight.
        SwitchOff(lit.spark);
    }
    litSparks.clear();
}

void TankSparkControl::OnTriggerEnter2D(GameObject* other) {
    if (other->tag() == kBulletTag) {
        Spark(other);
    }
}

void TankSparkControl::Spark(GameObject* bullet) {
    GameObject* spark = ObjectPooler::oPooler != nullptr ? ObjectPooler::oPooler->GetPooledSpark() : nullptr;
    if (spark == nullptr) {
        bullet->SetActive(false);
        return;
    }
    Vec3 hit = bullet->position();
    // A bullet at x 4.0 gives a spark somewhere from 4.0 to 6.5, at the bullet's height.
    spark->SetPosition({random().Range(hit.x, hit.x + kSparkSpread), hit.y, 0.0f});
    spark->SetRotation(gameObject()->rotation());
    spark->SetActive(true);
    litSparks.push_back({ObjectHandle(spark), ObjectHandle(bullet), time().time + waitTime});
}

TW_REGISTER_COMPONENT(TankSparkControl) {
    t.Field("waitTime", &TankSparkControl::waitTime);
}

}  // namespace tw
