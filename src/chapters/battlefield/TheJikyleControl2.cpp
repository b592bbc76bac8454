/*
 * Runs the closing scene as overlapping timed sequences over two figures. GoSaveDelana brings
 * Jikyle in, starts LexPart and keeps counting beside it; LexPart in turn hands over to
 * JikyleFinalAct. They share the two speeds that FixedUpdate applies, and runningToLex_ tells the
 * older sequence that the newer one now owns Jikyle's speed. Dialogues last as long as the player
 * takes, so steps that must follow one wait for it to close instead of counting seconds.
 */
#include "chapters/battlefield/TheJikyleControl2.h"

#include "actions/SmartUtilities.h"
#include "camera/Cam_Follow.h"
#include "chapters/battlefield/FigureMotion.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "core/TimeManager.h"
#include "engine/anim/Animator.h"
#include "player/PlayerControl.h"

namespace tw {

namespace {

// kJikyleGroup indexes the fade groups and the others the object list, so the two zeros are
// unrelated.
constexpr int kJikyleFigure = 0;
constexpr int kLexFigure = 1;
constexpr int kLastSilence = 2;
constexpr int kDaylight = 3;
constexpr int kGunfire = 4;
constexpr int kLastShell = 5;
constexpr int kJikyleGroup = 0;

bool DialogueOpen() {
    return GameManager::instance->dialogueActive;
}

}  // namespace

void TheJikyleControl2::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    if (GameObject* camera = FindWithTag("MainCamera")) {
        camFollowS = camera->GetComponent<Cam_Follow>();
    }
    if (GameObject* player = FindWithTag("Player")) {
        playerS = player->GetComponent<PlayerControl>();
    }
    anim3 = jikyle3 != nullptr ? jikyle3->GetComponent<Animator>() : nullptr;
    animLex3 = lex3 != nullptr ? lex3->GetComponent<Animator>() : nullptr;
}

void TheJikyleControl2::FixedUpdate() {
    float step = time().fixedDeltaTime;
    MoveAlongX(jikyle3, jikyle3Speed * step);
    MoveAlongX(lex3, lex3Speed * step);
}

void TheJikyleControl2::SaveDelana() {
    smartS->MasterActivateObject(kJikyleFigure);
    StartSequence("GoSaveDelana", GoSaveDelana(false));
}

// The full run covers 7 s at -1 and 2.7 s at -0.4, about 8.08 units to the left, followed by 5 s
// of kneeling. With fromLexPart true all this is skipped, and the checkpoint comes 6 s after the
// call instead of 20.7 s.
Task TheJikyleControl2::GoSaveDelana(bool fromLexPart) {
    if (!fromLexPart) {
        jikyle3Speed = kRunSpeed;
        anim3->SetBool("runToDelana", true);
        co_await WaitSeconds(kRunSeconds);
        anim3->SetBool("runToDelana", false);
        jikyle3Speed = kSlowingSpeed;
        co_await WaitSeconds(kSlowingSeconds);
        // He has reached them: a kneeling man does not slide on.
        jikyle3Speed = 0.0f;
        smartS->MasterEventCallBack(0);
        co_await WaitSeconds(kKneelSeconds);
    }
    StartLexPart();
    co_await WaitSeconds(kLexPartSeconds);
    // LexPart runs at the player's pace. If its dialogue closes after 2 s, Jikyle sets off at 3 s
    // and is still running at this 6 s mark, so his speed must be left alone. If the dialogue is
    // still open, he has not set off and 0 is right.
    if (!runningToLex_) {
        jikyle3Speed = 0.0f;
    }
    smartS->MasterEventCallBack(1);
    saveS->SaveCheckPoint(CheckPoints::BFD02BothDead);
}

void TheJikyleControl2::StartLexPart() {
    StartSequence("LexPart", LexPart());
}

Task TheJikyleControl2::LexPart() {
    smartS->MasterInitiateDialogue(kTogetherDialogue);
    co_await WaitWhile(DialogueOpen);
    smartS->MasterFadeOutLerp(kJikyleGroup, kTurnSeconds);
    co_await WaitSeconds(kTurnSeconds);
    // He is turned between the fade out and the fade in, so the flip itself is not seen.
    Mirror(jikyle3);
    smartS->MasterFadeInLerp(kJikyleGroup, kTurnSeconds);
    smartS->MasterActivateObject(kLexFigure);
    animLex3->SetBool("run", true);
    lex3Speed = kLexSpeed;
    anim3->SetBool("lexStay", true);
    // Jikyle moves at 1 and Lex at -1, so the gap between them closes by 2 units a second.
    jikyle3Speed = kToLexSpeed;
    runningToLex_ = true;
    smartS->MasterInitiateDialogue(kLexRunsDialogue);
    smartS->MasterActivateObject(kLastShell);
    smartS->MasterEventCallBack(5);
    co_await WaitSeconds(kShellSeconds);
    smartS->MasterStartSlowMotion();
    // The final act follows from here, whatever time the dialogues took, so that it is always the
    // one to end this slow motion.
    co_await WaitSeconds(TimeManager::kSlowMotionDelay + kLastShellHeldSeconds);
    StartJikyleFinaAct();
}

