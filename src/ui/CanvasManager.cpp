/*
 * Implements the hub as pairs of small operations over static events and flags. Opening a
 * dialogue, text, zoom or slow motion raises the event first and sets the GameManager flag second;
 * closing clears the flag first and raises second. The pause and hint panels use panelOpen_
 * instead, which is written before the event both ways. Awake applies the scene's hint and
 * inventory settings and saves them, and needs GameManager::instance to exist by then.
 */
#include "ui/CanvasManager.h"

#include "core/GameManager.h"
#include "engine/anim/Animator.h"

namespace tw {

// Each event is one static list shared by the whole program, so a new scene's hub raises the same
// lists as the last one. An event added here must also be added to ClearAllEvents.
EventList CanvasManager::OnPauseOpen;
EventList CanvasManager::OnHintOpen;
EventList CanvasManager::OnDialogueOpen;
EventList CanvasManager::OnGenericTextOpen;
EventList CanvasManager::OnCamZoomOn;
EventList CanvasManager::OnSlowMotionOn;
EventList CanvasManager::OnPauseClose;
EventList CanvasManager::OnHintClose;
EventList CanvasManager::OnSettingsClose;
EventList CanvasManager::OnProgressClose;
EventList CanvasManager::OnDialogueClose;
EventList CanvasManager::OnGenericTextClose;
EventList CanvasManager::OnCamZoomOff;
EventList CanvasManager::OnSlowMotionOff;
bool CanvasManager::panelOpen_ = false;

void CanvasManager::Awake() {
    panelOpen_ = false;
    GameObject* inventoryObject = FindWithTag("Inventory");
    // Stays null in a scene without an object tagged "Inventory"; the animator steps below are
    // then skipped, but the GameManager flag is still written.
    inventoryAnim = inventoryObject != nullptr ? inventoryObject->GetComponent<Animator>() : nullptr;
    GameManager* gm = GameManager::instance;
    if (hideHint) {
        gm->hintInactive = true;
        if (GameObject* hintButton = FindWithTag("HintButton")) {
            hintButton->SetActive(false);
        }
    }
    if (hideInventory) {
        if (inventoryAnim != nullptr) {
            inventoryAnim->Play("Inventory_Inactive", 0, 1.0f);
            inventoryAnim->SetBool("inactive", true);
        }
        gm->inventoryInactive = true;
    } else {
        if (inventoryAnim != nullptr) {
            inventoryAnim->SetBool("inactive", false);
        }
        gm->inventoryInactive = false;
    }
    // Comes last so that the inventory flag settled above is already in place when the state is
    // saved.
    gm->Save();
}

void CanvasManager::PausePanelOpen() {
    // Set before the event, so a subscriber that asks PanelOpen() while being notified already
    // gets true.
    panelOpen_ = true;
    OnPauseOpen.Notify();
}
void CanvasManager::HintPanelOpen() {
    panelOpen_ = true;
    OnHintOpen.Notify();
}

// A subscriber notified here still sees dialogueActive as it was before this call. The flag is a
// boolean and not a counter: after two opens, a single close leaves it false.
void CanvasManager::DialogueOpen() {
    OnDialogueOpen.Notify();
    GameManager::instance->dialogueActive = true;
}

void CanvasManager::GenericTextOpen() {
    OnGenericTextOpen.Notify();
    GameManager::instance->genericTextActive = true;
}

void CanvasManager::CamZoomOn() {
    OnCamZoomOn.Notify();
    GameManager::instance->camZoomOn = true;
}

void CanvasManager::SlowMotionOn() {
    OnSlowMotionOn.Notify();
    GameManager::instance->slowMotionOn = true;
}

// The flag is cleared before the close event, so that the groups it wakes may return.
void CanvasManager::PausePanelClose() {
    panelOpen_ = false;
    OnPauseClose.Notify();
}
void CanvasManager::HintPanelClose() {
    panelOpen_ = false;
    OnHintClose.Notify();
}
// Settings and progress have no open operation of their own here, yet their closes clear the same
// flag. After PausePanelOpen, a SettingsPanelClose alone is enough to make PanelOpen() false.
void CanvasManager::SettingsPanelClose() {
    panelOpen_ = false;
    OnSettingsClose.Notify();
}
void CanvasManager::ProgressPanelClose() {
    panelOpen_ = false;
    OnProgressClose.Notify();
}

// The reverse order of DialogueOpen: a group that checks dialogueActive during the event must find
// it already false, or it would stay hidden.
void CanvasManager::DialogueClose() {
    GameManager::instance->dialogueActive = false;
    OnDialogueClose.Notify();
}

void CanvasManager::GenericTextClose() {
    GameManager::instance->genericTextActive = false;
    OnGenericTextClose.Notify();
}

void CanvasManager::CamZoomOff() {
    GameManager::instance->camZoomOn = false;
    OnCamZoomOff.Notify();
}

void CanvasManager::SlowMotionOff() {
    GameManager::instance->slowMotionOn = false;
    OnSlowMotionOff.Notify();
}

void CanvasManager::ClearAllEvents() {
    // Names the events one by one; one left out would keep its subscribers through the reset.
    for (EventList* event : {&OnPauseOpen, &OnHintOpen, &OnDialogueOpen, &OnGenericTextOpen, &OnCamZoomOn,
                             &OnSlowMotionOn, &OnPauseClose, &OnHintClose, &OnSettingsClose, &OnProgressClose,
                             &OnDialogueClose, &OnGenericTextClose, &OnCamZoomOff, &OnSlowMotionOff}) {
        event->Clear();
    }
    panelOpen_ = false;
}

TW_REGISTER_COMPONENT(CanvasManager) {
    t.Field("hideHint", &CanvasManager::hideHint);
    t.Field("hideInventory", &CanvasManager::hideInventory);
    t.Op("PausePanelOpen", &CanvasManager::PausePanelOpen);
    t.Op("HintPanelOpen", &CanvasManager::HintPanelOpen);
    t.Op("DialogueOpen", &CanvasManager::DialogueOpen);
    t.Op("GenericTextOpen", &CanvasManager::GenericTextOpen);
    t.Op("CamZoomOn", &CanvasManager::CamZoomOn);
    t.Op("SlowMotionOn", &CanvasManager::SlowMotionOn);
    t.Op("PausePanelClose", &CanvasManager::PausePanelClose);
    t.Op("HintPanelClose", &CanvasManager::HintPanelClose);
    t.Op("SettingsPanelClose", &CanvasManager::SettingsPanelClose);
    t.Op("ProgressPanelClose", &CanvasManager::ProgressPanelClose);
    t.Op("DialogueClose", &CanvasManager::DialogueClose);
    t.Op("GenericTextClose", &CanvasManager::GenericTextClose);
    t.Op("CamZoomOff", &CanvasManager::CamZoomOff);
    t.Op("SlowMotionOff", &CanvasManager::SlowMotionOff);
}

}  // namespace tw
