/*
 * Plays by pushing pointer presses and releases into the world's input, a small decision at a
 * time. Tick, called before a frame, first checks for progress, then releases a pending tap, then
 * waits out the settle time or a scene change, and only after that acts on a dialogue, a hint or a
 * title button. AfterFrame keeps the save snapshots and reports the goal. A tap spans two ticks
 * through pendingRelease_, while a walk holds its button across frames through walkButton_ until
 * StopWalking lets go.
 */
#include "app/Autoplayer.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/PointerArea.h"
#include "hints/HintList.h"
#include "hints/HintManager.h"
#include "platform/DeviceServices.h"
#include "player/PlayerControl.h"
#include "scenes/SceneFlow.h"

namespace tw {

namespace {

constexpr float kReferenceWidth = 1920.0f;
constexpr float kReferenceHeight = 1080.0f;
// How long the game gets to answer a tap before the next action.
constexpr double kAfterTap = 0.8;
constexpr double kAfterDialogueTap = 0.5;

// The edges count as on the screen: x = 1920 passes and x = 1921 does not.
bool OnScreen(Vec2 p) {
    return p.x >= 0 && p.x <= kReferenceWidth && p.y >= 0 && p.y <= kReferenceHeight;
}

// A walk-in trigger: a trigger area that is not also a tap area.
Collider2D* WalkInArea(GameObject* target) {
    for (const auto& c : target->components()) {
        if (auto* collider = dynamic_cast<Collider2D*>(c.get())) {
            if (collider->isTrigger && !collider->tapArea() && collider->IsActiveAndEnabled()) {
                return collider;
            }
        }
    }
    return nullptr;
}

// Does not ask for isTrigger, so one object can satisfy both this and WalkInArea through two
// colliders. ActOnHint then walks first and taps afterwards.
bool HasTapArea(GameObject* target) {
    for (const auto& c : target->components()) {
        if (auto* collider = dynamic_cast<Collider2D*>(c.get())) {
            if (collider->tapArea() && collider->IsActiveAndEnabled()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

Autoplayer::Autoplayer(World& world, GameProbe probe, std::optional<int> untilScene, std::string snapshotDir,
                       double stallSeconds)
    : world_(world),
      probe_(std::move(probe)),
      goal_(untilScene.value_or(SceneFlow::kEndScene)),
      snapshotDir_(std::move(snapshotDir)),
      stallSeconds_(stallSeconds) {}

void Autoplayer::Snapshot() {
    GameManager* gm = GameManager::instance;
    // The save counter makes this cheap to call every frame: the file is read only after the count
    // has moved.
    if (snapshotDir_.empty() || gm == nullptr || gm->savesCommitted() == lastSaveCommitted_) {
        return;
    }
    // Noted before the scene test, so a save made outside the chapters and the loading scene
    // counts as seen and is not copied later, when a chapter opens.
    lastSaveCommitted_ = gm->savesCommitted();
    const int scene = world_.activeSceneIndex();
    if (!SceneFlow::IsChapter(scene) && scene != SceneFlow::kLoadingScene) {
        return;
    }
    // The copy must be what a player would find on disk after this save.
    gm->WritePendingSave();
    std::ifstream in(gm->SavePath(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Streambuf iterators leave the stream's state alone, so this catches a file that could not be
    // opened.
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "timewalk: autoplay could not read %s for a snapshot\n", gm->SavePath().c_str());
        return;
    }
    if (bytes == lastSnapshot_) {
        return;
    }
    lastSnapshot_ = bytes;
    std::error_code ec;
    // An error here is not reported by itself: if the folder cannot be made, the write below fails
    // and prints the message.
    std::filesystem::create_directories(snapshotDir_, ec);
    const auto chapter = gm->systemInfo.find(GameManager::kSceneIndexKey);
    // The chapter recorded in systemInfo is preferred, because the active scene may be the loading
    // scene. Chapter 5, third copy, last checkpoint FirstDialogueDone gives
    // "5-3-FirstDialogueDone.dat".
    const std::string name = std::to_string(chapter != gm->systemInfo.end() ? chapter->second : scene) + "-" +
                             std::to_string(++snapshotCount_) + "-" +
                             (gm->checkPoints.empty() ? std::string("none") : gm->checkPoints.back()) +
                             ".dat";
    std::ofstream out(std::filesystem::path(snapshotDir_) / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        std::fprintf(stderr, "timewalk: autoplay could not keep a snapshot in %s\n", snapshotDir_.c_str());
    }
}

// Pushes only the press. The next Tick pushes the release at the same point, so the two fall in
// different frames. The wait counts from the press in unscaled time, so a paused game does not
// prolong it: a tap at 10.0 s with 0.8 s to settle allows the next action at 10.8 s.
void Autoplayer::Tap(Vec2 point, double settleSeconds) {
    world_.input().Push({PointerEvent::Type::Down, point});
    pendingRelease_ = point;
    busyUntil_ = world_.time().unscaledTime + settleSeconds;
}

// Finds the button by the operation its press is wired to, not by its object name. Returns null if
// the scene has no such button.
PointerArea* Autoplayer::MoveButton(bool right) const {
    const char* op = right ? "MoveRight" : "MoveLeft";
    for (PointerArea* area : world_.FindObjectsOfType<PointerArea>()) {
        for (const ActionCall& call : area->onPointerDown.calls) {
            if (call.op && call.op->name == op) {
                return area;
            }
        }
    }
    return nullptr;
}

// Returns true while a move button is held and false on arrival or when walking is impossible. It
// must be called again each tick, since that is what ends the walk. Only x counts: with the target
// at 5.0, the player at 3.0 and a tolerance of 0.2, dx is 2.0 and the right button is held; at
// 4.9, dx is 0.1 and it is released.
bool Autoplayer::WalkTowards(float targetX, float tolerance) {
    GameObject* player = world_.FindWithTag("Player");
    if (player == nullptr) {
        return false;
    }
    float dx = targetX - player->position().x;
    if (std::fabs(dx) <= tolerance) {
        StopWalking();
        return false;
    }
    PointerArea* button = MoveButton(dx > 0);
    if (button == nullptr) {
        return false;
    }
    // A press that something else took (the scene's fade from black, a panel) walks nobody: press
    // again, as a player would.
    auto* walker = player->GetComponent<PlayerControl>();
    if (walkButton_ == button->gameObject() && walker != nullptr &&
        !(dx > 0 ? walker->walkRight : walker->walkLeft)) {
        // This clears walkButton_, so the block below takes the button for a new one and presses
        // it again in the same call.
        StopWalking();
    }
    // True both when nothing is held and when the opposite button is. In the second case the old
    // button gets its release before the new one is pressed.
    if (walkButton_ != button->gameObject()) {
        StopWalking();
        auto point = world_.ScreenPointOf(button->gameObject());
        if (!point) {
            return false;
        }
        world_.input().Push({PointerEvent::Type::Down, *point});
        walkButton_ = button->gameObject();
    }
    return true;
}

// Does nothing when no button is held. If the button has no screen point any more, no release is
// pushed, but it is still forgotten, so the next walk starts with a fresh press.
void Autoplayer::StopWalking() {
    if (walkButton_ != nullptr) {
        if (auto point = world_.ScreenPointOf(walkButton_)) {
            world_.input().Push({PointerEvent::Type::Up, *point});
        }
        walkButton_ = nullptr;
    }
}

bool Autoplayer::ActOnFrameScene() {
    // The frame scenes (boot, title) carry no hints; their one way on is a button a player reads.
    const bool japanese = GameServices::Current().device->SystemLanguage() == 1;
    // The order is the priority, and one call taps at most one button. A button that is inactive
    // or has no screen point leaves the turn to the next name.
    for (const char* name :
         {"StartButton", japanese ? "LanguageButtonJA" : "LanguageButtonEN", "NoticeTapArea"}) {
        for (GameObject* candidate : world_.FindAllWithTag("AutoplayChoice")) {
            if (candidate->name() == name && candidate->activeInHierarchy()) {
                if (auto point = world_.ScreenPointOf(candidate)) {
                    Tap(*point, kAfterTap * 2);
                    return true;
                }
            }
        }
    }
    return false;
}

// True means this tick was used for a tap or a walk; false lets Tick try the title buttons. Each
// call redoes the whole decision from the current state, so selecting an item, walking and tapping
// the target follow one another over several ticks.
bool Autoplayer::ActOnHint() {
    GameObject* hintObject = world_.FindWithTag("HintManager");
    GameManager* gm = GameManager::instance;
    if (hintObject == nullptr || gm == nullptr) {
        return false;
    }
    auto* list = hintObject->GetComponent<HintList>();
    // The sign is tested before the cast to size_t. With 3 hint units, the IDs 0 to 2 pass.
    if (list == nullptr || gm->hintID < 0 || size_t(gm->hintID) >= list->hintUnits.size()) {
        return false;
    }
    const HintUnit& unit = list->hintUnits[size_t(gm->hintID)];
    if (unit.intermission || unit.targetPos == nullptr ||
        (probe_.hasCheckpoint && probe_.hasCheckpoint(CheckPointName(unit.checkpoint)))) {
        StopWalking();
        return false;  // a cut-scene, or the last step is done and the chapter is closing
    }
    // A button held for the previous hint is let go, so the new hint chooses its own direction.
    if (walkHint_ != gm->hintID) {
        StopWalking();
        walkHint_ = gm->hintID;
    }
    // Only the slot is tapped in this tick. Once the game reports the item as selected, the names
    // match and a later tick goes on to the target.
    if (unit.hasItem && unit.item && gm->selectedItemName != unit.item->itemName) {
        StopWalking();
        std::string slot = probe_.itemSlotPath ? probe_.itemSlotPath(unit.item->itemName) : "";
        GameObject* slotObject = slot.empty() ? nullptr : world_.FindByPath(slot);
        if (auto point = slotObject ? world_.ScreenPointOf(slotObject) : std::nullopt) {
            Tap(*point, kAfterTap);
            return true;
        }
        return false;  // not held yet: the game is about to hand it over
    }
    GameObject* target = unit.targetPos;
    // A walk-in area is walked into; if the target can also be tapped, it is tapped once the player
    // stands inside (as a player walks under a tree, then picks up what fell from it).
    if (Collider2D* area = WalkInArea(target)) {
        GameObject* player = world_.FindWithTag("Player");
        // The player's x is paired with the area's own centre height, so how high the player
        // stands does not matter.
        const bool inside =
            player != nullptr && area->ContainsWorldPoint({player->position().x, area->WorldCenter().y});
        // An area without a tap area is walked to its centre, within 0.2, even if the player is
        // already inside its edge.
        if (!HasTapArea(target) || !inside) {
            return WalkTowards(area->WorldCenter().x, 0.2f);
        }
    }
    std::optional<Vec2> point = world_.ScreenPointOf(target);
    // Each tick tests this again, so the walk ends as soon as the target comes onto the screen, or
    // within 1.5 of it at the latest.
    if (!point || !OnScreen(*point)) {
        return WalkTowards(target->position().x, 1.5f);
    }
    StopWalking();
    Tap(*point, kAfterTap);
    return true;
}

std::string Autoplayer::Describe() const {
    std::string hint = "none";
    GameManager* gm = GameManager::instance;
    if (GameObject* hintObject = world_.FindWithTag("HintManager"); hintObject && gm) {
        auto* list = hintObject->GetComponent<HintList>();
        if (list && gm->hintID >= 0 && size_t(gm->hintID) < list->hintUnits.size()) {
            const HintUnit& unit = list->hintUnits[size_t(gm->hintID)];
            hint = std::to_string(gm->hintID) + " (" + CheckPointName(unit.checkpoint) + ", target " +
                   (unit.targetPos ? unit.targetPos->Path() : std::string("none")) +
                   (unit.hasItem && unit.item ? ", item " + unit.item->itemName : std::string()) + ")";
        }
    }
    std::string checkpoints;
    for (const auto& c : probe_.checkpoints ? probe_.checkpoints() : std::vector<std::string>{}) {
        checkpoints += (checkpoints.empty() ? "" : ", ") + c;
    }
    return "scene " + std::to_string(world_.activeSceneIndex()) + ", current hint " + hint +
           ", checkpoints: " + (checkpoints.empty() ? "none" : checkpoints);
}

std::optional<int> Autoplayer::AfterFrame() {
    // Comes before the goal test, so a save made in the run's last frame is still copied.
    Snapshot();
    // A scene asked for and then refused, or loaded at the end of this frame, has not been reached.
    if (frameScene_ == goal_ && world_.activeSceneIndex() == goal_ && !world_.failure()) {
        std::printf("autoplay: reached scene %d after %.1f s of play\n", goal_, world_.time().unscaledTime);
        return 0;
    }
    return std::nullopt;
}

std::optional<int> Autoplayer::Tick() {
    const double now = world_.time().unscaledTime;
    frameScene_ = world_.activeSceneIndex();
    // Without this probe the count stays 0, and only a change of scene counts as progress.
    size_t checkpoints = probe_.checkpoints ? probe_.checkpoints().size() : 0;
    // Compared for difference, not growth: a count falling from 5 to 0 also restarts the stall
    // clock.
    if (world_.activeSceneIndex() != lastScene_ || checkpoints != lastCheckpointCount_) {
        lastScene_ = world_.activeSceneIndex();
        lastCheckpointCount_ = checkpoints;
        lastProgress_ = now;
    }
    // Tested ahead of every early return below, so a load or a dialogue that never ends also stops
    // the run.
    if (now - lastProgress_ > stallSeconds_) {
        StopWalking();
        std::fprintf(stderr, "timewalk: autoplay made no progress for %.0f s: %s\n", stallSeconds_,
                     Describe().c_str());
        return 1;
    }
    // Must come before the busyUntil_ test. Otherwise the press would be held for the whole settle
    // time instead of until the next tick.
    if (pendingRelease_) {
        world_.input().Push({PointerEvent::Type::Up, *pendingRelease_});
        pendingRelease_.reset();
        return std::nullopt;
    }
    if (now < busyUntil_ || world_.sceneLoadPending()) {
        return std::nullopt;
    }
    GameManager* gm = GameManager::instance;
    if (gm && gm->sceneIsChanging) {
        StopWalking();
        return std::nullopt;
    }
    // An open dialogue uses up the tick even when its panel cannot be tapped yet, so no hint
    // target is touched behind it.
    if (probe_.dialogueActive && probe_.dialogueActive()) {
        StopWalking();
        if (GameObject* panel = world_.FindWithTag("PanelDialogue")) {
            if (auto point = world_.ScreenPointOf(panel)) {
                Tap(*point, kAfterDialogueTap);
            }
        }
        return std::nullopt;
    }
    if (!ActOnHint()) {
        ActOnFrameScene();
    }
    return std::nullopt;
}

}  // namespace tw
