/*
 * Gives a tank group its own reactions to two blows, on top of the shared base class. Beats and
 * WalkingSteps hand the base its tables, and SoldiersReact or SoldiersRestored is then called with
 * false for the mine and true for the mortar. The live methods play reactions, while the restore
 * helpers put the figures straight into their final poses. Destroyed holds what both restores
 * after the mortar have in common.
 */
#include "chapters/battlefield/BrigadeControl.h"

#include <array>

#include "actions/SmartUtilities.h"
#include "chapters/battlefield/SlowMotionMoment.h"

namespace tw {

namespace {

constexpr int kSoulsAtMineLast = 2;
// Firing starts at turret 1, whereas Awake silences from 0, so turret 0 is never switched on here.
constexpr size_t kFirstFiringTurret = 1;
constexpr size_t kLastFiringTurret = 2;
constexpr int kTank = 0;
constexpr int kWreck = 1;
// Particle effects: 0 the wreck's flames, 1 the blast, 2 the wreck's smoke, 3 gun smoke.
constexpr int kFlames = 0;
constexpr int kBlast = 1;
constexpr int kWreckSmoke = 2;
constexpr int kGunSmoke = 3;

// A row gives the reaction at the mine, the reaction at the mortar, and the pose to restore after
// each. The first two soldiers fall at the mine, so they have no second reaction and the same pose
// twice. The third takes shootingStand first and collapseFront later, and is restored as
// Shooting_Stand2 or Soldier_Collapse_Front.
constexpr std::array<TankGroupControl::SoldierBeat, 6> kBeats{{
    {"collapseFront", nullptr, "Soldier_Collapse_Front", "Soldier_Collapse_Front"},
    {"collapseBack", nullptr, "Soldier_Collapse_Back", "Soldier_Collapse_Back"},
    {"shootingStand", "collapseFront", "Shooting_Stand2", "Soldier_Collapse_Front"},
    {"shootingHalfStand", "collapseBack", "Shooting_HalfStand2", "Soldier_Collapse_Back"},
    {"shootingHalfStand", "collapseBack", "Shooting_HalfStand2", "Soldier_Collapse_Back"},
    {"shootingStand", "collapseFront", "Shooting_Stand2", "Soldier_Collapse_Front"},
}};

// The indices 0 to 5 each appear once, spread over four groups; a soldier added to the beats needs
// a place here too.
const std::array<std::initializer_list<int>, 4> kWalkingSteps{{{0, 4}, {1, 5}, {2}, {3}}};

}  // namespace

std::span<const TankGroupControl::SoldierBeat> BrigadeControl::Beats() const {
    return kBeats;
}

std::span<const std::initializer_list<int>> BrigadeControl::WalkingSteps() const {
    return kWalkingSteps;
}

void BrigadeControl::Awake() {
    TankGroupControl::Awake();
    SetActive(turrets, 0, turrets.size(), false);
}

void BrigadeControl::MineHasExploded() {
    StopTanks();
    SoldiersReact(false);
    // The rider is not in the beats table, so he needs his own call here and in the restores.
    React(soldierOnTank, "collapseOnTank2");
    SetActive(turrets, kFirstFiringTurret, kLastFiringTurret, true);
    SetActive(souls, 0, kSoulsAtMineLast, true);
    smartS->MasterInitiateParticles(kGunSmoke);
}

void BrigadeControl::OnTriggerEnter2D(GameObject* other) {
    // The shell reaches both this trigger and the tank's spark area in one step: the first contact
    // spends it, and a spent shell is no second hit.
    if (other->tag() != kMortarTag || !other->activeInHierarchy()) {
        return;
    }
    // This is what the test above relies on: a second contact in the same step finds the shell
    // inactive and returns.
    other->SetActive(false);
    smartS->MasterinitiateAllParticles();
    smartS->MasterDeactivateObject(kTank);
    smartS->MasterActivateObject(kWreck);
    SoldiersReact(true);
    SetActive(turrets, kFirstFiringTurret, kLastFiringTurret, false);
    SetActive(groundDeterioration, 0, groundDeterioration.size(), true);
    StartSequence("EnemyMortarHit", EnemyMortarHit());
}

// The blast effect is stopped only after slow motion has ended, so it is still playing while time
// is slowed.
Task BrigadeControl::EnemyMortarHit() {
    smartS->MasterCameraShakeFlashBoth();
    co_await WaitSeconds(kSlowMotionAfterSeconds);
    smartS->MasterStartSlowMotion();
    co_await WaitSeconds(kSlowMotionMomentSeconds);
    smartS->MasterEndSlowMotion();
    smartS->MasterStopParticles(kBlast);
}

void BrigadeControl::MineHasExplodedHelper() {
    SoldiersRestored(false);
    Restore(soldierOnTank, "Soldier_CollapseOnTank2");
    SetActive(turrets, kFirstFiringTurret, kLastFiringTurret, true);
    smartS->MasterInitiateParticles(kGunSmoke);
}

// Starts no particles, because the callers differ just there: SecondTankDestroyHelper adds flames
// and smoke, TankFireExtinguishedHelper smoke alone.
void BrigadeControl::Destroyed() {
    SoldiersRestored(true);
    Restore(soldierOnTank, "Soldier_CollapseOnTank2");
    SetActive(groundDeterioration, 0, groundDeterioration.size(), true);
    smartS->MasterDeactivateObject(kTank);
    smartS->MasterActivateObject(kWreck);
}

void BrigadeControl::SecondTankDestroyHelper() {
    Destroyed();
    smartS->MasterInitiateParticles(kFlames);
    smartS->MasterInitiateParticles(kWreckSmoke);
}

void BrigadeControl::TankFireExtinguishedHelper() {
    Destroyed();
    smartS->MasterInitiateParticles(kWreckSmoke);
}

TW_REGISTER_COMPONENT(BrigadeControl) {
    t.Base<TankGroupControl>();
    t.Op("MineHasExploded", &BrigadeControl::MineHasExploded);
    t.Restore("MineHasExplodedHelper", &BrigadeControl::MineHasExplodedHelper);
    t.Restore("SecondTankDestroyHelper", &BrigadeControl::SecondTankDestroyHelper);
    t.Restore("TankFireExtinguishedHelper", &BrigadeControl::TankFireExtinguishedHelper);
}

}  // namespace tw
