/*
 * Runs the soldier's part from the mine to his rescue. Contact with the mine starts MineExplosion,
 * which hands over to the first dialogue; later a tap goes through SendJikyleToRescue to Send, at
 * once or through a waiting sequence. The flag clicked is shared by the tap, the waiting sequence
 * and the restores, and keeps Jikyle from being sent twice. The restores build on Wounded, which
 * lays the soldier down without replaying the blast.
 */
#include "chapters/battlefield/MapSoldierControl.h"

#include "actions/SmartUtilities.h"
#include "audio/SystemSoundControl.h"
#include "chapters/battlefield/SlowMotionMoment.h"
#include "core/GameManager.h"
#include "core/SmartSave.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"

namespace tw {

namespace {

constexpr int kCrater = 0;
constexpr int kMine = 1;
constexpr int kAfterDialogueObject = 2;
constexpr int kFlash = 0;
constexpr int kDebris = 1;
constexpr int kSmoke = 2;
constexpr int kMineReactions = 0;
constexpr int kExplosionEvent = 1;
constexpr int kAfterDialogueEvent = 2;
constexpr int kSendJikyleEvent = 3;
constexpr int kFirstDialogue = 0;

}  // namespace

void MapSoldierControl::Awake() {
    smartS = GetComponent<SmartUtilities>();
    saveS = GetComponent<SmartSave>();
    anim = GetComponent<Animator>();
    tapAreaS = GetComponent<Collider2D>();
    GameObject* audio = FindWithTag("AudioPlayer");
    // The sounds are optional: with no tagged object the pointer stays null and Send skips the
    // sound.
    systemSoundS = audio != nullptr ? audio->GetComponent<SystemSoundControl>() : nullptr;
}

void MapSoldierControl::TimeToMove() {
    anim->SetBool("walk", true);
}

void MapSoldierControl::OnTriggerEnter2D(GameObject* other) {
    if (other->tag() != kMineTag) {
        return;
    }
    other->SetActive(false);
    smartS->MasterEventCallBack(kMineReactions);
    // Recorded before the explosion plays, so a chapter left during the blast resumes from
    // MineHasExploded and not before the mine.
    saveS->SaveCheckPoint(CheckPoints::BFDMineExploded);
    StartSequence("MineExplosion", MineExplosion());
}

Task MapSoldierControl::MineExplosion() {
    smartS->MasterCameraShakeFlashBoth();
    smartS->MasterEventCallBack(kExplosionEvent);
    smartS->MasterinitiateAllParticles();
    co_await WaitSeconds(kSlowMotionOnSeconds);
    smartS->MasterStartSlowMotion();
    smartS->MasterinitiateAllParticles();
    // He falls once time has slowed.
    co_await WaitSeconds(kSlowMotionMomentSeconds);
    anim->SetBool("collapseBack", true);
    smartS->MasterEndSlowMotion();
    co_await WaitSeconds(kBlastSeconds);
    // Only the flash and the debris are stopped. Effect 2 is left running, and Wounded starts the
    // same effect for a restored scene.
    smartS->MasterStopParticles(kFlash);
    smartS->MasterStopParticles(kDebris);
    smartS->MasterActivateObject(kCrater);
    FirstDialogueSegment();
}

void MapSoldierControl::FirstDialogueSegment() {
    StartSequence("FirstDialoguePart", FirstDialoguePart());
}

Task MapSoldierControl::FirstDialoguePart() {
    // A frame passes first, so on a restore the dialogue is not requested within the
    // MineHasExploded call itself.
    co_await NextFrame{};
    smartS->MasterInitiateDialogue(kFirstDialogue);
    // This wait must follow the dialogue's start: with no dialogue open it would end at once, and
    // event 2 would fire too early.
    co_await WaitWhile([] { return GameManager::instance->dialogueActive; });
    smartS->MasterActivateObject(kAfterDialogueObject);
    co_await WaitSeconds(kEventTwoSeconds);
    smartS->MasterEventCallBack(kAfterDialogueEvent);
}

void MapSoldierControl::SendJikyleToRescue() {
    if (clicked) {
        return;
    }
    const GameManager& game = *GameManager::instance;
    if (!game.HasCheckPoint(CheckPoints::BFDJikyle01Done)) {
        // Tapped while Jikyle and Lex are still on their way to the ditch: a player who has just
        // heard "we're bringing him in" taps the wounded man, and is answered "we're coming". The
        // tap is kept and sends them on the moment they are there, instead of being lost.
        if (game.HasCheckPoint(CheckPoints::BFDJikyle01Clicked) && !IsSequenceRunning("SendOnceAtTheDitch")) {
            // The name is what the running check above looks for, so three taps on the way still
            // leave one waiting sequence.
            StartSequence("SendOnceAtTheDitch", SendOnceAtTheDitch());
        }
        return;
    }
    Send();
}

Task MapSoldierControl::SendOnceAtTheDitch() {
    co_await WaitUntil([] { return GameManager::instance->HasCheckPoint(CheckPoints::BFDJikyle01Done); });
    // A direct tap can get in between the checkpoint being recorded and this sequence resuming,
    // and has then already sent Jikyle. Testing clicked again keeps event 3 from firing a second
    // time.
    if (!clicked) {
        Send();
    }
}

// Tests nothing itself, so a caller must make sure that clicked is still false.
void MapSoldierControl::Send() {
    clicked = true;
    if (tapAreaS != nullptr) {
        tapAreaS->SetTapArea(false);
    }
    if (systemSoundS != nullptr) {
        systemSoundS->PlayItemUseSound();
    }
    smartS->MasterEventCallBack(kSendJikyleEvent);
    saveS->SaveCheckPoint(CheckPoints::BFDJikyle2Activated);
}

// Moves him along x only; DetatchFromJikyle is the matching stop. At 0.5 units a second, 4 s of
// carrying takes him 2 units.
void MapSoldierControl::AttachToJikyle() {
    smartS->MasterMoveTranslate(kCarrySpeed, 0.0f);
}

void MapSoldierControl::DetatchFromJikyle() {
    smartS->MasterStopTranslate();
}

void MapSoldierControl::Wounded() {
    // Starts the clip at normalized time 1, its end, so he is already on the ground instead of
    // falling again as he does through "collapseBack".
    anim->Play("Soldier_Collapse_Back", 0, 1.0f);
    smartS->MasterInitiateParticles(kSmoke);
    smartS->MasterDeactivateObject(kMine);
}

void MapSoldierControl::MineHasExploded() {
    Wounded();
    FirstDialogueSegment();
}

void MapSoldierControl::FirstDialogueDone() {
    Wounded();
}

void MapSoldierControl::OneofItemsPickedup() {
    Wounded();
}

// Repeats the lasting effects of Send, but not its sound, event or checkpoint, which belong to the
// tap itself.
void MapSoldierControl::JikyleIsSent() {
    Wounded();
    clicked = true;
    if (tapAreaS != nullptr) {
        tapAreaS->SetTapArea(false);
    }
}

void MapSoldierControl::CarriedBackHelper() {
    JikyleIsSent();
    if (carriedPos != nullptr) {
        Vec3 p = gameObject()->position();
        // Takes only x from the marker. With the marker at x 12 and the soldier at y -1.5 he is
        // placed at (12, -1.5, 0).
        gameObject()->SetPosition({carriedPos->position().x, p.y, 0.0f});
    }
}

TW_REGISTER_COMPONENT(MapSoldierControl) {
    t.Records({CheckPoints::BFDMineExploded, CheckPoints::BFDJikyle2Activated});
    t.Field("carriedPos", &MapSoldierControl::carriedPos);
    t.Op("TimeToMove", &MapSoldierControl::TimeToMove);
    t.Op("FirstDialogueSegment", &MapSoldierControl::FirstDialogueSegment);
    t.Op("SendJikyleToRescue", &MapSoldierControl::SendJikyleToRescue);
    t.Op("AttachToJikyle", &MapSoldierControl::AttachToJikyle);
    t.Op("DetatchFromJikyle", &MapSoldierControl::DetatchFromJikyle);
    t.Restore("MineHasExploded", &MapSoldierControl::MineHasExploded);
    t.Restore("FirstDialogueDone", &MapSoldierControl::FirstDialogueDone);
    t.Restore("OneofItemsPickedup", &MapSoldierControl::OneofItemsPickedup);
    t.Restore("JikyleIsSent", &MapSoldierControl::JikyleIsSent);
    t.Restore("CarriedBackHelper", &MapSoldierControl::CarriedBackHelper);
}

}  // namespace tw
