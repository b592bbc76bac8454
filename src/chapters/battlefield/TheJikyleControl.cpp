/*
 * Plays two pairs of figures through a long scripted scene. Taps and events start timed sequences,
 * which set animator flags and three shared speeds; FixedUpdate turns those speeds into movement,
 * so a figure walks until a sequence sets its speed back to 0. HelpMapSoldier starts SecondMortar,
 * which starts Jikyle2GetsHit, with checkpoints recorded on the way. Some restore methods enter
 * this chain at a later link, after placing the second pair where that link expects them.
 */
#include "chapters/battlefield/TheJikyleControl.h"

#include "actions/SmartUtilities.h"
#include "audio/SystemSoundControl.h"
#include "chapters/battlefield/FigureMotion.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "ui/SmartReply.h"

namespace tw {

namespace {

// The first seven are positions in one object list, so their order must match it. kRescueDialogue
// counts in the dialogue list, which is why 1 occurs twice.
constexpr int kJikyleFigure = 0;
constexpr int kLexFigure = 1;
constexpr int kJikyle2Figure = 2;
constexpr int kLex2Figure = 3;
constexpr int kKillerBullet = 4;
constexpr int kTankFire = 5;
constexpr int kMortarShell = 6;
constexpr int kRescueDialogue = 1;

bool Recorded(CheckPoints checkpoint) {
    return GameManager::instance->HasCheckPoint(checkpoint);
}

}  // namespace

// The animators are taken from the figures here and later used without a check, so all four
// figures must be set beforehand. The reply and the sound are optional: their uses test for null.
void TheJikyleControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    tapAreaS = GetComponent<Collider2D>();
    replyS = GetComponent<SmartReply>();
    GameObject* audio = FindWithTag("AudioPlayer");
    systemSoundS = audio != nullptr ? audio->GetComponent<SystemSoundControl>() : nullptr;
    anim = jikyle != nullptr ? jikyle->GetComponent<Animator>() : nullptr;
    animLex = lex != nullptr ? lex->GetComponent<Animator>() : nullptr;
    anim2 = jikyle2 != nullptr ? jikyle2->GetComponent<Animator>() : nullptr;
    animLex2 = lex2 != nullptr ? lex2->GetComponent<Animator>() : nullptr;
}

void TheJikyleControl::FixedUpdate() {
    float step = time().fixedDeltaTime;
    MoveAlongX(gameObject(), moveSpeed * step);
    MoveAlongX(lex, moveSpeed * step);
    MoveAlongX(jikyle2, moveSpeed2 * step);
    MoveAlongX(lex2, moveSpeed2Lex * step);
}

void TheJikyleControl::TimeToMove() {
    anim->SetBool("walk", true);
    animLex->SetBool("walk", true);
}

void TheJikyleControl::MineHasExploded() {
    anim->SetBool("walk", false);
    animLex->SetBool("walk", false);
}

void TheJikyleControl::GoSaveMapSoldier() {
    if (firstClicked) {
        return;
    }
    // A refused tap leaves firstClicked false, so he can be tapped again once the ditch is
    // recorded.
    if (!Recorded(CheckPoints::BFDDitchCreated)) {
        if (replyS != nullptr) {
            replyS->Reply();
        }
        return;
    }
    if (systemSoundS != nullptr) {
        systemSoundS->PlayItemUseSound();
    }
    // Recorded at the tap, whereas BFDJikyle01Done waits for the end of the walk; between the two,
    // Jikyle01IsClicked can replay the departure from its dialogue.
    saveS->SaveCheckPoint(CheckPoints::BFDJikyle01Clicked);
    firstClicked = true;
    GoSave();
}

void TheJikyleControl::GoSave() {
    // Once sent he is on his way, and his reply ("cover first") would now be wrong.
    tapAreaS->SetTapArea(false);
    smartS->MasterInitiateDialogue(kRescueDialogue);
    StartSequence("GoRescue", GoRescue());
}

// Once the dialogue has closed, the turn takes 0.05 s and the walk 2 + 5 = 7 s at 2 units a
// second, about 14 units. Event 0 fires as the walk starts and event 1 two seconds into it.
Task TheJikyleControl::GoRescue() {
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    Mirror(gameObject());
    Mirror(lex);
    anim->SetBool("walkCarry", true);
    animLex->SetBool("walkAfterExplosion", true);
    co_await WaitSeconds(kTurnSeconds);
    moveSpeed = kFirstWalkSpeed;
    smartS->MasterEventCallBack(0);
    co_await WaitSeconds(kEventOneSeconds);
    smartS->MasterEventCallBack(1);
    co_await WaitSeconds(kFirstWalkRestSeconds);
    // Hiding the rigs does not end the movement: FixedUpdate would go on shifting this object and
    // Lex if the speed were left at 2.
    moveSpeed = 0.0f;
    smartS->MasterDeactivateObject(kJikyleFigure);
    smartS->MasterDeactivateObject(kLexFigure);
    tapAreaS->SetTapArea(false);
    saveS->SaveCheckPoint(CheckPoints::BFDJikyle01Done);
}

