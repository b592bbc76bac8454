/*
 * Moves a group of tanks and sets its soldiers' animations. Awake looks up the bodies and
 * animators once, and FixedUpdate applies the two speeds at every physics step, so TimeToMove and
 * StopTanks steer the tanks by changing those numbers. The derived class supplies the tables:
 * WalkingSteps orders the march, and Beats names what SoldiersReact sets live and what
 * SoldiersRestored shows after a load.
 */
#include "chapters/battlefield/TankGroupControl.h"

#include <algorithm>

#include "actions/SmartUtilities.h"
#include "chapters/battlefield/TankParts.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"

namespace tw {

void TankGroupControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    tRBs.clear();
    for (GameObject* tank : tanks) {
        // A tank without a body still gets an entry, a nullptr that FixedUpdate skips, so tRBs
        // stays in step with tanks.
        tRBs.push_back(tank->GetComponent<Rigidbody2D>());
    }
    treadsAnims = AnimatorsOf(tankTreads);
    soldierAnims = AnimatorsOf(soldiers);
}

void TankGroupControl::FixedUpdate() {
    for (Rigidbody2D* body : tRBs) {
        if (body != nullptr) {
            // Writing both components at every step replaces whatever gravity or a collision did
            // to the velocity; at speed 0 it holds the tanks still.
            body->SetVelocity({tankSpeed, 0.0f});
        }
    }
    RollWheels(wheels, tankWheelSpeed, time().fixedDeltaTime);
}

void TankGroupControl::TimeToMove() {
    tankSpeed = kMarchSpeed;
    tankWheelSpeed = kMarchWheelSpeed;
    AnimateTreads(treadsAnims, true);
    StartSequence("StartWalking", StartWalking());
}

Task TankGroupControl::StartWalking() {
    co_await WaitSeconds(kFirstStepSeconds);
    bool first = true;
    for (const std::initializer_list<int>& step : WalkingSteps()) {
        if (!first) {
            co_await WaitSeconds(kStepSeconds);
        }
        first = false;
        for (int soldier : step) {
            // at() checks the number, so a step naming a soldier beyond the list throws instead of
            // reading past its end. A soldier without an animator is skipped.
            if (Animator* anim = soldierAnims.at(static_cast<size_t>(soldier))) {
                anim->SetBool("walk", true);
            }
        }
    }
}

// Only the tanks stop here: the walking sequence and the soldiers' "walk" booleans are left as
// they are.
void TankGroupControl::StopTanks() {
    tankSpeed = 0.0f;
    tankWheelSpeed = 0.0f;
    AnimateTreads(treadsAnims, false);
}

void TankGroupControl::SoldiersReact(bool mortar) {
    std::span<const SoldierBeat> beats = Beats();
    // The shorter list sets the end: with 5 beats and 4 soldiers, only soldiers 0 to 3 react.
    for (size_t i = 0; i < beats.size() && i < soldiers.size(); ++i) {
        React(soldiers[i], mortar ? beats[i].mortar : beats[i].mine);
    }
}

void TankGroupControl::SoldiersRestored(bool destroyed) {
    std::span<const SoldierBeat> beats = Beats();
    for (size_t i = 0; i < beats.size() && i < soldiers.size(); ++i) {
        Restore(soldiers[i], destroyed ? beats[i].afterDestruction : beats[i].afterMine);
    }
}

// Both ends are included: from 1 to 3 switches elements 1, 2 and 3. A range that runs past the
// list is cut short.
void TankGroupControl::SetActive(const std::vector<GameObject*>& objects, size_t from, size_t to, bool on) {
    for (size_t i = from; i <= to && i < objects.size(); ++i) {
        objects[i]->SetActive(on);
    }
}

void TankGroupControl::Restore(GameObject* figure, const char* state) {
    if (figure == nullptr || state == nullptr) {
        return;
    }
    if (auto* anim = figure->GetComponent<Animator>()) {
        // 1.0 is the normalised time, the end of the state, so the final pose shows without the
        // movement being played again.
        anim->Play(state, 0, 1.0f);
    }
}

void TankGroupControl::React(GameObject* figure, const char* boolean) {
    if (figure == nullptr || boolean == nullptr) {
        return;
    }
    if (auto* anim = figure->GetComponent<Animator>()) {
        anim->SetBool(boolean, true);
    }
}

TW_REGISTER_COMPONENT(TankGroupControl) {
    t.Field("soldierOnTank", &TankGroupControl::soldierOnTank);
    t.Field("tanks", &TankGroupControl::tanks);
    t.Field("turrets", &TankGroupControl::turrets);
    t.Field("wheels", &TankGroupControl::wheels);
    t.Field("tankTreads", &TankGroupControl::tankTreads);
    t.Field("soldiers", &TankGroupControl::soldiers);
    t.Field("souls", &TankGroupControl::souls);
    t.Field("groundDeterioration", &TankGroupControl::groundDeterioration);
    t.Field("tankSpeed", &TankGroupControl::tankSpeed);
    t.Field("tankWheelSpeed", &TankGroupControl::tankWheelSpeed);
    t.Op("TimeToMove", &TankGroupControl::TimeToMove);
}

}  // namespace tw
