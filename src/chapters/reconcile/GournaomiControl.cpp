/*
 * Carries the sergeant through his story as a chain of timed sequences, at first driven by taps on
 * him. GiveCigar picks the next step from the item flags, `lastPart` and the checkpoints; the
 * conversations switch his tap area off and raise the cut-scene action lists around their waits.
 * From StartLastPart on no tap is needed: LastPart hands over to LastPart2 and that to FinalScene,
 * with a checkpoint saved at each hand-over. The restore methods rebuild flags, fades and smoke
 * for a stage and then join the same chain.
 */
#include "chapters/reconcile/GournaomiControl.h"

#include <cmath>

#include "actions/SmartUtilities.h"
#include "audio/SystemSoundControl.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "player/PlayerControl.h"

namespace tw {

namespace {
constexpr const char* kWalk = "walk";
constexpr const char* kAppear = "appear";
constexpr const char* kCigar = "Sgt's cigar";
constexpr const char* kMatches = "Dried Matches";

constexpr int kCigarUse = 0;
constexpr int kMatchesUse = 1;

constexpr int kSideGroup = 0;
constexpr int kFrontGroup = 1;
constexpr int kCigarGroup = 2;
constexpr int kWarMarksGroup1 = 3;
constexpr int kWarMarksGroup2 = 4;
constexpr int kFlowersGroup = 5;

constexpr int kSideSmoke = 0;
constexpr int kFrontSmoke = 1;
// The loops that clear the field run from kFrontSmoke to this number, 1 to 9, so they stop the
// front smoke too but leave the side smoke alone.
constexpr int kLastFieldEffect = 9;

constexpr int kWarObject = 0;
constexpr int kPeaceObject = 1;

constexpr int kStoryOver = 0;
constexpr int kCutSceneBegins = 1;
constexpr int kCutSceneEnds = 2;

bool DialogueOpen() {
    return GameManager::instance->dialogueActive;
}
}  // namespace

void GournaomiControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    anim = GetComponent<Animator>();
    tapAreaS = GetComponent<Collider2D>();
    soulAnim = naolamiSoul != nullptr ? naolamiSoul->GetComponent<Animator>() : nullptr;
    // Both the sounds and Kyle may be missing: PlayItemUseSound then does nothing and TalkingPlace
    // returns at once.
    GameObject* audio = FindWithTag("AudioPlayer");
    systemSoundS = audio != nullptr ? audio->GetComponent<SystemSoundControl>() : nullptr;
    GameObject* player = FindWithTag("Player");
    playerS = player != nullptr ? player->GetComponent<PlayerControl>() : nullptr;
}

void GournaomiControl::PlayItemUseSound() {
    if (systemSoundS != nullptr) {
        systemSoundS->PlayItemUseSound();
    }
}

// The order of the tests is the order of the story, read backwards. With both items given, a tap
// opens the cigar conversation while RCNLoveCigarDone is not held, then "are you there" while
// RCNAreYouThereDone is not held, and after that the last part. This class reads those two
// checkpoints but does not save them.
void GournaomiControl::GiveCigar() {
    GameManager& gm = *GameManager::instance;
    if (lastPart) {
        PlayItemUseSound();
        StartLastPart();
        return;
    }
    if (cigarIsGiven && matchIsGiven) {
        if (!gm.HasCheckPoint(CheckPoints::RCNLoveCigarDone)) {
            PlayItemUseSound();
            // MyCigarDialogue does not halt him itself, so he is stopped here; the next branch
            // needs no such call because ActivateFront stops him.
            Stop();
            StartSequence("MyCigarDialogue", MyCigarDialogue());
        } else if (!gm.HasCheckPoint(CheckPoints::RCNAreYouThereDone)) {
            PlayItemUseSound();
            StartSequence("DelanaJikyleAreYouThereDialogue", DelanaJikyleAreYouThereDialogue());
        } else {
            PlayItemUseSound();
            StartLastPart();
        }
        return;
    }
    if (cigarIsGiven) {
        // With the cigar in hand only the matches are accepted. Anything else brings the
        // wrong-item dialogue and he keeps pacing.
        if (gm.selectedItemName != kMatches) {
            PlayItemUseSound();
            smartS->MasterInitiateDialogue(kWrongItemDialogue);
            return;
        }
        smartS->MasterUseItem(kMatchesUse);
        Stop();
        SideSmokeActive();
        // Saved before the conversation, so if play ends during it, CigarIsCompleteSegment can
        // open it again.
        saveS->SaveCheckPoint(CheckPoints::RCNCigarComplete);
        StartSequence("MyCigarDialogue", MyCigarDialogue());
        matchIsGiven = true;
        return;
    }
    if (gm.selectedItemName != kCigar) {
        PlayItemUseSound();
        smartS->MasterInitiateDialogue(kWrongItemDialogue);
        return;
    }
    smartS->MasterUseItem(kCigarUse);
    smartS->MasterFadeInLerp(kCigarGroup, 0.5f);
    cigarIsGiven = true;
}

