/*
 * Passes the mine and the overheating on to the SmartUtilities found in Awake, which drives the
 * animator and the dialogue. Each live reaction has a matching restore that sets only the
 * resulting pose: MineHasExplodedHelper for MineExploded, Jikyle01Done for TankOverheated.
 */
#include "chapters/battlefield/TheGournamiControl.h"

#include "actions/SmartUtilities.h"

namespace tw {

void TheGournamiControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
}

void TheGournamiControl::MineExploded() {
    smartS->MasterPlayAnimationBool("getDown", true);
}

void TheGournamiControl::TankOverheated() {
    smartS->MasterInitiateDialogue(kOverheatDialogue);
    smartS->MasterPlayAnimationBool("shootingHalfStand", true);
}

void TheGournamiControl::MineHasExplodedHelper() {
    smartS->MasterPlayAnimationState("BFD_Gournami_GetDown", 0, 1.0f);
}

void TheGournamiControl::Jikyle01Done() {
    // The overheating dialogue is not started again here, so a restored scene does not repeat his
    // words.
    smartS->MasterPlayAnimationState("BFD_Shooting_HalfStandLoop_D&G", 0, 1.0f);
}

TW_REGISTER_COMPONENT(TheGournamiControl) {
    t.Op("MineExploded", &TheGournamiControl::MineExploded);
    t.Op("TankOverheated", &TheGournamiControl::TankOverheated);
    t.Restore("MineHasExplodedHelper", &TheGournamiControl::MineHasExplodedHelper);
    t.Restore("Jikyle01Done", &TheGournamiControl::Jikyle01Done);
}

}  // namespace tw
