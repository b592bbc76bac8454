/*
 * Runs the fire pit as a small state machine driven by taps, timed sequences and restores.
 * FirePitSequence combines the selected item with the flags dryLeavesOn and woodSticksOn to choose
 * the next step; the wet matches then lead through GetDryMatch and InitiateRain to RainIncrease,
 * which puts the fire out. The restores rebuild a saved stage from the same helpers, without the
 * item use or the tap.
 */
#include "chapters/advance/FireControl.h"

#include <algorithm>
#include <string>

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "ui/SmartReply.h"

namespace tw {

namespace {
constexpr int kLeavesObject = 0;
constexpr int kTwigsObject = 1;
constexpr int kMatchesObject = 2;
constexpr int kGlowObject = 3;
constexpr int kCanteenReadyEvent = 0;
constexpr int kRainBeginsEvent = 1;
constexpr int kRainRestoredEvent = 2;
constexpr int kFireCatchesEvent = 3;
constexpr int kEmptyPitDialogue = 1;
}  // namespace

void FireControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    tapAreaS = GetComponent<Collider2D>();
    replyS = GetComponent<SmartReply>();
    lerpTime = kLerpSeconds;
}

void FireControl::PlaceLeaves(float fadeTime) {
    smartS->MasterFadeInLerp(kLeavesObject, fadeTime);
    // Set at once rather than when the fade ends, so the next tap already counts the leaves as
    // placed.
    dryLeavesOn = true;
}

void FireControl::PlaceTwigs(float fadeTime) {
    smartS->MasterFadeInLerp(kTwigsObject, fadeTime);
    woodSticksOn = true;
}

void FireControl::FirePitSequence() {
    // A copy: using an item clears the selection.
    const std::string selected = GameManager::instance->selectedItemName;
    // The branches exclude one another: the first two place the first ingredient, the next two
    // complete the pair and light the fire. With twigs already in, Dry Leaves fails the first two
    // tests and reaches the third, which also records the checkpoint.
    if (selected == kDryLeaves && !dryLeavesOn && !woodSticksOn) {
        smartS->MasterUseItem(0);
        PlaceLeaves(kPlaceSeconds);
    } else if (selected == kTwigs && !dryLeavesOn && !woodSticksOn) {
        smartS->MasterUseItem(1);
        PlaceTwigs(kPlaceSeconds);
    } else if (selected == kDryLeaves && woodSticksOn && !dryLeavesOn) {
        smartS->MasterUseItem(0);
        PlaceLeaves(kPlaceSeconds);
        LightFire();
        saveS->SaveCheckPoint(CheckPoints::ADVFireOn);
    } else if (selected == kTwigs && dryLeavesOn && !woodSticksOn) {
        smartS->MasterUseItem(1);
        PlaceTwigs(kPlaceSeconds);
        LightFire();
        saveS->SaveCheckPoint(CheckPoints::ADVFireOn);
    } else if (selected == kWetMatches && dryLeavesOn && woodSticksOn) {
        // The dry matches are granted in the step that takes the wet ones: a quit, a pause or a
        // killed game in between can never leave the player holding neither.
        smartS->MasterUseItem(2);
        smartS->MasterPickupItem();
        smartS->MasterFadeInLerp(kMatchesObject, kPlaceSeconds);
        StartSequence("GetDryMatch", GetDryMatch());
    } else if (dryLeavesOn || woodSticksOn) {
        // Reached when something is in the pit but the selected item changes nothing, such as wet
        // matches with only the leaves placed.
        if (replyS != nullptr) {
            replyS->Reply();
        }
    }
    // Tested after the branches, so an ingredient placed by this very tap has already set its flag
    // and does not count as an empty pit.
    if ((!dryLeavesOn && !woodSticksOn) || matchIsObtained) {
        smartS->MasterInitiateDialogue(kEmptyPitDialogue);
    }
}

Task FireControl::GetDryMatch() {
    co_await WaitSeconds(kDryMatchSeconds);
    rainHasStarted = true;
    InitiateRain();
}

void FireControl::InitiateRain() {
    pRain->Play();
    pSmoke->Play();
    pRainHittingGround->Play();
    smartS->MasterFadeOutLerp(kLeavesObject, kLeavesGoneSeconds);
    smartS->MasterFadeOutLerp(kTwigsObject, kLeavesGoneSeconds);
    smartS->MasterEventCallBack(kRainBeginsEvent);
    StartSequence("RainIncrease", RainIncrease());
}