void TheJikyleControl::JikyleHasBeenCalledByMapSol() {
    tapAreaS->SetTapArea(false);
    smartS->MasterDeactivateObject(kJikyleFigure);
    smartS->MasterDeactivateObject(kLexFigure);
    GoHelpMapSoldier();
}

void TheJikyleControl::GoHelpMapSoldier() {
    smartS->MasterActivateObject(kJikyle2Figure);
    smartS->MasterActivateObject(kLex2Figure);
    StartSequence("HelpMapSoldier", HelpMapSoldier());
}

// They walk for 11 s at -1.2, about 13.2 units, then halt. The shell comes 2 s after the halt and
// the fire 1 s later, so the checkpoint falls 14 s after the start.
Task TheJikyleControl::HelpMapSoldier() {
    anim2->SetBool("walkCarry", true);
    animLex2->SetBool("walk", true);
    moveSpeed2 = kRescueSpeed;
    moveSpeed2Lex = kRescueSpeed;
    co_await WaitSeconds(kRescueWalkSeconds);
    anim2->SetBool("walkCarry", false);
    animLex2->SetBool("treat", true);
    moveSpeed2 = 0.0f;
    moveSpeed2Lex = 0.0f;
    co_await WaitSeconds(kMortarSeconds);
    smartS->MasterActivateObject(kMortarShell);
    smartS->MasterEventCallBack(2);
    co_await WaitSeconds(kFireSeconds);
    smartS->MasterActivateObject(kTankFire);
    // UseCanteenWater ignores taps until this is recorded, and SecondMortar waits for the fire to
    // be put out, so the scene cannot go on without it.
    saveS->SaveCheckPoint(CheckPoints::BFDSecondTankDestroyed);
    SecondMortarPart();
}

void TheJikyleControl::SecondMortarPart() {
    StartSequence("SecondMortar", SecondMortar());
}

// The first wait has no time limit; the pair stay until the fire is out. After 2 s more they walk
// for 9 s at 0.5, about 4.5 units, and the bullet appears 2 s after they halt.
Task TheJikyleControl::SecondMortar() {
    co_await WaitUntil([] { return Recorded(CheckPoints::BFDTankFireExtinguished); });
    co_await WaitSeconds(kCarryDelaySeconds);
    anim2->SetBool("carrySoldier", true);
    animLex2->SetBool("walkBack", true);
    moveSpeed2 = kCarrySpeed;
    moveSpeed2Lex = kCarrySpeed;
    smartS->MasterEventCallBack(4);
    co_await WaitSeconds(kCarrySeconds);
    anim2->SetBool("carrySoldier", false);
    animLex2->SetBool("walkBack", false);
    moveSpeed2 = 0.0f;
    moveSpeed2Lex = 0.0f;
    smartS->MasterEventCallBack(5);
    co_await WaitSeconds(kBulletSeconds);
    smartS->MasterActivateObject(kKillerBullet);
    smartS->MasterEventCallBack(3);
    Jikyle2GetsHitPart();
}

void TheJikyleControl::Jikyle2GetsHitPart() {
    StartSequence("Jikyle2GetsHit", Jikyle2GetsHit());
}

// Lex moves from the hit onwards, 0.5 + 0.5 + 1.5 + 9 = 11.5 s at 0.3, about 3.45 units. Jikyle
// moves only in the last 9 s, about 2.7 units. Both slow-motion calls test the same flag, so a
// restored scene neither starts nor ends one.
Task TheJikyleControl::Jikyle2GetsHit() {
    if (!jikyle2IsHit) {
        smartS->MasterStartSlowMotion();
    }
    co_await WaitUntil([] { return Recorded(CheckPoints::BFDJikyleHit); });
    anim2->SetBool("collapseBack2", true);
    animLex2->SetBool("walkBack", true);
    moveSpeed2Lex = kDragSpeed;
    co_await WaitSeconds(kHitSlowSeconds);
    if (!jikyle2IsHit) {
        smartS->MasterEndSlowMotion();
    }
    co_await WaitSeconds(kCarryKyleSeconds);
    animLex2->SetBool("carryKyle", true);
    co_await WaitSeconds(kDragDelaySeconds);
    moveSpeed2 = kDragSpeed;
    co_await WaitSeconds(kDragSeconds);
    smartS->MasterDeactivateObject(kJikyle2Figure);
    smartS->MasterDeactivateObject(kLex2Figure);
    saveS->SaveCheckPoint(CheckPoints::BFDJikyle2Done);
}

