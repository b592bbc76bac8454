// The interface hub: fourteen global events through which panels, the dialogue, the camera zoom and
// slow motion announce themselves, so that each interface group (SmartCanvas) hides and returns on
// its own. Some raisers also set a shared flag of GameManager, before or after raising, because the
// groups read those flags to decide whether they may come back. Sits on the scene object tagged
// "CanvasManager" and decides per scene whether the hint button and the inventory are used.
//
// The events outlive scenes; a subscriber removes its own entries when it is disabled. Raising an
// event with no subscriber still makes its flag change.
//
// The hub also remembers whether a pause or hint panel is open (opened by PausePanelOpen or
// HintPanelOpen, until any of the four panel-close operations): while one is, no group comes back,
// whatever ends meanwhile (a dialogue, slow motion or a close-up), so nothing is drawn over the
// panel; each group returns with the panel's close event. A cut-scene hides the player's groups
// through camera zoom mode (CamZoomOn ... CamZoomOff), as a close-up does.
#pragma once

#include "core/EventList.h"
#include "engine/Engine.h"
#include "ui/UIType.h"

namespace tw {

class Animator;

class CanvasManager : public Component {
public:
    static EventList OnPauseOpen;
    static EventList OnHintOpen;
    static EventList OnDialogueOpen;
    static EventList OnGenericTextOpen;
    static EventList OnCamZoomOn;
    static EventList OnSlowMotionOn;
    static EventList OnPauseClose;
    static EventList OnHintClose;
    static EventList OnSettingsClose;
    static EventList OnProgressClose;
    static EventList OnDialogueClose;
    static EventList OnGenericTextClose;
    static EventList OnCamZoomOff;
    static EventList OnSlowMotionOff;

    // The controller of the object tagged "Inventory", taken when created.
    Animator* inventoryAnim = nullptr;
    // Set in the scene: this scene has no hint button / no inventory.
    bool hideHint = false;
    bool hideInventory = false;

    void PausePanelOpen();
    void HintPanelOpen();
    // Raises, then sets dialogueActive.
    void DialogueOpen();
    // Raises, then sets genericTextActive.
    void GenericTextOpen();
    // Raises, then sets camZoomOn.
    void CamZoomOn();
    // Raises, then sets slowMotionOn.
    void SlowMotionOn();
    void PausePanelClose();
    void HintPanelClose();
    void SettingsPanelClose();
    void ProgressPanelClose();
    // Clears dialogueActive, then raises.
    void DialogueClose();
    // Clears genericTextActive, then raises.
    void GenericTextClose();
    // Clears camZoomOn, then raises.
    void CamZoomOff();
    // Clears slowMotionOn, then raises.
    void SlowMotionOff();

    // Whether a pause or hint panel is open over the game (see above).
    static bool PanelOpen() { return panelOpen_; }

    // Empties all fourteen events and forgets an open panel (a fresh test world).
    static void ClearAllEvents();

    // A new scene starts with no panel open.
    void Awake() override;

private:
    static bool panelOpen_;
};

}  // namespace tw
