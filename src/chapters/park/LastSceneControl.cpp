/*
 * Runs the park's closing scene as three timed sequences, FirstPart, Flashback and SecondPart,
 * each started by a plain method that first sets the stage for it. The descent ends by switching
 * on the memorial's tap area and then waits for MemoryPart to be called from outside; the
 * flashback runs straight on into the second part. Fades, particles, dialogues and action lists go
 * through `smartS`, and checkpoints are saved between the stages so that a restore method can
 * enter there. Order matters, since each stage relies on the camera and Naomi's pose left by the
 * one before.
 */
#include "chapters/park/LastSceneControl.h"

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "engine/anim/Animator.h"

namespace tw {

namespace {
constexpr const char* kWashMax = "washMax";
constexpr const char* kLookAtDelana = "lookAtDelana";

constexpr int kSecondPartEffect = 0;
constexpr int kFirstDescentEffect = 1;
constexpr int kLastDescentEffect = 3;
// The pairs of looks: the first look in the even group, the second in the odd one.
constexpr int kSky = 0;
constexpr int kFar = 2;
constexpr int kGround = 4;
constexpr int kLight = 6;
// The loops below take `look + 1` as the partner, so 2 goes with 3; a new pair must keep the even
// number first.
constexpr int kLooks[] = {kSky, kFar, kGround, kLight};

constexpr int kEndObject1 = 0;
constexpr int kEndObject2 = 1;
constexpr int kOtherPlaceObject = 2;
constexpr int kBeforeBlackClip = 0;

constexpr int kClosingActions1 = 0;
constexpr int kClosingActions2 = 1;
constexpr int kCutSceneBegins = 2;
constexpr int kCutSceneEnds = 3;

// Polled by the waits. Where a wait directly follows MasterInitiateDialogue, the flag must already
// be set at its first check, or the sequence runs on through the conversation.
bool DialogueOpen() {
    return GameManager::instance->dialogueActive;
}
}  // namespace

void LastSceneControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    naomiAnim = naomi != nullptr ? naomi->GetComponent<Animator>() : nullptr;
    cameraS = FindWithTag("MainCamera");
}

void LastSceneControl::PlaceCamera(Vec3 position) {
    cameraS->SetPosition(position);
}

void LastSceneControl::StartFirstPart() {
    for (int effect = kFirstDescentEffect; effect <= kLastDescentEffect; ++effect) {
        smartS->MasterInitiateParticles(effect);
    }
    PlaceCamera(kDescentStart);
    smartS->MasterEventCallBack(kCutSceneBegins);
    StartSequence("FirstPart", FirstPart());
}

Task LastSceneControl::FirstPart() {
    smartS->MasterInitiateDialogue(kDescentDialogue);
    co_await WaitWhile(DialogueOpen);
    smartS->MasterCameraMove(0);
    co_await WaitSeconds(7.0f);
    naomiAnim->SetBool(kWashMax, true);
    // The length includes z, so the move begun above has to end on cameraTarget in all three axes;
    // one that stopped short would hold the sequence here for good.
    co_await WaitUntil(
        [this] { return (cameraS->position() - cameraTarget->position()).Length() <= kArrivedDistance; });
    for (int effect = kFirstDescentEffect; effect <= kLastDescentEffect; ++effect) {
        smartS->MasterStopParticles(effect);
    }
    co_await WaitSeconds(0.5f);
    smartS->MasterInitiateDialogue(kNaomiDialogue);
    co_await WaitWhile(DialogueOpen);
    saveS->SaveCheckPoint(CheckPoints::PRKMemoryReady);
    memoryCollider->SetActive(true);
    smartS->MasterEventCallBack(kCutSceneEnds);
}

// Puts up what FirstPart leaves behind, without its particles or dialogues. It raises no cut-scene
// list, so there is none to end.
void LastSceneControl::CameraInPositionPart() {
    PlaceCamera(cameraTarget->position());
    naomiAnim->SetBool(kWashMax, true);
    memoryCollider->SetActive(true);
}

// Switches the tap area off before anything else. The cut-scene begun here is not ended by
// kCutSceneEnds: the flashback leads into the second part, which closes with its own action lists.
void LastSceneControl::MemoryPart() {
    memoryCollider->SetActive(false);
    smartS->MasterEventCallBack(kCutSceneBegins);
    StartSequence("Flashback", Flashback());
}

Task LastSceneControl::Flashback() {
    co_await WaitSeconds(0.5f);
    smartS->MasterCameraShakeFlashBoth();
    co_await WaitSeconds(1.0f);
    naomiAnim->SetBool(kWashMax, false);
    smartS->MasterInitiateDialogue(kFlashbackDialogue);
    co_await WaitWhile(DialogueOpen);
    naomiAnim->SetBool(kWashMax, true);
    smartS->MasterCameraShakeFlashBoth();
    // Saved after the dialogue, so a later load enters at the second part and does not repeat the
    // flashback.
    saveS->SaveCheckPoint(CheckPoints::PRKSecondPartStarted);
    StartSecondPart();
}