void TheJikyleControl::MineExploded() {
    anim->Play("BFD_Jikyle_GetDown", 0, 1.0f);
}

void TheJikyleControl::Jikyle01IsClicked() {
    MineExploded();
    // A tap after the resume must not send him off a second time.
    firstClicked = true;
    GoSave();
}

void TheJikyleControl::JikyleDoneHelper() {
    tapAreaS->SetTapArea(false);
    smartS->MasterDeactivateObject(kJikyleFigure);
    smartS->MasterDeactivateObject(kLexFigure);
}

// The marker supplies only x; each figure keeps its own height, and z becomes 0. With a marker at
// x = 2 and an offset of 0.3, Lex stands at 2.3.
void TheJikyleControl::PlaceSecondFigures(GameObject* marker, float lexOffset) {
    JikyleDoneHelper();
    smartS->MasterActivateObject(kJikyle2Figure);
    smartS->MasterActivateObject(kLex2Figure);
    float x = marker->position().x;
    jikyle2->SetPosition({x, jikyle2->position().y, 0.0f});
    lex2->SetPosition({x + lexOffset, lex2->position().y, 0.0f});
}

void TheJikyleControl::SecondTankDestroyHelper() {
    PlaceSecondFigures(jikyle2TargetPos, kLexOffset);
    anim2->Play("Soldier_TreatingSoldier", 0, 1.0f);
    animLex2->SetBool("treat", true);
    SecondMortarPart();
}

void TheJikyleControl::Jikyle2IsHitHelper() {
    // Set before the sequence starts, because Jikyle2GetsHit reads the flag in its very first
    // step.
    jikyle2IsHit = true;
    PlaceSecondFigures(jikyle2TargetPosForHit, kLexOffsetForHit);
    Jikyle2GetsHitPart();
}

void TheJikyleControl::Jikyle2IsDoneHelper() {
    smartS->MasterDeactivateObject(kLexFigure);
    smartS->MasterDeactivateObject(kJikyle2Figure);
    smartS->MasterDeactivateObject(kLex2Figure);
    gameObject()->SetActive(false);
}

// The recorded list matches the four checkpoints that the sequences and the tap save above.
TW_REGISTER_COMPONENT(TheJikyleControl) {
    t.Records({CheckPoints::BFDJikyle01Clicked, CheckPoints::BFDJikyle01Done,
               CheckPoints::BFDSecondTankDestroyed, CheckPoints::BFDJikyle2Done});
    t.Field("jikyle", &TheJikyleControl::jikyle);
    t.Field("lex", &TheJikyleControl::lex);
    t.Field("jikyle2", &TheJikyleControl::jikyle2);
    t.Field("lex2", &TheJikyleControl::lex2);
    t.Field("jikyle2TargetPos", &TheJikyleControl::jikyle2TargetPos);
    t.Field("jikyle2TargetPosForHit", &TheJikyleControl::jikyle2TargetPosForHit);
    t.Field("moveSpeed", &TheJikyleControl::moveSpeed);
    t.Field("moveSpeed2", &TheJikyleControl::moveSpeed2);
    t.Field("moveSpeed2Lex", &TheJikyleControl::moveSpeed2Lex);
    t.Op("TimeToMove", &TheJikyleControl::TimeToMove);
    t.Op("MineHasExploded", &TheJikyleControl::MineHasExploded);
    t.Op("GoSaveMapSoldier", &TheJikyleControl::GoSaveMapSoldier);
    t.Op("GoSave", &TheJikyleControl::GoSave);
    t.Restore("JikyleHasBeenCalledByMapSol", &TheJikyleControl::JikyleHasBeenCalledByMapSol);
    t.Op("GoHelpMapSoldier", &TheJikyleControl::GoHelpMapSoldier);
    t.Op("SecondMortarPart", &TheJikyleControl::SecondMortarPart);
    t.Op("Jikyle2GetsHitPart", &TheJikyleControl::Jikyle2GetsHitPart);
    t.Restore("MineExploded", &TheJikyleControl::MineExploded);
    t.Restore("Jikyle01IsClicked", &TheJikyleControl::Jikyle01IsClicked);
    t.Restore("JikyleDoneHelper", &TheJikyleControl::JikyleDoneHelper);
    t.Restore("SecondTankDestroyHelper", &TheJikyleControl::SecondTankDestroyHelper);
    t.Restore("Jikyle2IsHitHelper", &TheJikyleControl::Jikyle2IsHitHelper);
    t.Restore("Jikyle2IsDoneHelper", &TheJikyleControl::Jikyle2IsDoneHelper);
}

}  // namespace tw
