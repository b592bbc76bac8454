/*
 * Forwards scripted requests to the components that carry them out. Awake fills the pointers of
 * the enabled features, from this object or a tagged one, and the Master operations use them
 * without a test, so the matching flag must be set before Awake runs. MasterFadeOut and
 * MasterFadeIn do more than forward: they share GameManager's sceneIsChanging, raised as the
 * screen goes black and lowered by a sequence some time after it returns.
 */
#include "actions/SmartUtilities.h"

#include "actions/Initiator_Audio.h"
#include "actions/Initiator_EventCallBack.h"
#include "actions/Initiator_ItemPickup.h"
#include "actions/Initiator_ItemUse.h"
#include "actions/Initiator_MoveRigidbody.h"
#include "actions/Initiator_MoveTranslate.h"
#include "actions/Initiator_ObjectDeactivation.h"
#include "actions/Initiator_Particles.h"
#include "actions/Initiator_SpriteLerp.h"
#include "camera/SmartCamera.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "dialogue/DialogueManager.h"
#include "engine/anim/Animator.h"
#include "scenes/SplashImageController.h"
#include "ui/PanelMainMenuController.h"

namespace tw {

namespace {
// The result of FindWithTag is used at once, so an object with the tag must exist when Awake runs.
template <class T>
T* OnTagged(const Component& self, const char* tag) {
    return self.FindWithTag(tag)->GetComponent<T>();
}
}  // namespace

// Only stores pointers and calls no operation of a partner, so it does not rely on a partner's own
// Awake having run first.
void SmartUtilities::Awake() {
    if (dialogue) {
        dManagerS = OnTagged<DialogueManager>(*this, "DialogueManager");
    }
    if (itemPickup) {
        itemPickupS = GetComponent<Initiator_ItemPickup>();
    }
    if (itemUse) {
        itemUseS = GetComponent<Initiator_ItemUse>();
    }
    if (particle) {
        particleS = GetComponent<Initiator_Particles>();
    }
    if (objectDeactivation) {
        objectDeactivationS = GetComponent<Initiator_ObjectDeactivation>();
    }
    if (timeScale) {
        timeManagerS = OnTagged<TimeManager>(*this, "LevelManager");
    }
    // One flag brings in both partners, because MasterFadeOut uses the menu and the splash image
    // together.
    if (splashImage) {
        mainMenuS = OnTagged<PanelMainMenuController>(*this, "MainMenu");
        splashS = OnTagged<SplashImageController>(*this, "SplashImage");
    }
    if (cameraActions) {
        cameraS = OnTagged<SmartCamera>(*this, "MainCamera");
    }
    if (eventCallBack) {
        eventCallBackS = GetComponent<Initiator_EventCallBack>();
    }
    if (spriteLerp) {
        spriteLerpS = GetComponent<Initiator_SpriteLerp>();
    }
    if (playAudio) {
        audioS = GetComponent<Initiator_Audio>();
    }
    if (playAnimation) {
        anim = GetComponent<Animator>();
    }
    if (moveRigidBody) {
        moveRigidBodyS = GetComponent<Initiator_MoveRigidbody>();
    }
    if (moveTranslate) {
        moveTranslateS = GetComponent<Initiator_MoveTranslate>();
    }
}

void SmartUtilities::MasterInitiateDialogue(int dialogueID) {
    dManagerS->DisplayDialogue(dialogueID);
}

// Returns nothing, so the caller is not told when a full inventory left the item where it was.
void SmartUtilities::MasterPickupItem() {
    itemPickupS->PickupTheItem();
}

// itemID picks an entry of the partner's itemsToBeUsed; a number outside that list throws there,
// before anything is consumed.
void SmartUtilities::MasterUseItem(int itemID) {
    itemUseS->UseTheItem(itemID);
}

void SmartUtilities::MasterInitiateParticles(int particleID) {
    particleS->PlayParticles(particleID);
}

void SmartUtilities::MasterinitiateAllParticles() {
    particleS->PlayAllParticles();
}

// May return before the object is off: the partner waits over the coming frames for the effect to
// finish.
void SmartUtilities::MasterStopParticles(int particleID) {
    particleS->StopParticles(particleID);
}

void SmartUtilities::MasterStopAllParticles() {
    particleS->StopAllParticles();
}

void SmartUtilities::MasterDeactivateObject(int goID) {
    objectDeactivationS->DeactivateGameObject(goID);
}

void SmartUtilities::MasterActivateObject(int goID) {
    objectDeactivationS->ActivateGameObject(goID);
}

// The entry needs a Rigidbody2D, as the partner calls SetBodyType on it without a test; plain
// MasterActivateObject has no such need.
void SmartUtilities::MasterActivateObjectKinematicTrue(int goID) {
    objectDeactivationS->ActivateGameObjectKinematicTrue(goID);
}

void SmartUtilities::MasterActivateObjectKinematicFalse(int goID) {
    objectDeactivationS->ActivateGameObjectKinematicFalse(goID);
}

void SmartUtilities::MasterStartSlowMotion() {
    timeManagerS->StartSlowMotion();
}

void SmartUtilities::MasterEndSlowMotion() {
    timeManagerS->EndSlowMotion();
}

void SmartUtilities::MasterFadeOut() {
    // Raised before either fade begins. This class lowers it only in SplashFadeIn, so each
    // MasterFadeOut needs a later MasterFadeIn.
    GameManager::instance->sceneIsChanging = true;
    mainMenuS->FadeOut();
    splashS->FadeOut();
}

void SmartUtilities::MasterFadeIn() {
    splashS->FadeIn();
    // The rest runs as a sequence, so MasterFadeIn does not block until the menu is back.
    StartSequence("SplashFadeIn", SplashFadeIn());
}

Task SmartUtilities::SplashFadeIn() {
    // Real time, so slow motion does not stretch the wait.
    co_await WaitRealSeconds(kSplashFadeInSeconds);
    mainMenuS->ActivateMainMenu();
    // Lowered last, after the call that brings the menu back.
    GameManager::instance->sceneIsChanging = false;
}

// goID indexes the partner's objectsToLerp, a different list from the one MasterDeactivateObject
// uses, so the same number can mean another object. Unless it joins a pending request, a fade with
// fadeTime 1 ends about 1.1 s after the call: 0.1 s of delay, then the fade.
void SmartUtilities::MasterFadeOutLerp(int goID, float fadeTime) {
    spriteLerpS->FadeOutLerp(goID, fadeTime);
}

void SmartUtilities::MasterFadeInLerp(int goID, float fadeTime) {
    spriteLerpS->FadeInLerp(goID, fadeTime);
}

void SmartUtilities::MasterCameraShake() {
    cameraS->ShakeCamera();
}

void SmartUtilities::MasterCameraFlash() {
    cameraS->FlashCamera();
}

void SmartUtilities::MasterCameraShakeFlashBoth() {
    cameraS->ShakeAndFlash();
}

// The number is passed on unchanged, as in MasterCameraMove; its meaning and range belong to
// SmartCamera.
void SmartUtilities::MasterStartCameraZoom(int camTarget) {
    cameraS->ZoomCamera(camTarget);
}

void SmartUtilities::MasterEndCameraZoom() {
    cameraS->EndZoom();
}

void SmartUtilities::MasterCameraMove(int moveID) {
    cameraS->StartCameraMove(moveID);
}

void SmartUtilities::MasterEventCallBack(int eventID) {
    eventCallBackS->CallBackEvent(eventID);
}

void SmartUtilities::MasterPlayAudioClip(int audioClipID) {
    audioS->PlayAudioClip(audioClipID);
}

void SmartUtilities::MasterPlayAnimationBool(const std::string& parameter, bool trueOrFalse) {
    anim->SetBool(parameter, trueOrFalse);
}

void SmartUtilities::MasterPlayAnimationTrigger(const std::string& parameter) {
    anim->SetTrigger(parameter);
}

void SmartUtilities::MasterPlayAnimationState(const std::string& stateName, int layer, float normalizedTime) {
    anim->Play(stateName, layer, normalizedTime);
}

// The speeds last until the next call, because the partner writes them to the body again at each
// physics step.
void SmartUtilities::MasterMoveRigidBody(float speedHorizontal, float speedVertical) {
    moveRigidBodyS->MoveRigidBody(speedHorizontal, speedVertical);
}

// Sets both speeds to 0, which the partner goes on writing: the body is held still, not released
// to physics.
void SmartUtilities::MasterStopRigidBody() {
    moveRigidBodyS->StopRigidBody();
}

// The speeds follow the object's own axes, while MasterMoveRigidBody hands its pair to the body as
// given: a prop turned by 90 degrees moves vertically here for a horizontal speed.
void SmartUtilities::MasterMoveTranslate(float speedHorizontal, float speedVertical) {
    moveTranslateS->MoveTranslate(speedHorizontal, speedVertical);
}

void SmartUtilities::MasterStopTranslate() {
    moveTranslateS->StopTranslate();
}

// The partner pointers are not registered, as Awake fills them from the flags; a new feature needs
// its flag here and its lookup there.
TW_REGISTER_COMPONENT(SmartUtilities) {
    t.Field("dialogue", &SmartUtilities::dialogue);
    t.Field("itemPickup", &SmartUtilities::itemPickup);
    t.Field("itemUse", &SmartUtilities::itemUse);
    t.Field("particle", &SmartUtilities::particle);
    t.Field("objectDeactivation", &SmartUtilities::objectDeactivation);
    t.Field("timeScale", &SmartUtilities::timeScale);
    t.Field("splashImage", &SmartUtilities::splashImage);
    t.Field("cameraActions", &SmartUtilities::cameraActions);
    t.Field("eventCallBack", &SmartUtilities::eventCallBack);
    t.Field("spriteLerp", &SmartUtilities::spriteLerp);
    t.Field("playAudio", &SmartUtilities::playAudio);
    t.Field("playAnimation", &SmartUtilities::playAnimation);
    t.Field("moveRigidBody", &SmartUtilities::moveRigidBody);
    t.Field("moveTranslate", &SmartUtilities::moveTranslate);
    t.Op("MasterInitiateDialogue", &SmartUtilities::MasterInitiateDialogue);
    t.Op("MasterPickupItem", &SmartUtilities::MasterPickupItem);
    t.Op("MasterUseItem", &SmartUtilities::MasterUseItem);
    t.Op("MasterInitiateParticles", &SmartUtilities::MasterInitiateParticles);
    // The lower-case i is in the registered name too, so a caller by name must spell it that way.
    t.Op("MasterinitiateAllParticles", &SmartUtilities::MasterinitiateAllParticles);
    t.Op("MasterStopParticles", &SmartUtilities::MasterStopParticles);
    t.Op("MasterStopAllParticles", &SmartUtilities::MasterStopAllParticles);
    t.Op("MasterDeactivateObject", &SmartUtilities::MasterDeactivateObject);
    t.Op("MasterActivateObject", &SmartUtilities::MasterActivateObject);
    t.Op("MasterActivateObjectKinematicTrue", &SmartUtilities::MasterActivateObjectKinematicTrue);
    t.Op("MasterActivateObjectKinematicFalse", &SmartUtilities::MasterActivateObjectKinematicFalse);
    t.Op("MasterStartSlowMotion", &SmartUtilities::MasterStartSlowMotion);
    t.Op("MasterEndSlowMotion", &SmartUtilities::MasterEndSlowMotion);
    t.Op("MasterFadeOut", &SmartUtilities::MasterFadeOut);
    t.Op("MasterFadeIn", &SmartUtilities::MasterFadeIn);
    t.Op("MasterFadeOutLerp", &SmartUtilities::MasterFadeOutLerp);
    t.Op("MasterFadeInLerp", &SmartUtilities::MasterFadeInLerp);
    t.Op("MasterCameraShake", &SmartUtilities::MasterCameraShake);
    t.Op("MasterCameraFlash", &SmartUtilities::MasterCameraFlash);
    t.Op("MasterCameraShakeFlashBoth", &SmartUtilities::MasterCameraShakeFlashBoth);
    t.Op("MasterStartCameraZoom", &SmartUtilities::MasterStartCameraZoom);
    t.Op("MasterEndCameraZoom", &SmartUtilities::MasterEndCameraZoom);
    t.Op("MasterCameraMove", &SmartUtilities::MasterCameraMove);
    t.Op("MasterEventCallBack", &SmartUtilities::MasterEventCallBack);
    t.Op("MasterPlayAudioClip", &SmartUtilities::MasterPlayAudioClip);
    t.Op("MasterPlayAnimationBool", &SmartUtilities::MasterPlayAnimationBool);
    t.Op("MasterPlayAnimationTrigger", &SmartUtilities::MasterPlayAnimationTrigger);
    t.Op("MasterPlayAnimationState", &SmartUtilities::MasterPlayAnimationState);
    t.Op("MasterMoveRigidBody", &SmartUtilities::MasterMoveRigidBody);
    t.Op("MasterStopRigidBody", &SmartUtilities::MasterStopRigidBody);
    t.Op("MasterMoveTranslate", &SmartUtilities::MasterMoveTranslate);
    t.Op("MasterStopTranslate", &SmartUtilities::MasterStopTranslate);
}

}  // namespace tw
