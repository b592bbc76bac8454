/*
 * Passes checkpoint requests on to the GameManager and replays recorded progress when the object
 * starts. Requests arrive as enum values or as plain numbers; numbers are checked first, and both
 * forms end in Record, which goes on to the cue and the hint only when RecordCheckPoint returns
 * true. Awake finds the scene objects that Record uses. Start and Record use GameManager::instance
 * without a null test, so it must be set before either runs.
 */
#include "core/SmartSave.h"

#include <iostream>

#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "hints/HintManager.h"
#include "ui/CanvasManager.h"

namespace tw {

void SmartSave::TriggerEvents::Reflect(StructBuilder<TriggerEvents>& b) {
    b.Field("triggerCheckpoint", &TriggerEvents::triggerCheckpoint);
    b.Field("dontReturn", &TriggerEvents::dontReturn);
    b.Field("EventToTrigger", &TriggerEvents::EventToTrigger);
}

void SmartSave::Awake() {
    if (GameObject* hub = FindWithTag("CanvasManager")) {
        canvasS = hub->GetComponent<CanvasManager>();
    }
    if (GameObject* progressButton = FindWithTag("ProgressButton")) {
        progressAnim = progressButton->GetComponent<Animator>();
    }
    // Without a hub, or with hints hidden at this moment, hintS stays null and Record skips the
    // hint update.
    if (canvasS != nullptr && !canvasS->hideHint) {
        if (GameObject* hints = FindWithTag("HintManager")) {
            hintS = hints->GetComponent<HintManager>();
        }
    }
}

void SmartSave::Start() {
    const GameManager& gm = *GameManager::instance;
    // SelectCheckpoint stands for a field left unset. Switching off wins: when both fields are set
    // and both checkpoints are recorded, the object goes inactive. Either early return also skips
    // the trigger entries below.
    if (deactivateAtCheckpoint != CheckPoints::SelectCheckpoint && gm.HasCheckPoint(deactivateAtCheckpoint)) {
        gameObject()->SetActive(false);
        return;
    }
    if (activateAtCheckpoint != CheckPoints::SelectCheckpoint && !gm.HasCheckPoint(activateAtCheckpoint)) {
        gameObject()->SetActive(false);
        return;
    }
    // Entries are tried in list order, and an unrecorded one is passed over without ending the
    // walk. With entries A and B both recorded, dontReturn false on A runs A's actions alone,
    // while true lets B's run as well.
    for (const TriggerEvents& entry : triggerEvents) {
        if (!gm.HasCheckPoint(entry.triggerCheckpoint)) {
            continue;
        }
        entry.EventToTrigger.Invoke();
        if (!entry.dontReturn) {
            break;
        }
    }
}

void SmartSave::SaveCheckPoint(CheckPoints checkpoint) {
    Record(checkpoint, true);
}
void SmartSave::SaveCheckPointNoAnim(CheckPoints checkpoint) {
    Record(checkpoint, false);
}
void SmartSave::SaveCheckPoint(int checkpoint) {
    RecordNumber(checkpoint, true);
}
void SmartSave::SaveCheckPointNoAnim(int checkpoint) {
    RecordNumber(checkpoint, false);
}

void SmartSave::RecordNumber(int number, bool withCue) {
    auto checkpoint = static_cast<CheckPoints>(number);
    // A configured number outside the table would store a nameless entry the save file keeps for
    // good; refuse it where it was configured.
    if (*CheckPointName(checkpoint) == '\0') {
        std::cerr << "Timewalk: " << gameObject()->Path() << ": SmartSave: " << number
                  << " is not a checkpoint number; nothing recorded\n";
        return;
    }
    Record(checkpoint, withCue);
}

void SmartSave::Record(CheckPoints checkpoint, bool withCue) {
    // A false result stops here, so such a request neither plays the cue nor updates the hint.
    if (!GameManager::instance->RecordCheckPoint(checkpoint)) {
        return;
    }
    if (withCue && progressAnim != nullptr) {
        progressAnim->SetTrigger("play");
    }
    // hideHint is tested again at each recording, so hints hidden after Awake are no longer
    // updated.
    if (canvasS != nullptr && !canvasS->hideHint && hintS != nullptr) {
        hintS->UpdateHintID();
    }
}

TW_REGISTER_COMPONENT(SmartSave) {
    t.Order(SmartSave::kExecutionOrder);
    t.Field("activateAtCheckpoint", &SmartSave::activateAtCheckpoint);
    t.Field("deactivateAtCheckpoint", &SmartSave::deactivateAtCheckpoint);
    t.Field("triggerEvents", &SmartSave::triggerEvents);
    // The name has an enum and an int overload, so the cast picks the int one; bound calls
    // therefore pass through the number check in RecordNumber.
    t.Op("SaveCheckPoint", static_cast<void (SmartSave::*)(int)>(&SmartSave::SaveCheckPoint));
    t.Op("SaveCheckPointNoAnim", static_cast<void (SmartSave::*)(int)>(&SmartSave::SaveCheckPointNoAnim));
}

}  // namespace tw
