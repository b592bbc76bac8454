// An animator controller (content/animations/*.controller.json): parameters, and layers of states
// with clips joined by transitions.
//
//   {"parameters": [{"name": "fadeIn", "type": "Bool"}, {"name": "play", "type": "Trigger"}],
//    "layers": [{"name": "Base", "defaultState": "Idle",
//      "states": [{"name": "Idle", "clip": "animations/idle.anim.json", "speed": 1, "loop": true}],
//      "transitions": [{"from": "Any", "to": "FadeIn", "conditions": [{"param": "fadeIn", "value": true}],
//                       "exitTime": null, "duration": 0}]}]}
//
// A state's "loop" overrides its clip's when given; "clip": null is an empty state of 1 s. A
// transition is taken when every condition holds (a trigger condition holds while the trigger is
// set and consumes it) and, with an exitTime, once the state's normalised time has reached it; a
// transition with neither is not allowed. "Any" transitions are checked first and never re-enter
// the current state. "duration" cross-fades over that many seconds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace tw {

class Resources;

struct AnimatorParameter {
    enum class Type { Bool, Trigger };
    std::string name;
    Type type = Type::Bool;
};

struct AnimatorCondition {
    int param = 0;  // index into the controller's parameters
    bool value = true;
};

struct AnimatorState {
    std::string name;
    Asset<AnimationClip> clip;  // nullptr: an empty state
    float speed = 1.0f;
    bool loop = false;

    // The clip's length in seconds (1 for an empty state).
    float Length() const;
};

struct AnimatorTransition {
    int from = -1;  // state index; -1 is "Any"
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // normalised
    float duration = 0.0f;          // seconds of cross-fade
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // The index of a state by name, or -1.
    int FindState(const std::string& name) const;
};

class AnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Loads a controller and its clips; throws ContentError naming the file and the place.
    static std::shared_ptr<AnimatorController> LoadAsset(Resources& resources, const std::string& path);
    static std::shared_ptr<AnimatorController> FromNode(const Node& node, const std::string& file,
                                                        Resources& resources);
    // The index of a parameter by name, or -1.
    int FindParameter(const std::string& name) const;
};

}  // namespace tw
