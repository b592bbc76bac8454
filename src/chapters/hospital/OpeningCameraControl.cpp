/*
 * Pans the camera up to a target, then cuts to the room behind a black screen. FixedUpdate() does
 * the moving while OpeningSequence() watches for the arrival, and the move flag links the two.
 * Both ways in, played or restored, finish in OpeningSceneIsDone().
 */
#include "chapters/hospital/OpeningCameraControl.h"

#include "actions/SmartUtilities.h"
#include "camera/Cam_Follow.h"
#include "core/SmartSave.h"
#include "engine/render/Camera.h"

namespace tw {

namespace {

constexpr int kRoom = 0;
constexpr int kRoomAppears = 0;

}  // namespace

void OpeningCameraControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    mainCam = Camera::Main(world());
    speed = kPanSpeed;
    if (mainCam != nullptr) {
        mainCam->SetBackgroundColor(kPanBackground);
    }
}

void OpeningCameraControl::StartCameraMove() {
    mainCam->gameObject()->SetPosition(kPanStart);
    move = true;
    StartSequence("OpeningSequence", OpeningSequence());
}

void OpeningCameraControl::FixedUpdate() {
    if (!move || camTarget == nullptr) {
        return;
    }
    GameObject* camera = mainCam->gameObject();
    // Each physics step covers speed * fixedDeltaTime, for example 0.8 * 0.02 = 0.016 units.
    // MoveTowards stops exactly on the target instead of passing it.
    camera->SetPosition(
        MoveTowards(camera->position(), camTarget->position(), speed * time().fixedDeltaTime));
}

Task OpeningCameraControl::OpeningSequence() {
    // The exact comparison works because the last step lands on the target itself; z has to match
    // as well.
    co_await WaitUntil([this] { return mainCam->gameObject()->position() == camTarget->position(); });
    // Cleared before the camera is put in the room, or FixedUpdate() would pull it back towards
    // the pan's end.
    move = false;
    smartS->MasterFadeOut();
    co_await WaitSeconds(2.0f);

    mainCam->gameObject()->SetPosition(kRoomCamera);
    mainCam->SetBackgroundColor(kRoomBackground);
    smartS->MasterActivateObject(kRoom);
    smartS->MasterFadeIn();
    // Counted in real time, unlike the game-time wait above.
    co_await WaitRealSeconds(3.0f);

    saveS->SaveCheckPoint(CheckPoints::HSPOpeningDone);
    smartS->MasterEventCallBack(kRoomAppears);
    // Comes last because it switches this object off, so the checkpoint and the event must be done
    // before it.
    OpeningSceneIsDone();
}

void OpeningCameraControl::OpeningSceneIsDone() {
    mainCam->SetBackgroundColor(kRoomBackground);
    // The follow takes its offset from the player when it is first enabled; enabled during the
    // pan it would keep the camera as far from Kyle as the pan had it and slide off the room.
    if (auto* follow = mainCam->gameObject()->GetComponent<Cam_Follow>()) {
        follow->SetEnabled(true);
    }
    gameObject()->SetActive(false);
}

TW_REGISTER_COMPONENT(OpeningCameraControl) {
    t.Records({CheckPoints::HSPOpeningDone});
    t.Field("camTarget", &OpeningCameraControl::camTarget);
    t.Field("speed", &OpeningCameraControl::speed);
    t.Op("StartCameraMove", &OpeningCameraControl::StartCameraMove);
    t.Restore("OpeningSceneIsDone", &OpeningCameraControl::OpeningSceneIsDone);
}

}  // namespace tw
