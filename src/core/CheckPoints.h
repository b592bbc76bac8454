// Story progress markers. Only a value's name is ever stored, so a save file stays valid if the
// numbers change but not if a name does; the numbers are what configured fields in scenes hold.
// The numbers are not in declaration order: markers added later were numbered from 100.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Reflection.h"

namespace tw {

enum class CheckPoints : int32_t {
    SelectCheckpoint = 0,
    SceneStarted = 1,
    FirstDialogueDone = 2,
    SceneChange = 3,
    HSPOpeningDone = 4,
    HSPGelPickedup = 5,
    HSPYearPickedup = 6,
    BBRAnnaIsGone = 7,
    BBRMaxHasCome = 100,
    BBRDogChewIPickedup = 8,
    BBRMaxBirdPickedup = 9,
    BBRGelApplied = 10,
    BBRBirdToyFixed = 11,
    BBRYearChanged = 12,
    BBRAnnaIsTapped = 106,
    FSTWoodSticksPickedup = 13,
    FSTDryLeavesPickedup = 14,
    FSTAcornsPickedup = 15,
    FSTMatchBoxPickedup = 16,
    FSTGrenadeDropped = 17,
    FSTGrenadePickedup = 18,
    FSTRockExploded = 19,
    FSTMetalBarPickedup = 20,
    FSTPortalClicked = 21,
    ADVDryLeavesUsed = 22,
    ADVWoodSticksUsed = 23,
    ADVFireOn = 105,
    ADVDryMatchesObtained = 24,
    ADVCanteenPickedup = 25,
    ADVCanteenIsReady = 109,
    LMKEnemyAppeared = 26,
    LMKDuctTapePickup = 27,
    LMKMetalBarFixed = 28,
    LMKDuctTapeFixed = 29,
    LMKRadioFixed = 30,
    LMKFlashBackHappened = 31,
    LMKEnemyInPosition = 32,
    LMKKnifeCanBePickup = 33,
    LMKKnifePickup = 34,
    LMKSoldierSignaled = 113,
    LMKJikyleClicked = 115,
    LMKEnemyClicked = 116,
    BFDEnemyGone = 35,
    BFDMineExploded = 36,
    BFDCigarPickedup = 37,
    BFDShovelPickedup = 38,
    BFDSandBagsLoose = 39,
    BFDSandBagsPickedup = 40,
    BFDShovelUsed = 41,
    BFDSandBagsUsed = 42,
    BFDDitchCreated = 43,
    BFDElectricityPickedup = 44,
    BFDJikyle01Done = 45,
    BFDSecondTankDestroyed = 46,
    BFDTankFireExtinguished = 47,
    BFDJikyleHit = 101,
    BFDJikyle2Done = 104,
    BFDJikyle01Clicked = 110,
    BFDJikyle2Activated = 107,
    BFD02RadioNotWorking = 103,
    BFD02RadioWorked = 48,
    BFD02FinishedUsingRadio = 49,
    BFD02DelanaDead = 50,
    BFD02FinalActStarted = 51,
    BFD02GournaomiHit = 102,
    BFD02BothDead = 114,
    BFD02ItsAllOver = 122,
    BFD02NaolamiTouched = 123,
    BFD02Tank3Activated = 108,
    RCNCigarGiven = 52,
    RCNMatchGiven = 53,
    RCNCigarComplete = 54,
    RCNLoveCigarDone = 111,
    RCNAreYouThereDone = 112,
    RCNLastPartStarted = 55,
    RCNMemoryAppear = 119,
    RCNMemoryPickedup = 120,
    RCNLastPartStarted2 = 121,
    PRKSecondPartStarted = 56,
    PRKMemoryReady = 117,
    PRKMemoryUsed = 118,
};

template <>
struct EnumNames<CheckPoints> {
    static std::span<const EnumEntry<CheckPoints>> Entries();
};

// The stored name of a value ("SceneStarted"); "" for a number outside the table.
const char* CheckPointName(CheckPoints checkpoint);

}  // namespace tw