void TheJikyleControl2::StartJikyleFinaAct() {
    lex3Speed = 0.0f;
    StartSequence("JikyleFinalAct", JikyleFinalAct());
}

// Lex was stopped just before this starts, while Jikyle runs on for another second to reach him.
// After his words, the scene needs 2 + 2 + 10 + 7 = 21 s before the field opens.
Task TheJikyleControl2::JikyleFinalAct() {
    smartS->MasterEndSlowMotion();
    co_await WaitSeconds(kStopSeconds);
    jikyle3Speed = 0.0f;
    anim3->SetBool("lexStay", false);
    // Lex's cry may still be on the panel; Jikyle's words follow it instead of cutting it short.
    co_await WaitWhile(DialogueOpen);
    smartS->MasterInitiateDialogue(kHoldingLexDialogue);
    co_await WaitSeconds(kHoldSeconds);
    // Together with the wait above, this holds the pose for at least 2.5 s, and longer if the
    // dialogue is still open.
    co_await WaitWhile(DialogueOpen);
    co_await WaitSeconds(kSilenceSeconds);
    smartS->MasterActivateObject(kLastSilence);
    smartS->MasterActivateObject(kDaylight);
    smartS->MasterEventCallBack(3);
    co_await WaitSeconds(kAircraftSeconds);
    smartS->MasterEventCallBack(7);
    co_await WaitSeconds(kFlyOverSeconds);
    smartS->MasterDeactivateObject(kGunfire);
    co_await WaitSeconds(kOpenFieldSeconds);
    OpenLeftPart();
    smartS->MasterEventCallBack(8);
}

// Used by both the played ending and the restored one, so the limits agree. The player may go 5
// units further left than the camera.
void TheJikyleControl2::OpenLeftPart() {
    if (camFollowS != nullptr) {
        camFollowS->minPos.x = kOpenCameraMinX;
    }
    if (playerS != nullptr) {
        playerS->minPos.x = kOpenPlayerMinX;
    }
}

void TheJikyleControl2::GournamiHitHelper() {
    smartS->MasterActivateObject(kJikyleFigure);
    jikyle3->SetPosition({kBesideThemX, jikyle3->position().y, 0.0f});
    anim3->Play("Soldier_TreatingSoldier", 0, 1.0f);
    // The run's own beats that a resumed act would otherwise miss: his arrival by them, then Lex's
    // part with the run's end and BFD02BothDead.
    smartS->MasterEventCallBack(0);
    StartSequence("GoSaveDelana", GoSaveDelana(true));
}

// Rebuilds the end state without running a sequence. The single Mirror stands in for the turn made
// in LexPart, and event 8 comes last, after the limits are widened, as in the played ending.
void TheJikyleControl2::Helper_ItsAllOver() {
    smartS->MasterEventCallBack(4);
    Mirror(jikyle3);
    Vec3 p = jikyle3->position();
    jikyle3->SetPosition({kWithLexX, p.y, p.z});
    smartS->MasterActivateObject(kJikyleFigure);
    anim3->Play("Soldier_CuddleLex", 0, 1.0f);
    if (deadLex != nullptr) {
        deadLex->SetActive(true);
    }
    OpenLeftPart();
    smartS->MasterDeactivateObject(kGunfire);
    smartS->MasterEventCallBack(8);
}

TW_REGISTER_COMPONENT(TheJikyleControl2) {
    t.Records({CheckPoints::BFD02BothDead});
    t.Field("jikyle3", &TheJikyleControl2::jikyle3);
    t.Field("lex3", &TheJikyleControl2::lex3);
    t.Field("deadLex", &TheJikyleControl2::deadLex);
    t.Op("SaveDelana", &TheJikyleControl2::SaveDelana);
    t.Op("StartLexPart", &TheJikyleControl2::StartLexPart);
    t.Op("StartJikyleFinaAct", &TheJikyleControl2::StartJikyleFinaAct);
    t.Restore("GournamiHitHelper", &TheJikyleControl2::GournamiHitHelper);
    t.Restore("Helper_ItsAllOver", &TheJikyleControl2::Helper_ItsAllOver);
}

}  // namespace tw