void GournaomiControl::MoveLeft() {
    Face(true);
    anim->SetBool(kWalk, true);
    smartS->MasterMoveRigidBody(-kWalkSpeed, 0.0f);
    // Remembered so that JustMove can take up the same direction after a stop; Stop itself leaves
    // it unchanged.
    movingLeft = true;
}

void GournaomiControl::MoveRight() {
    Face(false);
    anim->SetBool(kWalk, true);
    smartS->MasterMoveRigidBody(kWalkSpeed, 0.0f);
    movingLeft = false;
}

void GournaomiControl::Stop() {
    anim->SetBool(kWalk, false);
    smartS->MasterStopRigidBody();
}

void GournaomiControl::JustMove() {
    if (movingLeft) {
        MoveLeft();
    } else {
        MoveRight();
    }
}

void GournaomiControl::Face(bool left) {
    // Figures are drawn facing right; a negative x scale turns them about.
    Vec2& scale = gameObject()->transform().localScale;
    // Taking the absolute value first makes repeated calls harmless: a scale of 0.8 or -0.8
    // becomes -0.8 for left and 0.8 for right, and the size is kept.
    scale.x = left ? -std::fabs(scale.x) : std::fabs(scale.x);
}

void GournaomiControl::Touch(GameObject* other) {
    // He walks away from the boundary he touched, so touching it again (placed inside it, or
    // stopped there) never sets him walking backwards.
    if (other->tag() == "LeftBoundary") {
        MoveRight();
    } else if (other->tag() == "RightBoundary") {
        MoveLeft();
    }
}

// Triggers and solid contacts are handled alike, so a boundary may be either kind of collider.
void GournaomiControl::OnTriggerEnter2D(GameObject* other) {
    Touch(other);
}

void GournaomiControl::OnCollisionEnter2D(GameObject* other) {
    Touch(other);
}

void GournaomiControl::ActivateFront() {
    Stop();
    smartS->MasterFadeOutLerp(kSideGroup, 2.0f);
    smartS->MasterFadeInLerp(kFrontGroup, 4.0f);
}

void GournaomiControl::ActivateSide() {
    Vec3 p = gameObject()->position();
    // Only x comes from the front view; his own y and z stay. This has to come before JustMove, so
    // that he sets off from where the front view stands.
    p.x = gournamiFront->position().x;
    gameObject()->SetPosition(p);
    JustMove();
    smartS->MasterFadeInLerp(kSideGroup, 4.0f);
    smartS->MasterFadeOutLerp(kFrontGroup, 2.0f);
}

// Each smoke method that starts one smoke stops the other, so the two views do not smoke together.
void GournaomiControl::SideSmokeActive() {
    smartS->MasterInitiateParticles(kSideSmoke);
    smartS->MasterStopParticles(kFrontSmoke);
}

void GournaomiControl::FrontSmokeActive() {
    smartS->MasterStopParticles(kSideSmoke);
    smartS->MasterInitiateParticles(kFrontSmoke);
}

void GournaomiControl::FrontSmokeInactive() {
    smartS->MasterStopParticles(kFrontSmoke);
}

