// Takes a scene object part in the checkpoint system: records checkpoints on request (chapter
// scripts, animation events, buttons) and, when its object first becomes active, switches the
// object off or leaves it on and replays configured actions for the checkpoints already recorded.
// Its start step runs after every other component's (declared execution order), so a restore acts
// on a scene whose actors have all started.
#pragma once

#include <vector>

#include "core/CheckPoints.h"
#include "engine/Engine.h"

namespace tw {

class Animator;
class CanvasManager;
class HintManager;

class SmartSave : public Component {
public:
    // One checkpoint trigger: runs `EventToTrigger` at start when `triggerCheckpoint` is recorded;
    // `dontReturn` false stops the walk after it fires, true goes on with the next entries.
    struct TriggerEvents {
        CheckPoints triggerCheckpoint = CheckPoints::SelectCheckpoint;
        bool dontReturn = false;
        ActionList EventToTrigger;
        static void Reflect(StructBuilder<TriggerEvents>& b);
    };

    // Execution order of the start step: after every other component type.
    static constexpr int kExecutionOrder = 10000;

    // If set, the object stays active only once this is recorded.
    CheckPoints activateAtCheckpoint = CheckPoints::SelectCheckpoint;
    // If set, the object is switched off once this is recorded.
    CheckPoints deactivateAtCheckpoint = CheckPoints::SelectCheckpoint;
    std::vector<TriggerEvents> triggerEvents;

    // Found when created: the hub (tag "CanvasManager"), the progress button's controller (tag
    // "ProgressButton") and, unless the hub hides hints, the hint manager (tag "HintManager").
    CanvasManager* canvasS = nullptr;
    Animator* progressAnim = nullptr;
    HintManager* hintS = nullptr;

    // Records `checkpoint` once: saves, plays the progress cue (trigger "play") and has the hint
    // recomputed where the scene shows hints. Already recorded: nothing happens.
    void SaveCheckPoint(CheckPoints checkpoint);
    // The same without the progress cue.
    void SaveCheckPointNoAnim(CheckPoints checkpoint);
    // The bound forms, taking the value's number as scene files hold it.
    void SaveCheckPoint(int checkpoint);
    void SaveCheckPointNoAnim(int checkpoint);

    void Awake() override;
    void Start() override;

private:
    void Record(CheckPoints checkpoint, bool withCue);
    void RecordNumber(int number, bool withCue);
};

}  // namespace tw
