/*
 * Steers the soul through one shared value, moveSpeed, which FixedUpdate turns into movement and
 * the two sequences set between their waits. ActivateNaolamiSoul starts the first sequence and
 * TouchNaolami the second, which stops the first before it turns the figure, so the two never
 * steer against each other. The animator's "play" flag changes along with the speed to keep the
 * steps matched to the motion.
 */
#include "chapters/battlefield/NaolamiSoulControl.h"

#include "actions/SmartUtilities.h"
#include "chapters/battlefield/FigureMotion.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"

namespace tw {

namespace {

constexpr int kSoulFigure = 0;
constexpr int kSoulGroup = 0;
constexpr int kLeftEvent = 0;

bool DialogueOpen() {
    return GameManager::instance->dialogueActive;
}

}  // namespace

void NaolamiSoulControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    if (naolamiSoul != nullptr) {
        anim = naolamiSoul->GetComponent<Animator>();
        naolamiCol = naolamiSoul->GetComponent<Collider2D>();
    }
}

void NaolamiSoulControl::FixedUpdate() {
    if (naolamiSoul == nullptr || moveSpeed == 0.0f) {
        return;
    }
    MoveAlongX(naolamiSoul, moveSpeed * time().fixedDeltaTime);
    Vec3 p = naolamiSoul->position();
    // Checked for leftward movement only, so the soul can still leave to the right from the limit.
    // With walkMinX at -20, a step that ends at -20.01 is set back to -20, and the zero speed
    // makes later steps return early.
    if (moveSpeed < 0.0f && p.x <= walkMinX) {
        naolamiSoul->SetPosition({walkMinX, p.y, p.z});
        moveSpeed = 0.0f;
        anim->SetBool("play", false);
    }
}

void NaolamiSoulControl::ActivateNaolamiSoul() {
    smartS->MasterActivateObject(kSoulFigure);
    smartS->MasterFadeInLerp(kSoulGroup, kFadeInSeconds);
    anim->SetBool("play", true);
    moveSpeed = kWalkSpeed;
    StartSequence("StopAndTurn", StopAndTurn());
}

Task NaolamiSoulControl::StopAndTurn() {
    smartS->MasterInitiateDialogue(kSoulDialogue);
    co_await WaitWhile(DialogueOpen);
    saveS->SaveCheckPoint(CheckPoints::BFD02ItsAllOver);
    // Opened only after dialogue 8 has closed, so a tap cannot start dialogue 9 over it.
    naolamiCol->SetTapArea(true);
    // Counted from the end of the dialogue: up to 11 more units at 1 unit a second, fewer if
    // walkMinX is reached first.
    co_await WaitSeconds(kPaceSeconds);
    anim->SetBool("play", false);
    moveSpeed = 0.0f;
}

void NaolamiSoulControl::TouchNaolami() {
    if (naolamiTouched) {
        return;
    }
    naolamiTouched = true;
    naolamiCol->SetTapArea(false);
    anim->SetBool("surprize", true);
    saveS->SaveCheckPoint(CheckPoints::BFD02NaolamiTouched);
    StartSequence("NaolamiTouch", NaolamiTouch());
}

Task NaolamiSoulControl::NaolamiTouch() {
    smartS->MasterInitiateDialogue(kTouchDialogue);
    co_await WaitWhile(DialogueOpen);
    // Still pacing, it must not be halted by the pacing's end once it has turned to go.
    StopSequence("StopAndTurn");
    Mirror(naolamiSoul);
    anim->SetBool("play", true);
    moveSpeed = kLeaveSpeed;
    co_await WaitSeconds(kLeaveSeconds);
    // The speed is not cleared here, so the soul keeps walking while the event runs.
    smartS->MasterEventCallBack(kLeftEvent);
}

TW_REGISTER_COMPONENT(NaolamiSoulControl) {
    t.Records({CheckPoints::BFD02ItsAllOver, CheckPoints::BFD02NaolamiTouched});
    t.Field("naolamiSoul", &NaolamiSoulControl::naolamiSoul);
    t.Field("walkMinX", &NaolamiSoulControl::walkMinX);
    t.Field("moveSpeed", &NaolamiSoulControl::moveSpeed);
    t.Op("ActivateNaolamiSoul", &NaolamiSoulControl::ActivateNaolamiSoul);
    t.Op("TouchNaolami", &NaolamiSoulControl::TouchNaolami);
}

}  // namespace tw