// Kyle's controls are hidden by then. The step back has a time limit: his walking limits may stop
// him short of the place, and the conversation must open all the same.
Task GournaomiControl::TalkingPlace(bool sideView) {
    if (playerS == nullptr) {
        co_return;
    }
    GameObject* kyle = playerS->gameObject();
    // Read once, so he must already be standing still; each sequence that waits on this method has
    // him stopped beforehand.
    const float x = gameObject()->position().x;
    float side = kyle->position().x >= x ? 1.0f : -1.0f;
    if (std::fabs(kyle->position().x - x) < kTalkDistance) {
        // With the sergeant at x = 1 and Kyle at 2, Kyle is too near and his place would be 3.2.
        // If his walking limit were 3, the side flips and the place becomes -1.2, past the
        // sergeant. The second place is not tested against the limits.
        const float room = side * kTalkDistance + x;
        if (playerS->playerClamp && (room < playerS->minPos.x || room > playerS->maxPos.x)) {
            side = -side;
        }
        const float place = side * kTalkDistance + x;
        if (side > 0.0f) {
            playerS->WalkRight();
        } else {
            playerS->WalkLeft();
        }
        const float until = time().time + kStepBackSeconds;
        // Ends on reaching or passing the place, so Kyle may go beyond it by part of a frame's
        // step.
        while (time().time < until &&
               (side > 0.0f ? kyle->position().x < place : kyle->position().x > place)) {
            co_await NextFrame{};
        }
        // Reached whether he arrived or ran out of time, so he does not go on walking into the
        // conversation.
        playerS->Idle();
    }
    playerS->FaceTowards(x);
    // Only the side view has a left and a right. `movingLeft` is not changed, so JustMove later
    // turns him back to the way he was pacing.
    if (sideView) {
        Face(side < 0.0f);
    }
}

Task GournaomiControl::MyCigarDialogue() {
    tapAreaS->SetTapArea(false);
    smartS->MasterEventCallBack(kCutSceneBegins);
    co_await TalkingPlace(true);
    co_await WaitSeconds(1.0f);
    smartS->MasterInitiateDialogue(kCigarDialogue);
    co_await WaitWhile(DialogueOpen);
    tapAreaS->SetTapArea(true);
    smartS->MasterEventCallBack(kCutSceneEnds);
    JustMove();
}

Task GournaomiControl::DelanaJikyleAreYouThereDialogue() {
    tapAreaS->SetTapArea(false);
    smartS->MasterEventCallBack(kCutSceneBegins);
    ActivateFront();
    FrontSmokeActive();
    co_await TalkingPlace(false);
    // The side view's 2 s fade is over before the dialogue opens; the front view's 4 s fade may
    // still have up to a second to run.
    co_await WaitSeconds(3.0f);
    smartS->MasterInitiateDialogue(kAreYouThereDialogue);
    co_await WaitWhile(DialogueOpen);
    ActivateSide();
    SideSmokeActive();
    // From now on a tap goes straight to the last part. No restore sets this flag; after a load,
    // GiveCigar comes to the same result through the checkpoints.
    lastPart = true;
    tapAreaS->SetTapArea(true);
    smartS->MasterEventCallBack(kCutSceneEnds);
}

void GournaomiControl::StartLastPart() {
    saveS->SaveCheckPoint(CheckPoints::RCNLastPartStarted);
    // Stays off from here on: no later step switches the tap area back on, although the controls
    // return once the memory appears.
    tapAreaS->SetTapArea(false);
    smartS->MasterEventCallBack(kCutSceneBegins);
    StartSequence("LastPart", LastPart());
}

Task GournaomiControl::LastPart() {
    ActivateFront();
    FrontSmokeActive();
    co_await TalkingPlace(false);
    co_await WaitSeconds(1.0f);
    smartS->MasterInitiateDialogue(kLastPartDialogue);
    co_await WaitWhile(DialogueOpen);
    saveS->SaveCheckPoint(CheckPoints::RCNLastPartStarted2);
    co_await WaitSeconds(3.0f);
    // A sequence of its own, so that ResumeLastPart2 can start it without the conversation above.
    StartSequence("LastPart2", LastPart2());
}

