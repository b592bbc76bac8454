/*
 * Ties each story marker to the text that stands for it in saved progress. The table pairs the
 * CheckPoints values with their names, Entries hands that table to code that works on enums in
 * general, and CheckPointName turns one value into its text. GameManager builds on the last step:
 * RecordCheckPoint appends the name to its checkPoints list and HasCheckPoint searches the list
 * for the same name, so a marker is recognised by its text and not by its number. The table is
 * constant, so there is no order of calls to keep.
 */
#include "core/CheckPoints.h"

#include <array>

namespace tw {

namespace {

// One entry per enumerator, in the order of the enum, with the text equal to the enumerator's own
// name. A new marker needs an entry here as well as a number in the header: without one its name
// is "", so RecordCheckPoint would store an empty text, and a second marker left out would then
// count as recorded already. Two entries sharing a text would be confused in the same way.
// Changing a text makes progress saved under the old one go unrecognised.
constexpr std::array kCheckPointNames = {
    EnumEntry<CheckPoints>{CheckPoints::SelectCheckpoint, "SelectCheckpoint"},
    EnumEntry<CheckPoints>{CheckPoints::SceneStarted, "SceneStarted"},
    EnumEntry<CheckPoints>{CheckPoints::FirstDialogueDone, "FirstDialogueDone"},
    EnumEntry<CheckPoints>{CheckPoints::SceneChange, "SceneChange"},
    EnumEntry<CheckPoints>{CheckPoints::HSPOpeningDone, "HSPOpeningDone"},
    EnumEntry<CheckPoints>{CheckPoints::HSPGelPickedup, "HSPGelPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::HSPYearPickedup, "HSPYearPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::BBRAnnaIsGone, "BBRAnnaIsGone"},
    EnumEntry<CheckPoints>{CheckPoints::BBRMaxHasCome, "BBRMaxHasCome"},
    EnumEntry<CheckPoints>{CheckPoints::BBRDogChewIPickedup, "BBRDogChewIPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::BBRMaxBirdPickedup, "BBRMaxBirdPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::BBRGelApplied, "BBRGelApplied"},
    EnumEntry<CheckPoints>{CheckPoints::BBRBirdToyFixed, "BBRBirdToyFixed"},
    EnumEntry<CheckPoints>{CheckPoints::BBRYearChanged, "BBRYearChanged"},
    EnumEntry<CheckPoints>{CheckPoints::BBRAnnaIsTapped, "BBRAnnaIsTapped"},
    EnumEntry<CheckPoints>{CheckPoints::FSTWoodSticksPickedup, "FSTWoodSticksPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::FSTDryLeavesPickedup, "FSTDryLeavesPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::FSTAcornsPickedup, "FSTAcornsPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::FSTMatchBoxPickedup, "FSTMatchBoxPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::FSTGrenadeDropped, "FSTGrenadeDropped"},
    EnumEntry<CheckPoints>{CheckPoints::FSTGrenadePickedup, "FSTGrenadePickedup"},
    EnumEntry<CheckPoints>{CheckPoints::FSTRockExploded, "FSTRockExploded"},
    EnumEntry<CheckPoints>{CheckPoints::FSTMetalBarPickedup, "FSTMetalBarPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::FSTPortalClicked, "FSTPortalClicked"},
    EnumEntry<CheckPoints>{CheckPoints::ADVDryLeavesUsed, "ADVDryLeavesUsed"},
    EnumEntry<CheckPoints>{CheckPoints::ADVWoodSticksUsed, "ADVWoodSticksUsed"},
    EnumEntry<CheckPoints>{CheckPoints::ADVFireOn, "ADVFireOn"},
    EnumEntry<CheckPoints>{CheckPoints::ADVDryMatchesObtained, "ADVDryMatchesObtained"},
    EnumEntry<CheckPoints>{CheckPoints::ADVCanteenPickedup, "ADVCanteenPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::ADVCanteenIsReady, "ADVCanteenIsReady"},
    EnumEntry<CheckPoints>{CheckPoints::LMKEnemyAppeared, "LMKEnemyAppeared"},
    EnumEntry<CheckPoints>{CheckPoints::LMKDuctTapePickup, "LMKDuctTapePickup"},
    EnumEntry<CheckPoints>{CheckPoints::LMKMetalBarFixed, "LMKMetalBarFixed"},
    EnumEntry<CheckPoints>{CheckPoints::LMKDuctTapeFixed, "LMKDuctTapeFixed"},
    EnumEntry<CheckPoints>{CheckPoints::LMKRadioFixed, "LMKRadioFixed"},
    EnumEntry<CheckPoints>{CheckPoints::LMKFlashBackHappened, "LMKFlashBackHappened"},
    EnumEntry<CheckPoints>{CheckPoints::LMKEnemyInPosition, "LMKEnemyInPosition"},
    EnumEntry<CheckPoints>{CheckPoints::LMKKnifeCanBePickup, "LMKKnifeCanBePickup"},
    EnumEntry<CheckPoints>{CheckPoints::LMKKnifePickup, "LMKKnifePickup"},
    EnumEntry<CheckPoints>{CheckPoints::LMKSoldierSignaled, "LMKSoldierSignaled"},
    EnumEntry<CheckPoints>{CheckPoints::LMKJikyleClicked, "LMKJikyleClicked"},
    EnumEntry<CheckPoints>{CheckPoints::LMKEnemyClicked, "LMKEnemyClicked"},
    EnumEntry<CheckPoints>{CheckPoints::BFDEnemyGone, "BFDEnemyGone"},
    EnumEntry<CheckPoints>{CheckPoints::BFDMineExploded, "BFDMineExploded"},
    EnumEntry<CheckPoints>{CheckPoints::BFDCigarPickedup, "BFDCigarPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::BFDShovelPickedup, "BFDShovelPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::BFDSandBagsLoose, "BFDSandBagsLoose"},
    EnumEntry<CheckPoints>{CheckPoints::BFDSandBagsPickedup, "BFDSandBagsPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::BFDShovelUsed, "BFDShovelUsed"},
    EnumEntry<CheckPoints>{CheckPoints::BFDSandBagsUsed, "BFDSandBagsUsed"},
    EnumEntry<CheckPoints>{CheckPoints::BFDDitchCreated, "BFDDitchCreated"},
    EnumEntry<CheckPoints>{CheckPoints::BFDElectricityPickedup, "BFDElectricityPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::BFDJikyle01Done, "BFDJikyle01Done"},
    EnumEntry<CheckPoints>{CheckPoints::BFDSecondTankDestroyed, "BFDSecondTankDestroyed"},
    EnumEntry<CheckPoints>{CheckPoints::BFDTankFireExtinguished, "BFDTankFireExtinguished"},
    EnumEntry<CheckPoints>{CheckPoints::BFDJikyleHit, "BFDJikyleHit"},
    EnumEntry<CheckPoints>{CheckPoints::BFDJikyle2Done, "BFDJikyle2Done"},
    EnumEntry<CheckPoints>{CheckPoints::BFDJikyle01Clicked, "BFDJikyle01Clicked"},
    EnumEntry<CheckPoints>{CheckPoints::BFDJikyle2Activated, "BFDJikyle2Activated"},
    EnumEntry<CheckPoints>{CheckPoints::BFD02RadioNotWorking, "BFD02RadioNotWorking"},
    EnumEntry<CheckPoints>{CheckPoints::BFD02RadioWorked, "BFD02RadioWorked"},
    EnumEntry<CheckPoints>{CheckPoints::BFD02FinishedUsingRadio, "BFD02FinishedUsingRadio"},
    EnumEntry<CheckPoints>{CheckPoints::BFD02DelanaDead, "BFD02DelanaDead"},
    EnumEntry<CheckPoints>{CheckPoints::BFD02FinalActStarted, "BFD02FinalActStarted"},
    EnumEntry<CheckPoints>{CheckPoints::BFD02GournaomiHit, "BFD02GournaomiHit"},
    EnumEntry<CheckPoints>{CheckPoints::BFD02BothDead, "BFD02BothDead"},
    EnumEntry<CheckPoints>{CheckPoints::BFD02ItsAllOver, "BFD02ItsAllOver"},
    EnumEntry<CheckPoints>{CheckPoints::BFD02NaolamiTouched, "BFD02NaolamiTouched"},
    EnumEntry<CheckPoints>{CheckPoints::BFD02Tank3Activated, "BFD02Tank3Activated"},
    EnumEntry<CheckPoints>{CheckPoints::RCNCigarGiven, "RCNCigarGiven"},
    EnumEntry<CheckPoints>{CheckPoints::RCNMatchGiven, "RCNMatchGiven"},
    EnumEntry<CheckPoints>{CheckPoints::RCNCigarComplete, "RCNCigarComplete"},
    EnumEntry<CheckPoints>{CheckPoints::RCNLoveCigarDone, "RCNLoveCigarDone"},
    EnumEntry<CheckPoints>{CheckPoints::RCNAreYouThereDone, "RCNAreYouThereDone"},
    EnumEntry<CheckPoints>{CheckPoints::RCNLastPartStarted, "RCNLastPartStarted"},
    EnumEntry<CheckPoints>{CheckPoints::RCNMemoryAppear, "RCNMemoryAppear"},
    EnumEntry<CheckPoints>{CheckPoints::RCNMemoryPickedup, "RCNMemoryPickedup"},
    EnumEntry<CheckPoints>{CheckPoints::RCNLastPartStarted2, "RCNLastPartStarted2"},
    EnumEntry<CheckPoints>{CheckPoints::PRKSecondPartStarted, "PRKSecondPartStarted"},
    EnumEntry<CheckPoints>{CheckPoints::PRKMemoryReady, "PRKMemoryReady"},
    EnumEntry<CheckPoints>{CheckPoints::PRKMemoryUsed, "PRKMemoryUsed"},
};

}  // namespace

// A position in the span is not the marker's number: index 8 holds BBRMaxHasCome, which is 100,
// while number 8, BBRDogChewIPickedup, is at index 9. A reader must therefore compare the value in
// each entry instead of indexing with the enum.
std::span<const EnumEntry<CheckPoints>> EnumNames<CheckPoints>::Entries() {
    // The span only points at the array and copies nothing. It stays valid because the array is a
    // namespace-scope constant that lives as long as the program; a table local to this function
    // would leave the caller with a dangling view. The length is deduced from the entries, so
    // adding one needs no count changed.
    return kCheckPointNames;
}

// SelectCheckpoint has a text like the others, so the result alone does not show that it means
// "none"; RecordCheckPoint tests the value itself before any name is looked up. HasCheckPoint
// copies the result into a std::string, so its search compares characters and not pointers.
const char* CheckPointName(CheckPoints checkpoint) {
    return EnumName(checkpoint);
}

}  // namespace tw
