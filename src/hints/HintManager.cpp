/*
 * Picks the current hint from the recorded checkpoints, shows or hides the hint button to match,
 * and plays the hint with the finger and the camera. UpdateHintID stores the choice in
 * GameManager's hintID; ShowHint copies it to currentHintID, and CloseHint works from that copy.
 * Awake must have found the list, camera and animators before the hint calls run, and
 * GameManager::instance must exist, since neither is tested again.
 */
#include "hints/HintManager.h"

#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "hints/Cam_Hint.h"
#include "hints/HintList.h"
#include "ui/CanvasManager.h"

namespace tw {

namespace {

// Returns the pointer it was given so that a lookup can be checked and stored in one statement; a
// null one stops with a ContentError naming this object's path.
template <class T>
T* Require(const Component& self, T* found, const std::string& what) {
    if (found == nullptr) {
        throw ContentError(ContentProblem{"", self.gameObject()->Path(), "HintManager", what});
    }
    return found;
}

}  // namespace

void HintManager::Awake() {
    hList = Require(*this, GetComponent<HintList>(), "the object needs a HintList beside its HintManager");
    Camera* camera = Camera::Main(world());
    camS = Require(*this, camera != nullptr ? camera->gameObject()->GetComponent<Cam_Hint>() : nullptr,
                   "the main camera needs a Cam_Hint");
    GameObject* button = FindWithTag("HintButton");
    hintBtnAnim = Require(*this, button != nullptr ? button->GetComponent<Animator>() : nullptr,
                          "no active object tagged \"HintButton\" carries an Animator");
    fingerAnim = Require(*this, GetComponent<Animator>(), "the object needs an Animator for the finger");
    Require(*this, hintFinger, "hintFinger must be set");
    Require(*this, itemImage, "itemImage must be set");
}

void HintManager::OnEnable() {
    UpdateHintID();
}

void HintManager::UpdateHintID() {
    GameManager& game = *GameManager::instance;
    // The clearances win over everything below: one unrecorded entry is enough to keep going, and
    // an empty list skips the test, which would otherwise count as all recorded.
    if (!checkpointClearances.empty()) {
        deactivate = true;
        for (CheckPoints clearance : checkpointClearances) {
            if (!game.HasCheckPoint(clearance)) {
                deactivate = false;
                break;
            }
        }
        if (deactivate) {
            DeactivateHintButton();
            return;
        }
    }
    if (ActivateAtCheckpoint != CheckPoints::SelectCheckpoint) {
        if (!game.HasCheckPoint(ActivateAtCheckpoint)) {
            DeactivateHintButton();
            return;
        }
        ActivateHintbutton();
    }
    for (size_t i = 0; i < hList->hintUnits.size(); ++i) {
        const HintUnit& unit = hList->hintUnits[i];
        // The first unrecorded checkpoint decides, even when later ones are recorded: with units 0
        // and 2 done, hintID becomes 1.
        if (game.HasCheckPoint(unit.checkpoint)) {
            continue;
        }
        game.hintID = static_cast<int32_t>(i);
        // This can undo the activation just above, since an intermission hides the button even
        // after ActivateAtCheckpoint is recorded.
        if (unit.intermission) {
            DeactivateHintButton();
        } else if (game.hintInactive) {
            ActivateHintbutton();
        }
        break;
    }
    // The early returns above skip this save and leave hintID as it was.
    game.Save();
}

void HintManager::DeactivateHintButton() {
    hintBtnAnim->SetBool("fadeOut", true);
    GameManager::instance->hintInactive = true;
}

void HintManager::ActivateHintbutton() {
    GameManager& game = *GameManager::instance;
    game.hintInactive = false;
    if (!game.genericTextActive && !game.dialogueActive && !game.camZoomOn && !game.slowMotionOn &&
        !CanvasManager::PanelOpen()) {
        hintBtnAnim->SetBool("fadeOut", false);
    }
}

// Takes the first collider that is a tap area, else the first collider of any kind, else the
// object's position; z comes from the target in every case.
Vec3 HintManager::TargetPoint(GameObject* target) {
    const Collider2D* any = nullptr;
    for (const auto& c : target->components()) {
        if (auto* collider = dynamic_cast<const Collider2D*>(c.get())) {
            if (collider->tapArea()) {
                any = collider;
                break;
            }
            any = any != nullptr ? any : collider;
        }
    }
    if (any == nullptr) {
        return target->position();
    }
    Vec2 centre = any->WorldCenter();
    return Vec3(centre.x, centre.y, target->position().z);
}

void HintManager::ShowHint() {
    // Kept apart from hintID, which can move on while the hint is open, so that CloseHint ends the
    // hint that was shown.
    currentHintID = GameManager::instance->hintID;
    if (currentHintID < 0 || static_cast<size_t>(currentHintID) >= hList->hintUnits.size()) {
        return;
    }
    const HintUnit& unit = hList->hintUnits[static_cast<size_t>(currentHintID)];
    if (unit.targetPos != nullptr) {
        Vec3 point = TargetPoint(unit.targetPos);
        Vec3 camera = camS->gameObject()->position();
        camS->hintPosition = Vec3(point.x, camera.y, camera.z);
        hintFinger->SetPosition(Vec3(point.x, point.y, hintFinger->position().z));
        // The hint camera only moves sideways, so the top of the view stays where it is now.
        if (GameObject* pointer = hintFinger->FindChild("Pointer")) {
            Camera* camera3d = Camera::Main(world());
            float half = camera3d != nullptr ? camera3d->halfHeight() : 5.0f;
            // With half 5 and the camera at y 0, the bar takes 200 / 1080 * 10 = 1.85 units and
            // barTop is 3.15, so a target at y 1 (1 + 2.4 = 3.4) turns the pointer to 180 and one
            // at y 0 does not.
            float barTop = camera.y + half - kBarPixels / 1080.0f * 2.0f * half;
            pointer->SetRotation(point.y + kFingerReach > barTop ? 180.0f : 0.0f);
        }
    }
    camS->StartHintCameraMove();
    if (unit.hasItem && unit.item != nullptr) {
        itemImage->SetSprite(unit.item->itemSprite);
        fingerAnim->SetBool("itemBlink", true);
    } else {
        fingerAnim->SetBool("fingerBlink", true);
    }
}

void HintManager::CloseHint() {
    // Called before the range check, so the camera move is ended even when currentHintID names no
    // hint.
    camS->EndHintCameraMove();
    if (currentHintID < 0 || static_cast<size_t>(currentHintID) >= hList->hintUnits.size()) {
        return;
    }
    const HintUnit& unit = hList->hintUnits[static_cast<size_t>(currentHintID)];
    // The same test as ShowHint, so that whichever blink it started is the one that stops.
    if (unit.hasItem && unit.item != nullptr) {
        fingerAnim->SetBool("itemBlink", false);
        itemImage->SetSprite(nullptr);
    } else {
        fingerAnim->SetBool("fingerBlink", false);
    }
}

std::string HintManager::CurrentHintText() const {
    // Reads the live hintID, not currentHintID, so the text follows UpdateHintID without waiting
    // for ShowHint.
    const int id = GameManager::instance->hintID;
    if (id < 0 || static_cast<size_t>(id) >= hList->hintUnits.size()) {
        return {};
    }
    const HintUnit& unit = hList->hintUnits[static_cast<size_t>(id)];
    return GameManager::instance->IsJapanese() ? unit.barText_JPN : unit.barText_ENG;
}

TW_REGISTER_COMPONENT(HintManager) {
    t.Field("hintFinger", &HintManager::hintFinger).Required();
    t.Field("itemImage", &HintManager::itemImage).Required();
    t.Field("ActivateAtCheckpoint", &HintManager::ActivateAtCheckpoint);
    t.Field("checkpointClearances", &HintManager::checkpointClearances);
    t.Op("UpdateHintID", &HintManager::UpdateHintID);
    t.Op("ShowHint", &HintManager::ShowHint);
    t.Op("CloseHint", &HintManager::CloseHint);
    t.Op("DeactivateHintButton", &HintManager::DeactivateHintButton);
    t.Op("ActivateHintbutton", &HintManager::ActivateHintbutton);
}

}  // namespace tw