Task GournaomiControl::LastPart2() {
    smartS->MasterFadeInLerp(kFlowersGroup, 5.0f);
    smartS->MasterDeactivateObject(kWarObject);
    smartS->MasterActivateObject(kPeaceObject);
    for (int effect = kFrontSmoke; effect <= kLastFieldEffect; ++effect) {
        smartS->MasterStopParticles(effect);
    }
    co_await WaitSeconds(2.0f);
    smartS->MasterFadeOutLerp(kWarMarksGroup2, 5.0f);
    smartS->MasterFadeOutLerp(kWarMarksGroup1, 5.0f);
    co_await WaitSeconds(3.0f);
    smartS->MasterInitiateDialogue(kFieldDialogue);
    co_await WaitWhile(DialogueOpen);
    // This fade takes 10 s and the soul's dialogue opens after 5 s, so his figure can still be
    // fading as it begins.
    smartS->MasterFadeOutLerp(kFrontGroup, 10.0f);
    soulAnim->SetBool(kAppear, true);
    co_await WaitSeconds(5.0f);
    smartS->MasterInitiateDialogue(kSoulDialogue);
    co_await WaitWhile(DialogueOpen);
    // The memory is out before the controls come back, so Kyle can pick it up while FinalScene is
    // still running.
    memory->SetActive(true);
    saveS->SaveCheckPoint(CheckPoints::RCNMemoryAppear);
    smartS->MasterEventCallBack(kCutSceneEnds);
    StartSequence("FinalScene", FinalScene());
}

Task GournaomiControl::FinalScene() {
    co_await WaitSeconds(1.0f);
    soulAnim->SetBool(kAppear, false);
    co_await WaitSeconds(7.0f);
    naolamiSoul->SetActive(false);
    smartS->MasterInitiateDialogue(kFarewellDialogue);
    co_await WaitWhile(DialogueOpen);
    // Tests the checkpoint and not the moment of picking up, so it passes at once if the memory
    // was taken during the farewell or before a load.
    co_await WaitUntil([] { return GameManager::instance->HasCheckPoint(CheckPoints::RCNMemoryPickedup); });
    co_await WaitSeconds(1.0f);
    smartS->MasterEventCallBack(kStoryOver);
}

// Fades of zero length hide the front view and the cigar at once, leaving the side view to start
// pacing.
void GournaomiControl::StartSegment() {
    smartS->MasterFadeOutLerp(kFrontGroup, 0.0f);
    smartS->MasterFadeOutLerp(kCigarGroup, 0.0f);
    MoveLeft();
}

// Unlike StartSegment, leaves the cigar's group showing. With the flag set, the next tap asks for
// the matches.
void GournaomiControl::CigarIsGivenSegment() {
    smartS->MasterFadeOutLerp(kFrontGroup, 0.0f);
    MoveLeft();
    cigarIsGiven = true;
}

void GournaomiControl::CigarIsCompleteSegment() {
    const bool talkAgain = !GameManager::instance->HasCheckPoint(CheckPoints::RCNLoveCigarDone);
    Vec3 p = gameObject()->localPosition();
    // The cigar conversation still to be finished puts him at 1.5 in view; otherwise he starts at
    // 5.0 and walks left.
    p.x = talkAgain ? kCigarTalkAgainX : kCigarCompleteX;
    gameObject()->SetLocalPosition(p);
    cigarIsGiven = true;
    matchIsGiven = true;
    smartS->MasterFadeOutLerp(kFrontGroup, 0.0f);
    SideSmokeActive();
    if (!talkAgain) {
        MoveLeft();
        return;
    }
    // The light was given and the conversation it opens was not finished: it opens again, as it
    // did then (its hint is a cut-scene's, so nothing would point a player at him). He walks on
    // towards Kyle afterwards, staying in view.
    movingLeft = true;
    Stop();
    StartSequence("MyCigarDialogue", MyCigarDialogue());
}

void GournaomiControl::LastSegment() {
    tapAreaS->SetTapArea(false);
    StartLastPart();
}

void GournaomiControl::LastSegment2() {
    tapAreaS->SetTapArea(false);
    // Raised again because a load begins without it, and LastPart2 will end the cut-scene when the
    // memory appears.
    smartS->MasterEventCallBack(kCutSceneBegins);
    Stop();
    FrontSmokeActive();
    StartSequence("ResumeLastPart2", ResumeLastPart2());
}

