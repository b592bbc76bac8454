// The one component through which a scene object's scripted behaviour is driven: every story step
// is a call of one of its Master operations, which forwards at once to the partner that does the
// work. Which partners an object uses is chosen by flags set in the scene; only those partners are
// looked up (when created, in the order of the flags below), and a scene calls only operations
// whose flag it set. The dispatcher holds no story state of its own.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace tw {

class Animator;
class DialogueManager;
class Initiator_Audio;
class Initiator_EventCallBack;
class Initiator_ItemPickup;
class Initiator_ItemUse;
class Initiator_MoveRigidbody;
class Initiator_MoveTranslate;
class Initiator_ObjectDeactivation;
class Initiator_Particles;
class Initiator_SpriteLerp;
class PanelMainMenuController;
class SmartCamera;
class SplashImageController;
class TimeManager;

class SmartUtilities : public Component {
public:
    // The main menu returns this many seconds of real time after the screen comes back from black.
    static constexpr float kSplashFadeInSeconds = 2.0f;

    // Set in the scene.
    bool dialogue = false;
    bool itemPickup = false;
    bool itemUse = false;
    bool particle = false;
    bool objectDeactivation = false;
    bool timeScale = false;
    bool splashImage = false;
    bool cameraActions = false;
    bool eventCallBack = false;
    bool spriteLerp = false;
    bool playAudio = false;
    bool playAnimation = false;
    bool moveRigidBody = false;
    bool moveTranslate = false;

    // Partners: on the objects tagged "DialogueManager", "LevelManager", "MainMenu", "SplashImage"
    // and "MainCamera", the rest on this object.
    DialogueManager* dManagerS = nullptr;
    Initiator_ItemPickup* itemPickupS = nullptr;
    Initiator_ItemUse* itemUseS = nullptr;
    Initiator_Particles* particleS = nullptr;
    Initiator_ObjectDeactivation* objectDeactivationS = nullptr;
    TimeManager* timeManagerS = nullptr;
    PanelMainMenuController* mainMenuS = nullptr;
    SplashImageController* splashS = nullptr;
    SmartCamera* cameraS = nullptr;
    Initiator_EventCallBack* eventCallBackS = nullptr;
    Initiator_SpriteLerp* spriteLerpS = nullptr;
    Initiator_Audio* audioS = nullptr;
    Animator* anim = nullptr;
    Initiator_MoveRigidbody* moveRigidBodyS = nullptr;
    Initiator_MoveTranslate* moveTranslateS = nullptr;

    void MasterInitiateDialogue(int dialogueID);
    void MasterPickupItem();
    void MasterUseItem(int itemID);
    void MasterInitiateParticles(int particleID);
    void MasterinitiateAllParticles();
    void MasterStopParticles(int particleID);
    void MasterStopAllParticles();
    void MasterDeactivateObject(int goID);
    void MasterActivateObject(int goID);
    void MasterActivateObjectKinematicTrue(int goID);
    void MasterActivateObjectKinematicFalse(int goID);
    void MasterStartSlowMotion();
    void MasterEndSlowMotion();
    // To black in the middle of a scene, without loading one: the chapter rearranges the scene
    // behind the black image, then calls MasterFadeIn. The pause button is refused meanwhile.
    void MasterFadeOut();
    // Back from black at once; the main menu follows 2 s of real time later, and only then does
    // the scene count as no longer changing.
    void MasterFadeIn();
    void MasterFadeOutLerp(int goID, float fadeTime);
    void MasterFadeInLerp(int goID, float fadeTime);
    void MasterCameraShake();
    void MasterCameraFlash();
    void MasterCameraShakeFlashBoth();
    void MasterStartCameraZoom(int camTarget);
    void MasterEndCameraZoom();
    void MasterCameraMove(int moveID);
    void MasterEventCallBack(int eventID);
    void MasterPlayAudioClip(int audioClipID);
    void MasterPlayAnimationBool(const std::string& parameter, bool trueOrFalse);
    void MasterPlayAnimationTrigger(const std::string& parameter);
    void MasterPlayAnimationState(const std::string& stateName, int layer, float normalizedTime);
    // World units per second.
    void MasterMoveRigidBody(float speedHorizontal, float speedVertical);
    void MasterStopRigidBody();
    void MasterMoveTranslate(float speedHorizontal, float speedVertical);
    void MasterStopTranslate();

    void Awake() override;

private:
    Task SplashFadeIn();
};

}  // namespace tw
