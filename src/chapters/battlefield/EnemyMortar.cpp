/*
 * Once fire is raised, steps towards the target's current x and y each frame while keeping its own
 * z. Nothing here lowers the flag, so the chase lasts while the object stays active.
 */
#include "chapters/battlefield/EnemyMortar.h"

namespace tw {

void EnemyMortar::FireEnemyMortar() {
    fire = true;
}

void EnemyMortar::Update() {
    if (!fire || target == nullptr) {
        return;
    }
    Vec3 p = gameObject()->position();
    Vec3 goal = target->position();
    gameObject()->SetPosition(MoveTowards(p, {goal.x, goal.y, p.z}, speed * time().deltaTime));
}

TW_REGISTER_COMPONENT(EnemyMortar) {
    t.Field("target", &EnemyMortar::target);
    t.Field("speed", &EnemyMortar::speed);
    t.Op("FireEnemyMortar", &EnemyMortar::FireEnemyMortar);
}

}  // namespace tw