Task GournaomiControl::ResumeLastPart2() {
    // The front view stands there at once. The field's fades wait until these have run: a fade
    // asked for while another runs would restart it and bring the side view back for a moment.
    smartS->MasterFadeOutLerp(kSideGroup, 0.0f);
    smartS->MasterFadeInLerp(kFrontGroup, 0.0f);
    co_await WaitSeconds(kRestoreFadeSeconds);
    StartSequence("LastPart2", LastPart2());
}

// The state LastPart2 reaches by its long fades, set at once. The soul is shown because FinalScene
// begins by making it disappear, and the memory is left to the caller.
void GournaomiControl::EndLayout() {
    smartS->MasterDeactivateObject(kWarObject);
    smartS->MasterActivateObject(kPeaceObject);
    for (int effect = kFrontSmoke; effect <= kLastFieldEffect; ++effect) {
        smartS->MasterStopParticles(effect);
    }
    smartS->MasterFadeInLerp(kFlowersGroup, 0.0f);
    // The front view goes with the side view: in the end layout only his soul stands there.
    for (int group : {kWarMarksGroup2, kWarMarksGroup1, kSideGroup, kFrontGroup}) {
        smartS->MasterFadeOutLerp(group, 0.0f);
    }
    soulAnim->SetBool(kAppear, true);
    tapAreaS->SetTapArea(false);
}

void GournaomiControl::MemoryAppearPart() {
    EndLayout();
    memory->SetActive(true);
    StartSequence("FinalScene", FinalScene());
}

// The memory has been taken, so it is not switched on; the farewell plays again and FinalScene
// then finds the checkpoint held.
void GournaomiControl::MemoryPickedupPart() {
    EndLayout();
    StartSequence("FinalScene", FinalScene());
}

TW_REGISTER_COMPONENT(GournaomiControl) {
    // These are the four checkpoints this class saves; a new SaveCheckPoint call here belongs in
    // the list as well.
    t.Records({CheckPoints::RCNCigarComplete, CheckPoints::RCNLastPartStarted,
               CheckPoints::RCNLastPartStarted2, CheckPoints::RCNMemoryAppear});
    t.Field("gournamiFront", &GournaomiControl::gournamiFront).Required();
    t.Field("naolamiSoul", &GournaomiControl::naolamiSoul).Required();
    t.Field("memory", &GournaomiControl::memory).Required();
    t.Field("movingLeft", &GournaomiControl::movingLeft);
    t.Field("cigarIsGiven", &GournaomiControl::cigarIsGiven);
    t.Field("matchIsGiven", &GournaomiControl::matchIsGiven);
    t.Field("lastPart", &GournaomiControl::lastPart);
    t.Op("GiveCigar", &GournaomiControl::GiveCigar);
    t.Op("MoveLeft", &GournaomiControl::MoveLeft);
    t.Op("MoveRight", &GournaomiControl::MoveRight);
    t.Op("Stop", &GournaomiControl::Stop);
    t.Op("JustMove", &GournaomiControl::JustMove);
    t.Op("ActivateFront", &GournaomiControl::ActivateFront);
    t.Op("ActivateSide", &GournaomiControl::ActivateSide);
    t.Op("SideSmokeActive", &GournaomiControl::SideSmokeActive);
    t.Op("FrontSmokeActive", &GournaomiControl::FrontSmokeActive);
    t.Op("FrontSmokeInactive", &GournaomiControl::FrontSmokeInactive);
    t.Restore("StartSegment", &GournaomiControl::StartSegment);
    t.Restore("CigarIsGivenSegment", &GournaomiControl::CigarIsGivenSegment);
    t.Restore("CigarIsCompleteSegment", &GournaomiControl::CigarIsCompleteSegment);
    t.Restore("LastSegment", &GournaomiControl::LastSegment);
    t.Restore("LastSegment2", &GournaomiControl::LastSegment2);
    t.Restore("MemoryAppearPart", &GournaomiControl::MemoryAppearPart);
    t.Restore("MemoryPickedupPart", &GournaomiControl::MemoryPickedupPart);
}

}  // namespace tw