Task FireControl::RainIncrease() {
    // Starts from zero whatever maximum was set before. The step must divide 500, because the
    // half-way test is an equality: 125 steps of 4 land exactly on it about 12.5 s in, and 250
    // steps end the loop after about 25 s. A step that jumped over 500 would never run the block
    // below.
    pRain->SetMaxParticles(0);
    while (pRain->maxParticles() < kRainFull) {
        pRain->SetMaxParticles(pRain->maxParticles() + kRainStep);
        co_await WaitSeconds(kRainStepSeconds);
        if (pRain->maxParticles() == kRainHalf) {
            smartS->MasterEventCallBack(kCanteenReadyEvent);
            pRainHittingGround->Play();
            pFire->Stop();
            smartS->MasterFadeOutLerp(kGlowObject, kGlowGoneSeconds);
            saveS->SaveCheckPoint(CheckPoints::ADVCanteenIsReady);
        }
    }
}

void FireControl::Update() {
    if (!rainHasStarted) {
        return;
    }
    // Clamped to lerpTime so that t stops at 1 and both alphas stay between 0 and 1. Five seconds
    // in, t is 5 / 20 = 0.25, giving smoke alpha 0.25 and flame alpha 0.75.
    currentLerpTime = std::min(currentLerpTime + time().deltaTime, lerpTime);
    const float t = currentLerpTime / lerpTime;
    pSmoke->SetStartColor({1.0f, 1.0f, 1.0f, t});
    pFire->SetStartColor({1.0f, 1.0f, 1.0f, 1.0f - t});
}

void FireControl::DryLeavesHaveBeenPlaced() {
    PlaceLeaves(0.0f);
}

void FireControl::WoodSticksHaveBeenPlaced() {
    PlaceTwigs(0.0f);
}

void FireControl::LightFire() {
    pFire->Play();
    smartS->MasterEventCallBack(kFireCatchesEvent);
}

void FireControl::FireIsOn() {
    LightFire();
    dryLeavesOn = true;
    woodSticksOn = true;
}

// The rain build-up runs again from zero here, so the canteen becomes ready about 12.5 s after the
// restore.
void FireControl::AfterGettingDryMatchSegment() {
    tapAreaS->SetTapArea(false);
    LightFire();
    InitiateRain();
}

// Shows the rain already settled: no gradual build-up, and the glow removed with a zero-length
// fade.
void FireControl::RainingLook() {
    tapAreaS->SetTapArea(false);
    pRain->Play();
    pSmoke->Play();
    pRainHittingGround->Play();
    pFire->Stop();
    smartS->MasterFadeOutLerp(kGlowObject, 0.0f);
}

void FireControl::CanteenIsReadySegment() {
    RainingLook();
    smartS->MasterEventCallBack(kCanteenReadyEvent);
    smartS->MasterEventCallBack(kRainRestoredEvent);
}

// Leaves out event 0, so a canteen already taken is not made ready again.
void FireControl::AfterGettingCanteenSegment() {
    RainingLook();
    smartS->MasterEventCallBack(kRainRestoredEvent);
}

TW_REGISTER_COMPONENT(FireControl) {
    t.Records({CheckPoints::ADVFireOn, CheckPoints::ADVCanteenIsReady});
    t.Field("pRain", &FireControl::pRain);
    t.Field("pSmoke", &FireControl::pSmoke);
    t.Field("pFire", &FireControl::pFire);
    t.Field("pRainHittingGround", &FireControl::pRainHittingGround);
    t.Field("matchIsObtained", &FireControl::matchIsObtained);
    t.Op("FirePitSequence", &FireControl::FirePitSequence);
    t.Op("InitiateRain", &FireControl::InitiateRain);
    t.Restore("DryLeavesHaveBeenPlaced", &FireControl::DryLeavesHaveBeenPlaced);
    t.Restore("WoodSticksHaveBeenPlaced", &FireControl::WoodSticksHaveBeenPlaced);
    t.Restore("FireIsOn", &FireControl::FireIsOn);
    t.Restore("AfterGettingDryMatchSegment", &FireControl::AfterGettingDryMatchSegment);
    t.Restore("CanteenIsReadySegment", &FireControl::CanteenIsReadySegment);
    t.Restore("AfterGettingCanteenSegment", &FireControl::AfterGettingCanteenSegment);
}

}  // namespace tw
