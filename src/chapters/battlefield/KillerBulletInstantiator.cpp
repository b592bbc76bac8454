/*
 * Moves a launched bullet by hand in the physics step and lets the trigger callback decide what a
 * hit means. InitiateBullet only raises a flag; FixedUpdate acts on it from the next physics step.
 * A hit saves its checkpoint first and then switches the object off.
 */
#include "chapters/battlefield/KillerBulletInstantiator.h"

#include "actions/SmartUtilities.h"
#include "core/SmartSave.h"

namespace tw {

void KillerBulletInstantiator::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
}

void KillerBulletInstantiator::InitiateBullet() {
    fire = true;
}

void KillerBulletInstantiator::FixedUpdate() {
    if (!fire || target == nullptr) {
        return;
    }
    Vec3 p = gameObject()->position();
    Vec3 goal = target->position();
    // The goal borrows the bullet's own z, so its depth never changes. At speed 10 and a step of
    // 0.02 s it moves at most 0.2 units.
    gameObject()->SetPosition(MoveTowards(p, {goal.x, goal.y, p.z}, speed * time().fixedDeltaTime));
}

void KillerBulletInstantiator::OnTriggerEnter2D(GameObject* other) {
    if (other->tag() == kJikyle2Tag) {
        saveS->SaveCheckPoint(CheckPoints::BFDJikyleHit);
        gameObject()->SetActive(false);
    } else if (other->tag() == kGournamiFinalTag) {
        saveS->SaveCheckPoint(CheckPoints::BFD02GournaomiHit);
        smartS->MasterEventCallBack(0);
        gameObject()->SetActive(false);
    }
}

TW_REGISTER_COMPONENT(KillerBulletInstantiator) {
    t.Records({CheckPoints::BFDJikyleHit, CheckPoints::BFD02GournaomiHit});
    t.Field("target", &KillerBulletInstantiator::target);
    t.Field("speed", &KillerBulletInstantiator::speed);
    t.Op("InitiateBullet", &KillerBulletInstantiator::InitiateBullet);
}

}  // namespace tw