// Entered from Flashback and as a restore, so it sets the tap area and the controls itself. The
// zero-length fades take groups 1, 3, 5 and 7 away at once.
void LastSceneControl::StartSecondPart() {
    memoryCollider->SetActive(false);
    smartS->MasterEventCallBack(kCutSceneBegins);
    for (int look : kLooks) {
        smartS->MasterFadeOutLerp(look + 1, 0.0f);
    }
    StartSequence("SecondPart", SecondPart());
}

Task LastSceneControl::SecondPart() {
    co_await WaitSeconds(1.0f);
    naomiAnim->SetBool(kWashMax, false);
    co_await WaitSeconds(2.0f);
    smartS->MasterCameraShakeFlashBoth();
    co_await WaitSeconds(2.0f);
    // Each layer changes by a pair of 2 s fades, and at least 3 s pass before the next layer
    // starts, so one change is over before another begins.
    smartS->MasterFadeOutLerp(kSky, 2.0f);
    smartS->MasterFadeInLerp(kSky + 1, 2.0f);
    co_await WaitSeconds(3.0f);
    naomiAnim->SetBool(kLookAtDelana, true);
    co_await WaitSeconds(0.5f);
    smartS->MasterFadeOutLerp(kFar, 2.0f);
    smartS->MasterFadeInLerp(kFar + 1, 2.0f);
    co_await WaitSeconds(2.0f);
    naomiAnim->SetBool(kLookAtDelana, false);
    co_await WaitSeconds(1.0f);
    smartS->MasterFadeOutLerp(kLight, 2.0f);
    smartS->MasterFadeInLerp(kLight + 1, 2.0f);
    co_await WaitSeconds(3.0f);
    smartS->MasterFadeOutLerp(kGround, 2.0f);
    smartS->MasterFadeInLerp(kGround + 1, 2.0f);
    smartS->MasterInitiateParticles(kSecondPartEffect);
    co_await WaitSeconds(4.0f);

    smartS->MasterPlayAudioClip(kBeforeBlackClip);
    smartS->MasterFadeOut();
    // Real time, so the wait does not depend on the game clock; the place changes only after it,
    // behind the black screen.
    co_await WaitRealSeconds(2.0f);
    smartS->MasterActivateObject(kOtherPlaceObject);
    PlaceCamera(kOtherPlace);
    smartS->MasterFadeIn();
    co_await WaitSeconds(3.0f);
    smartS->MasterInitiateDialogue(kOtherPlaceDialogue);
    co_await WaitWhile(DialogueOpen);
    co_await WaitSeconds(2.0f);
    smartS->MasterFadeOut();
    co_await WaitRealSeconds(3.0f);
    // The reverse of the way there: the camera leaves first, then the other place is switched off.
    PlaceCamera(kPark);
    smartS->MasterDeactivateObject(kOtherPlaceObject);
    smartS->MasterFadeIn();
    co_await WaitSeconds(3.0f);

    smartS->MasterInitiateDialogue(kLadyDialogue);
    co_await WaitSeconds(1.0f);
    for (int look : kLooks) {
        smartS->MasterFadeOutLerp(look + 1, 5.0f);
        smartS->MasterFadeInLerp(look, 5.0f);
    }
    smartS->MasterStopParticles(kSecondPartEffect);
    naomiAnim->SetBool(kLookAtDelana, true);
    co_await WaitWhile(DialogueOpen);
    naomiAnim->SetBool(kWashMax, true);
    co_await WaitSeconds(2.0f);
    smartS->MasterInitiateDialogue(kLunchDialogue);
    co_await WaitWhile(DialogueOpen);
    smartS->MasterEventCallBack(kClosingActions1);
    co_await WaitSeconds(3.0f);
    smartS->MasterActivateObject(kEndObject1);
    smartS->MasterActivateObject(kEndObject2);
    // The 5 s fade that brought this group back has finished by now, as the 2 s and 3 s waits
    // above already make up 5 s. The 12 s wait then outlasts this 10 s fade by 2 s.
    smartS->MasterFadeOutLerp(kLight, 10.0f);
    co_await WaitSeconds(12.0f);
    smartS->MasterEventCallBack(kClosingActions2);
}

TW_REGISTER_COMPONENT(LastSceneControl) {
    t.Records({CheckPoints::PRKMemoryReady, CheckPoints::PRKSecondPartStarted});
    t.Field("naomi", &LastSceneControl::naomi).Required();
    t.Field("cameraTarget", &LastSceneControl::cameraTarget).Required();
    t.Field("memoryCollider", &LastSceneControl::memoryCollider).Required();
    t.Op("StartFirstPart", &LastSceneControl::StartFirstPart);
    // The two restores after this one switch off the collider that it switches on, and neither
    // places the camera at its start, so this one has to run before them.
    t.Restore("CameraInPositionPart", &LastSceneControl::CameraInPositionPart);
    t.Restore("MemoryPart", &LastSceneControl::MemoryPart);
    t.Restore("StartSecondPart", &LastSceneControl::StartSecondPart);
}

}  // namespace tw
