/*
 * Turns the calls for the march and the mine into animation changes through the SmartUtilities
 * found in Awake, which must run before them. TimeToMove returns at once and leaves the delayed
 * walk to a sequence.
 */
#include "chapters/battlefield/TheDelanaControl.h"

#include "actions/SmartUtilities.h"

namespace tw {

void TheDelanaControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void TheDelanaControl::TimeToMove() {
    StartSequence("StartWalking", StartWalking());
}

Task TheDelanaControl::StartWalking() {
    co_await WaitSeconds(kWalkDelaySeconds);
    smartS->MasterPlayAnimationBool("walk", true);
}

void TheDelanaControl::MineHasExploded() {
    smartS->MasterPlayAnimationBool("shootingHalfStand", true);
}

void TheDelanaControl::MineHasExplodedHelper() {
    // Plays the state by name from its end instead of setting the boolean, so a restore does not
    // repeat the reaction.
    smartS->MasterPlayAnimationState("BFD_Shooting_HalfStandLoop_D&G", 0, 1.0f);
}

TW_REGISTER_COMPONENT(TheDelanaControl) {
    t.Op("TimeToMove", &TheDelanaControl::TimeToMove);
    t.Op("MineHasExploded", &TheDelanaControl::MineHasExploded);
    t.Restore("MineHasExplodedHelper", &TheDelanaControl::MineHasExplodedHelper);
}

}  // namespace tw
