/*
 * Plays the two blows to this tank group, the mine and then the mortar shell, through soldier
 * reactions, souls, the firing turret and particles. The base class does the shared work on the
 * soldiers and tanks, and reads this brigade's tables through Beats() and WalkingSteps(). The mine
 * arrives as an operation, the shell as a trigger contact. Each blow has a restore that sets up
 * its aftermath without souls, camera shake or slow motion.
 */
#include "chapters/battlefield/Brigade1Control.h"

#include <array>

#include "actions/SmartUtilities.h"
#include "chapters/battlefield/SlowMotionMoment.h"
#include "chapters/battlefield/TankParts.h"
#include "engine/physics/Collider2D.h"

namespace tw {

namespace {

// The mine's souls end at 5 and the mortar's begin at 6, so neither blow shows the other's.
constexpr int kSoulsAtMineLast = 5;
constexpr int kSoulsAtMortarFirst = 6;
constexpr int kSoulsAtMortarLast = 10;
constexpr size_t kFiringTurret = 2;
constexpr int kGunSmoke = 3;
constexpr int kFireball = 0;

// The first five rows have no second reaction and repeat one state name, as those soldiers fall at
// the mine. The last four shoot first and collapse at the mortar: row 5 goes from shootingOnGround
// to collapseBack2, with Shooting_OnGround2 and Soldier_Collapse_Back2 as its restored states.
constexpr std::array<TankGroupControl::SoldierBeat, 9> kBeats{{
    {"collapseFront", nullptr, "Soldier_Collapse_Front", "Soldier_Collapse_Front"},
    {"collapseBack", nullptr, "Soldier_Collapse_Back", "Soldier_Collapse_Back"},
    {"collapseBack2", nullptr, "Soldier_Collapse_Back2", "Soldier_Collapse_Back2"},
    {"collapseFront2", nullptr, "Soldier_Collapse_Front2", "Soldier_Collapse_Front2"},
    {"collapseFront", nullptr, "Soldier_Collapse_Front", "Soldier_Collapse_Front"},
    {"shootingOnGround", "collapseBack2", "Shooting_OnGround2", "Soldier_Collapse_Back2"},
    {"shootingHalfStand", "collapseBack", "Shooting_HalfStand2", "Soldier_Collapse_Back"},
    {"shootingStand", "collapseFront", "Shooting_Stand2", "Soldier_Collapse_Front"},
    {"shootingHalfStand", "collapseBack", "Shooting_HalfStand2", "Soldier_Collapse_Back"},
}};

// The indices 0 to 8 each appear in exactly one group, matching the nine rows of kBeats, so the
// two tables have to change together.
const std::array<std::initializer_list<int>, 4> kWalkingSteps{{{0, 5}, {1, 4, 6}, {2, 7}, {3, 8}}};

}  // namespace

std::span<const TankGroupControl::SoldierBeat> Brigade1Control::Beats() const {
    // The table has static storage, so the returned view stays valid.
    return kBeats;
}

std::span<const std::initializer_list<int>> Brigade1Control::WalkingSteps() const {
    return kWalkingSteps;
}

void Brigade1Control::Awake() {
    TankGroupControl::Awake();
    tankCollider = GetComponent<Collider2D>();
}

void Brigade1Control::MineHasExploded() {
    // False selects the reactions to the mine; the mortar hit passes true.
    SoldiersReact(false);
    React(soldierOnTank, "collapseOnTank");
    SetActive(souls, 0, kSoulsAtMineLast, true);
    SetActive(turrets, kFiringTurret, kFiringTurret, true);
    smartS->MasterInitiateParticles(kGunSmoke);
    StartSequence("StopTank", StopTank());
}

Task Brigade1Control::StopTank() {
    co_await WaitSeconds(kStopSeconds);
    StopTanks();
}

void Brigade1Control::OnTriggerEnter2D(GameObject* other) {
    // The shell reaches both this trigger and the tank's spark area in one step: the first contact
    // spends it, and a spent shell is no second hit.
    if (other->tag() != kMortarTag || !other->activeInHierarchy()) {
        return;
    }
    // Makes activeInHierarchy() false, which is what turns away the shell's second contact in the
    // test above.
    other->SetActive(false);
    if (tankCollider != nullptr) {
        // With the collider off, a later shell does not set off the hit again through it.
        tankCollider->SetEnabled(false);
    }
    SoldiersReact(true);
    React(soldierOnTank2, "collapseOnTank2");
    SetActive(souls, kSoulsAtMortarFirst, kSoulsAtMortarLast, true);
    SetActive(turrets, kFiringTurret, kFiringTurret, false);
    SetActive(groundDeterioration, 0, groundDeterioration.size(), true);
    StartSequence("EnemyMortarHit", EnemyMortarHit());
}

Task Brigade1Control::EnemyMortarHit() {
    smartS->MasterStartSlowMotion();
    smartS->MasterCameraShakeFlashBoth();
    smartS->MasterinitiateAllParticles();
    co_await WaitSeconds(kSlowMotionMomentSeconds);
    // Nothing else in this class ends the slow motion, so the coroutine has to get this far.
    smartS->MasterEndSlowMotion();
    co_await WaitSeconds(kFireballSeconds);
    // Stops only effect 0; the other effects started above are left running.
    smartS->MasterStopParticles(kFireball);
}

void Brigade1Control::MineHasExplodedHelper() {
    SoldiersRestored(false);
    Restore(soldierOnTank, "Soldier_CollapseOnTank");
    SetActive(turrets, kFiringTurret, kFiringTurret, true);
    smartS->MasterInitiateParticles(kGunSmoke);
}

void Brigade1Control::FirstTankDestroyHelper() {
    if (tankCollider != nullptr) {
        tankCollider->SetEnabled(false);
    }
    SoldiersRestored(true);
    Restore(soldierOnTank, "Soldier_CollapseOnTank");
    Restore(soldierOnTank2, "Soldier_CollapseOnTank2");
    SetActive(groundDeterioration, 0, groundDeterioration.size(), true);
    // Effect 0 is left out because the live hit ends with the fireball stopped.
    for (int effect : {1, 2, 3}) {
        smartS->MasterInitiateParticles(effect);
    }
}

TW_REGISTER_COMPONENT(Brigade1Control) {
    t.Base<TankGroupControl>();
    t.Field("soldierOnTank2", &Brigade1Control::soldierOnTank2);
    t.Op("MineHasExploded", &Brigade1Control::MineHasExploded);
    t.Restore("MineHasExplodedHelper", &Brigade1Control::MineHasExplodedHelper);
    t.Restore("FirstTankDestroyHelper", &Brigade1Control::FirstTankDestroyHelper);
}

}  // namespace tw
