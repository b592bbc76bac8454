/*
 * Plays the opening as four shots in one long sequence, while FixedUpdate moves the walkers and
 * the camera alongside it. The two meet in shared state: the sequence sets the walking speeds, and
 * each cut ends the camera's following through PlaceCamera. Between shots the picture fades out,
 * the camera jumps to a marker, one shot's objects replace the last one's, and the picture fades
 * in. Event 0 closes the sequence.
 */
#include "chapters/opening/OpeningSceneManager.h"

#include <algorithm>
#include <cmath>

#include "actions/SmartUtilities.h"
#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"

namespace tw {

namespace {

// Used both for a shot's objects in the activation list and for its sprite fade group, so both
// lists follow this order.
constexpr int kShot1 = 0;
constexpr int kShot2 = 1;
constexpr int kShot3 = 2;
constexpr int kShot4 = 3;

// Numbered as in the scene, not in playing order, which is 1, 2, 0, 3.
constexpr int kFrontDoorDialogue = 0;
constexpr int kNightWalkDialogue = 1;
constexpr int kParkDialogue = 2;
constexpr int kHospitalStepsDialogue = 3;

constexpr int kEndEvent = 0;

bool DialogueOpen() {
    return GameManager::instance->dialogueActive;
}

}  // namespace

void OpeningSceneManager::Awake() {
    smartS = GetComponent<SmartUtilities>();
    cam = Camera::Main(world());
}

void OpeningSceneManager::Start() {
    StartSequence("OpeningScene", OpeningScene());
}

// The camera comes last, so it follows the position Kyle has reached in this same step. Scaling by
// the fixed step makes the speeds units per second.
void OpeningSceneManager::FixedUpdate() {
    float step = time().fixedDeltaTime;
    WalkAlong(kyle01, moveSpeed * step);
    WalkAlong(kyle02, moveSpeed2 * step);
    WalkAlong(max, moveSpeed2 * step);
    FollowKyle01();
}

// Kyle walks the street for as long as his dialogue lasts, so the camera walks with him rather
// than let him leave the picture before his own lines.
void OpeningSceneManager::FollowKyle01() {
    // A followLead of 0 leaves the camera still.
    if (!following_ || followLead == 0.0f || cam == nullptr || kyle01 == nullptr) {
        return;
    }
    Vec3 at = cam->gameObject()->position();
    // With a lead of 3 and an end of 20, Kyle at 10 asks for 13, but at 18 he gets 20 and not 21.
    const float wanted = std::min(kyle01->position().x + followLead, followEndX);
    // The camera moves only to the right: one that starts ahead of the wanted point waits there
    // until Kyle has caught up.
    if (wanted > at.x) {
        at.x = wanted;
        cam->gameObject()->SetPosition(at);
    }
}

// Along the walker's own axes, like every mover of the game, so a figure set at an angle in a
// shot walks the way it faces.
void OpeningSceneManager::WalkAlong(GameObject* walker, float distance) {
    if (walker == nullptr || distance == 0.0f) {
        return;
    }
    // The rotation is in degrees: at 0 the whole distance goes into x, at 90 into y.
    float radians = walker->transform().localRotation * kPi / 180.0f;
    Vec3& p = walker->transform().localPosition;
    p.x += distance * std::cos(radians);
    p.y += distance * std::sin(radians);
}

void OpeningSceneManager::PlaceCamera(GameObject* marker) {
    // Without this the next FixedUpdate could pull the camera off the marker, back towards the
    // Kyle of shot 1.
    following_ = false;
    if (cam != nullptr && marker != nullptr) {
        cam->gameObject()->SetPosition(marker->position());
    }
}

Task OpeningSceneManager::OpeningScene() {
    if (kyle01Anim != nullptr) {
        kyle01Anim->SetBool("walk", true);
    }
    moveSpeed = kShot1Speed;
    co_await WaitSeconds(4.0f);

    // The last street light flickers out while Kyle walks.
    smartS->MasterFadeOutLerp(kShot1, 2.0f);
    // The 2 s fade leaves the light out for 1.5 s; the next wait leaves it lit for 1 s after it
    // has returned, and the last one matches its 3 s fade.
    co_await WaitSeconds(3.5f);
    smartS->MasterFadeInLerp(kShot1, 2.0f);
    co_await WaitSeconds(3.0f);
    smartS->MasterFadeOutLerp(kShot1, 3.0f);
    co_await WaitSeconds(3.0f);

    smartS->MasterInitiateDialogue(kNightWalkDialogue);
    co_await WaitWhile(DialogueOpen);
    co_await WaitSeconds(0.5f);

    smartS->MasterFadeOut();
    // Every cut keeps this order: the camera and objects change 2 s after the fade-out begins and
    // half a second before the fade-in, so the jump is not seen. These waits run in real time,
    // unlike those within the shots.
    co_await WaitRealSeconds(2.0f);
    PlaceCamera(camTarget01);
    smartS->MasterDeactivateObject(kShot1);
    smartS->MasterActivateObject(kShot2);
    co_await WaitRealSeconds(0.5f);

    smartS->MasterFadeIn();
    if (kyle02Anim != nullptr) {
        kyle02Anim->SetBool("walk", true);
    }
    if (maxAnim != nullptr) {
        maxAnim->SetBool("walk", true);
    }
    // One speed for Kyle and Max, so they stay side by side.
    moveSpeed2 = kShot2Speed;
    smartS->MasterFadeInLerp(kShot2, 5.0f);
    co_await WaitSeconds(3.0f);

    // Shot 2 does not wait for its dialogue: the scene's dialogue 2 is a single line, which
    // closes by itself 4.25 s after it appears, before this shot fades.
    smartS->MasterInitiateDialogue(kParkDialogue);
    // With the line gone after 4.25 s, 2.75 s of quiet walking remain before the fade.
    co_await WaitSeconds(7.0f);

    smartS->MasterFadeOut();
    co_await WaitRealSeconds(2.0f);
    PlaceCamera(camTarget02);
    smartS->MasterDeactivateObject(kShot2);
    smartS->MasterActivateObject(kShot3);
    co_await WaitRealSeconds(0.5f);

    // Started before the fade-in, so the dialogue is already open as the picture returns; the shot
    // then lasts as long as the reading takes.
    smartS->MasterInitiateDialogue(kFrontDoorDialogue);
    smartS->MasterFadeIn();
    co_await WaitWhile(DialogueOpen);
    co_await WaitSeconds(1.0f);

    smartS->MasterFadeOut();
    co_await WaitRealSeconds(2.0f);
    PlaceCamera(camTarget03);
    smartS->MasterDeactivateObject(kShot3);
    smartS->MasterActivateObject(kShot4);
    co_await WaitRealSeconds(0.5f);

    smartS->MasterInitiateDialogue(kHospitalStepsDialogue);
    smartS->MasterFadeIn();
    co_await WaitWhile(DialogueOpen);
    co_await WaitSeconds(1.0f);

    // Reached only after the last dialogue has closed and one more second has passed; the picture
    // is still showing, as no fade-out comes before it.
    smartS->MasterEventCallBack(kEndEvent);
}

TW_REGISTER_COMPONENT(OpeningSceneManager) {
    t.Field("camTarget01", &OpeningSceneManager::camTarget01);
    t.Field("camTarget02", &OpeningSceneManager::camTarget02);
    t.Field("camTarget03", &OpeningSceneManager::camTarget03);
    t.Field("kyle01", &OpeningSceneManager::kyle01);
    t.Field("kyle01Rig", &OpeningSceneManager::kyle01Rig);
    t.Field("kyle01Anim", &OpeningSceneManager::kyle01Anim);
    t.Field("kyle02", &OpeningSceneManager::kyle02);
    t.Field("kyle02Rig", &OpeningSceneManager::kyle02Rig);
    t.Field("kyle02Anim", &OpeningSceneManager::kyle02Anim);
    t.Field("max", &OpeningSceneManager::max);
    t.Field("maxAnim", &OpeningSceneManager::maxAnim);
    t.Field("moveSpeed", &OpeningSceneManager::moveSpeed);
    t.Field("moveSpeed2", &OpeningSceneManager::moveSpeed2);
    t.Field("followLead", &OpeningSceneManager::followLead);
    t.Field("followEndX", &OpeningSceneManager::followEndX);
}

}  // namespace tw
