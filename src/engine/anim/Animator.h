// Plays an animator controller on its object: one current state per layer, advanced in the
// Animate phase by game time times `speed` (real time when updateMode is UnscaledTime), taking the
// controller's transitions and applying the clips' values to the object and its named descendants.
// The state survives switching the object off and on; a new controller starts at the defaults.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace tw {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <>
struct EnumNames<AnimatorUpdateMode> {
    static std::span<const EnumEntry<AnimatorUpdateMode>> Entries();
};

class Animator : public Component {
public:
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // The scene field "controller".
    const Asset<AnimatorController>& controller() const { return controller_; }
    // Replaces the controller and starts again at its default states with all parameters false.
    void SetController(Asset<AnimatorController> c);

    // Parameters by name; an unknown name is ignored (GetBool answers false).
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Jumps to `state` of `layer` at `normalizedTime` (0 start, 1 end), ending any cross-fade;
    // takes effect in this frame's Animate phase. An unknown state is ignored.
    void Play(const std::string& state, int layer = 0, float normalizedTime = 0.0f);
    // Whether `layer` is in `state` now (the target state as soon as a transition is taken).
    bool IsInState(const std::string& state, int layer = 0) const;
    // Time in the current state over its length (grows past 1 while a looping state repeats).
    float CurrentStateNormalizedTime(int layer = 0) const;
    // The current state's name; "" without a controller or for a layer it lacks.
    const std::string& CurrentStateName(int layer = 0) const;

    // Advances by `dt` seconds (already chosen as game or real time): transitions, values, events.
    void Advance(float dt);

    void Awake() override;
    // Registers the scene fields and bound operations (called by the type registration).
    static void Describe(TypeBuilder<Animator>& t);

private:
    struct LayerState {
        int state = 0;
        float time = 0.0f;  // seconds in the state
        bool fresh = true;  // events at the start time still fire
        int previous = -1;  // the state faded out of, during a cross-fade
        float previousTime = 0.0f;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
    };
    void Reset();
    bool Conditions(const AnimatorTransition& t) const;
    void TakeTransition(LayerState& ls, const AnimatorTransition& t);
    void FireEvents(const AnimatorState& state, float from, float to, bool includeFrom);
    void Apply(const AnimatorLayer& layer, const LayerState& ls);
    // The object track `track` of `clip` animates (nullptr when its path finds none), found by path
    // once for each shape of the tree.
    GameObject* TargetOf(const AnimationClip& clip, size_t track);

    Asset<AnimatorController> controller_;
    std::vector<bool> values_;  // per parameter: a bool's value or a trigger being set
    std::vector<LayerState> layers_;
    struct ClipTargets {
        const AnimationClip* clip;
        uint64_t treeVersion;
        std::vector<GameObject*> objects;  // by track
    };
    std::vector<ClipTargets> targets_;
};

}  // namespace tw
