/*
 * Steps a controller's layers through time and writes the sampled clip values onto the object and
 * its descendants. For each layer, Advance moves the state's time on, fires the clip events
 * crossed, looks for a transition to take, then applies the values, blending from the old state
 * during a fade. Parameters live in one list shared by the layers, so a trigger consumed by one
 * layer is gone for those after it. Reset sizes the parameter and layer lists to the controller,
 * and Advance does nothing until the layers match.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/core/ActionList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace tw {

namespace {

// A looping clip crossing many lengths in one frame fires each pass's events; this bounds the work
// of a pathological frame.
constexpr int kMaxPassesPerFrame = 64;

// `value` serves every property but Sprite, which looks up its key by `time` because a sprite does
// not fit in a float.
void SetProperty(GameObject* target, const AnimTrack& track, float value, float time) {
    Transform& tf = target->transform();
    switch (track.property) {
        case AnimProperty::PositionX:
        case AnimProperty::PositionY: {
            bool x = track.property == AnimProperty::PositionX;
            if (UIRect* rect = target->GetComponent<UIRect>()) {
                (x ? rect->anchoredPosition.x : rect->anchoredPosition.y) = value;
            } else {
                (x ? tf.localPosition.x : tf.localPosition.y) = value;
            }
            break;
        }
        case AnimProperty::Rotation:
            tf.localRotation = value;
            break;
        case AnimProperty::ScaleX:
            tf.localScale.x = value;
            break;
        case AnimProperty::ScaleY:
            tf.localScale.y = value;
            break;
        case AnimProperty::ColorR:
        case AnimProperty::ColorG:
        case AnimProperty::ColorB:
        case AnimProperty::ColorA: {
            auto set = [&](Color c) {
                switch (track.property) {
                    case AnimProperty::ColorR:
                        c.r = value;
                        break;
                    case AnimProperty::ColorG:
                        c.g = value;
                        break;
                    case AnimProperty::ColorB:
                        c.b = value;
                        break;
                    default:
                        c.a = value;
                        break;
                }
                return c;
            };
            for (const auto& c : target->components()) {
                if (auto* sr = detail::As<SpriteRenderer>(c.get())) {
                    sr->SetColor(set(sr->color()));
                } else if (auto* g = detail::As<Graphic>(c.get())) {
                    g->SetColor(set(g->color()));
                }
            }
            break;
        }
        case AnimProperty::Alpha: {
            // One opacity per object: a group's fades everything below it, so it takes precedence.
            if (CanvasGroup* group = target->GetComponent<CanvasGroup>()) {
                group->alpha = value;
                break;
            }
            bool any = false;
            for (const auto& c : target->components()) {
                if (auto* g = detail::As<Graphic>(c.get())) {
                    g->SetAlpha(value);
                    any = true;
                }
            }
            if (!any) {
                if (SpriteRenderer* sr = target->GetComponent<SpriteRenderer>()) {
                    sr->SetAlpha(value);
                }
            }
            break;
        }
        case AnimProperty::Active: {
            // The curve is read as a switch: 0.49 is off, 0.5 is on.
            bool on = value >= 0.5f;
            if (target->activeSelf() != on) {
                target->SetActive(on);
            }
            break;
        }
        case AnimProperty::Sprite: {
            const Asset<Sprite>& sprite = track.StepAt(time).sprite;
            if (SpriteRenderer* sr = target->GetComponent<SpriteRenderer>()) {
                sr->SetSprite(sprite);
            } else if (Image* image = target->GetComponent<Image>()) {
                image->SetSprite(sprite);
            }
            break;
        }
    }
}

// Maps time spent in a state to a time inside its clip. With a length of 2 s, 5 s becomes 1 s when
// looping and 2 s otherwise. fmod keeps the sign of its input, so a looping -0.5 s gets the length
// added and becomes 1.5 s.
float LocalTime(const AnimatorState& state, float time) {
    float len = state.Length();
    if (state.loop) {
        float t = std::fmod(time, len);
        return t < 0.0f ? t + len : t;
    }
    return std::clamp(time, 0.0f, len);
}

const AnimTrack* FindTrack(const AnimationClip& clip, const AnimTrack& like) {
    for (const AnimTrack& t : clip.tracks) {
        if (t.property == like.property && t.path == like.path) {
            return &t;
        }
    }
    return nullptr;
}

}  // namespace

std::span<const EnumEntry<AnimatorUpdateMode>> EnumNames<AnimatorUpdateMode>::Entries() {
    static constexpr std::array<EnumEntry<AnimatorUpdateMode>, 2> kEntries = {{
        {AnimatorUpdateMode::Normal, "Normal"},
        {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"},
    }};
    return kEntries;
}

void Animator::Awake() {
    // Another component's Awake may already have set parameters on this one (objects later in the
    // file wake later); keep them.
    if (!controller_ || values_.size() != controller_->parameters.size() ||
        layers_.size() != controller_->layers.size()) {
        Reset();
    }
}

// targets_ is keyed by clip address, so it is emptied with the old controller: a clip loaded later
// could sit at a freed clip's address and pick up its objects.
void Animator::SetController(Asset<AnimatorController> c) {
    controller_ = std::move(c);
    targets_.clear();
    Reset();
}

// Keeps one entry per clip, with the objects in track order, and looks them up again when the tree
// version has changed. A path that finds nothing is stored as nullptr, so it is not searched for
// every frame.
GameObject* Animator::TargetOf(const AnimationClip& clip, size_t track) {
    const uint64_t version = world().treeVersion();
    auto it =
        std::find_if(targets_.begin(), targets_.end(), [&](const ClipTargets& t) { return t.clip == &clip; });
    if (it == targets_.end()) {
        // version + 1 differs from the current version, so the check below fills the new entry.
        it = targets_.insert(targets_.end(), ClipTargets{&clip, version + 1, {}});
    }
    if (it->treeVersion != version) {
        it->treeVersion = version;
        it->objects.clear();
        for (const AnimTrack& t : clip.tracks) {
            it->objects.push_back(t.path.empty() ? gameObject() : gameObject()->FindChild(t.path));
        }
    }
    return it->objects[track];
}

void Animator::Reset() {
    values_.assign(controller_ ? controller_->parameters.size() : 0, false);
    layers_.clear();
    if (!controller_) {
        return;
    }
    for (const AnimatorLayer& layer : controller_->layers) {
        LayerState ls;
        ls.state = layer.defaultState;
        layers_.push_back(ls);
    }
}

void Animator::SetBool(const std::string& name, bool value) {
    int p = controller_ ? controller_->FindParameter(name) : -1;
    if (p >= 0) {
        // A call before Awake finds no values yet, so they are created here; Awake then sees
        // matching sizes and keeps what was set.
        if (values_.size() != controller_->parameters.size()) {
            Reset();
        }
        values_[p] = value;
    }
}

bool Animator::GetBool(const std::string& name) const {
    int p = controller_ ? controller_->FindParameter(name) : -1;
    return p >= 0 && static_cast<size_t>(p) < values_.size() && values_[p];
}

void Animator::SetTrigger(const std::string& name) {
    SetBool(name, true);
}

void Animator::ResetTrigger(const std::string& name) {
    SetBool(name, false);
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) {
        return;
    }
    const AnimatorLayer& l = controller_->layers[layer];
    int index = l.FindState(state);
    if (index < 0) {
        return;
    }
    LayerState& ls = layers_[layer];
    ls.state = index;
    ls.time = normalizedTime * l.states[index].Length();
    // Jumping into the middle or the end (restoring a state) must not replay what the jump skipped.
    ls.fresh = normalizedTime <= 0.0f;
    ls.previous = -1;
}

bool Animator::IsInState(const std::string& state, int layer) const {
    return CurrentStateName(layer) == state;
}

float Animator::CurrentStateNormalizedTime(int layer) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) {
        return 0.0f;
    }
    const LayerState& ls = layers_[layer];
    return ls.time / controller_->layers[layer].states[ls.state].Length();
}

const std::string& Animator::CurrentStateName(int layer) const {
    static const std::string kNone;
    if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) {
        return kNone;
    }
    return controller_->layers[layer].states[layers_[layer].state].name;
}

// An empty list holds, which leaves the decision to the exit time. For a trigger the condition's
// `value` is not read: it only has to be set.
bool Animator::Conditions(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter& p = controller_->parameters[c.param];
        bool v = values_[c.param];
        if (p.type == AnimatorParameter::Type::Trigger ? !v : v != c.value) {
            return false;
        }
    }
    return true;
}

// Clears just the triggers this transition names; others stay set for a later one. There is room
// for one previous state, so a fade already running is cut short: going from A to B to C quickly
// fades from B alone.
void Animator::TakeTransition(LayerState& ls, const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        if (controller_->parameters[c.param].type == AnimatorParameter::Type::Trigger) {
            values_[c.param] = false;
        }
    }
    if (t.duration > 0.0f) {
        ls.previous = ls.state;
        ls.previousTime = ls.time;
        ls.fadeElapsed = 0.0f;
        ls.fadeDuration = t.duration;
    } else {
        ls.previous = -1;
    }
    ls.state = t.to;
    // The new state starts at 0 however far the old one overshot. Apply shows it in this same
    // step, while its events at time 0 wait for the next Advance, which `fresh` tells to include
    // them.
    ls.time = 0.0f;
    ls.fresh = true;
}

// Fires the events after `from` up to and including `to`. Leaving out `from` stops an event on the
// border of two steps from firing twice: with steps 0 to 0.5 and 0.5 to 1, one at 0.5 fires in the
// first. `includeFrom` lets a state just entered fire those at its start. Time running backwards
// fires nothing.
void Animator::FireEvents(const AnimatorState& state, float from, float to, bool includeFrom) {
    if (!state.clip || state.clip->events.empty() || to < from) {
        return;
    }
    const AnimationClip& clip = *state.clip;
    float len = clip.length;
    auto fireRange = [&](float lo, float hi, bool inclusiveLo) {
        for (const AnimEvent& e : clip.events) {
            bool after = inclusiveLo ? e.time >= lo : e.time > lo;
            if (!after || e.time > hi) {
                continue;
            }
            bool any = false;
            for (const auto& c : gameObject()->components()) {
                const OpInfo* op = c->type() != nullptr ? c->type()->FindOp(e.op) : nullptr;
                if (op == nullptr || op->args.size() != e.args.size()) {
                    continue;
                }
                BindContext ctx(&world(), world().resources(), clip.file);
                ctx.SetObject(gameObject(), gameObject()->Path());
                std::vector<OpArg> args(e.args.size());
                bool ok = true;
                for (size_t i = 0; i < e.args.size() && ok; ++i) {
                    ok = ReadArg(e.args[i], op->args[i], args[i], ctx);
                }
                if (!ok) {
                    std::fprintf(stderr, "%s: event %s at %g s: the arguments do not fit %s on %s\n",
                                 clip.file.c_str(), e.op.c_str(), e.time, c->type()->name.c_str(),
                                 gameObject()->Path().c_str());
                    continue;
                }
                op->call(c.get(), args);
                any = true;
            }
            if (!any) {
                std::fprintf(stderr, "%s: event %s at %g s: no component of %s has that operation\n",
                             clip.file.c_str(), e.op.c_str(), e.time, gameObject()->Path().c_str());
            }
        }
    };
    if (!state.loop) {
        // Once a state has passed its end, both limits clamp to the length and the range is empty,
        // so an event at the very end does not repeat.
        fireRange(std::clamp(from, 0.0f, len), std::clamp(to, 0.0f, len), includeFrom && from <= len);
        return;
    }
    // Splits the step where the loop restarts. With a length of 1 s, going from 0.8 to 2.3 gives
    // passes 0, 1 and 2, covering 0.8 to 1, 0 to 1 and 0 to 0.3.
    int firstPass = static_cast<int>(std::floor(from / len));
    // Up to 64 passes follow the first. Events of passes beyond that are dropped, while the
    // state's time still moves the full step.
    int lastPass = std::min(static_cast<int>(std::floor(to / len)), firstPass + kMaxPassesPerFrame);
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        float base = pass * len;
        float lo = std::max(from - base, 0.0f);
        float hi = std::min(to - base, len);
        // A pass that begins inside this step starts at its time 0, which belongs to it.
        bool inclusive = pass == firstPass ? includeFrom : true;
        fireRange(lo, hi, inclusive);
    }
}

// Tracks that only the old state has are written at full strength throughout the fade; once it
// ends they are no longer written from here. Tracks in both states are left to the second loop,
// which blends them.
void Animator::Apply(const AnimatorLayer& layer, const LayerState& ls) {
    const AnimatorState& state = layer.states[ls.state];
    float t = LocalTime(state, ls.time);
    const AnimatorState* prev = ls.previous >= 0 ? &layer.states[ls.previous] : nullptr;
    // The new state's share of the blend: 0.1 s into a 0.4 s fade gives 0.25, so a value going
    // from 0 to 10 is written as 2.5.
    float weight =
        prev != nullptr && ls.fadeDuration > 0.0f ? std::min(ls.fadeElapsed / ls.fadeDuration, 1.0f) : 1.0f;
    if (prev != nullptr && prev->clip) {
        float pt = LocalTime(*prev, ls.previousTime);
        const AnimationClip& clip = *prev->clip;
        for (size_t i = 0; i < clip.tracks.size(); ++i) {
            const AnimTrack& track = clip.tracks[i];
            if (state.clip && FindTrack(*state.clip, track) != nullptr) {
                continue;
            }
            if (GameObject* o = TargetOf(clip, i)) {
                SetProperty(o, track, track.ValueAt(pt), pt);
            }
        }
    }
    if (!state.clip) {
        return;
    }
    const AnimationClip& clip = *state.clip;
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimTrack& track = clip.tracks[i];
        GameObject* o = TargetOf(clip, i);
        if (o == nullptr) {
            continue;
        }
        float v = track.ValueAt(t);
        if (prev != nullptr && prev->clip && weight < 1.0f) {
            // Active and Sprite have nothing in between to blend, so they take the new state's
            // value from the start of the fade.
            if (const AnimTrack* from = FindTrack(*prev->clip, track);
                from != nullptr && track.property != AnimProperty::Active &&
                track.property != AnimProperty::Sprite) {
                v = Lerp(from->ValueAt(LocalTime(*prev, ls.previousTime)), v, weight);
            }
        }
        SetProperty(o, track, v, t);
    }
}

// Values come last within a layer, so a transition taken now is shown now. Layers are applied in
// order, and a later one overwrites a property that an earlier one also animates.
void Animator::Advance(float dt) {
    if (!controller_ || layers_.size() != controller_->layers.size()) {
        return;
    }
    dt *= speed;
    // The controller is held here so an event that swaps it cannot free what this loop reads.
    Asset<AnimatorController> controller = controller_;
    for (size_t li = 0; li < layers_.size() && controller == controller_; ++li) {
        const AnimatorLayer& layer = controller->layers[li];
        LayerState& ls = layers_[li];
        const AnimatorState& state = layer.states[ls.state];
        float from = ls.time;
        // Time is not wrapped for a looping state: LocalTime does that when sampling, and exit
        // times need the full count, so an exitTime of 2.5 is reached in the third pass.
        ls.time += dt * state.speed;
        bool fresh = ls.fresh;
        // Cleared before the events fire, so that a Play called by one of them can set it again.
        ls.fresh = false;
        if (ls.previous >= 0) {
            ls.previousTime += dt * layer.states[ls.previous].speed;
            // The fade follows the animator's speed but not the states': at speed 2 a fade of 0.5
            // s lasts 0.25 s.
            ls.fadeElapsed += dt;
            if (ls.fadeElapsed >= ls.fadeDuration) {
                ls.previous = -1;
            }
        }
        int before = ls.state;
        FireEvents(state, from, ls.time, fresh);
        // Swapping the controller rebuilds layers_, so `ls` must not be touched after it. If an
        // event switched the object off, this step's transitions and values are left out.
        if (controller != controller_ || !gameObject()->activeInHierarchy()) {
            return;
        }
        // An event may have moved this layer with Play; the state it asked for is then shown
        // before a transition is tried.
        if (ls.state == before) {
            float normalized = ls.time / state.Length();
            const AnimatorTransition* chosen = nullptr;
            // Pass 0 tries the "Any" transitions and pass 1 those leaving this state, which may
            // lead back to it. The first in list order wins, and a layer takes at most one per
            // step.
            for (int pass = 0; pass < 2 && chosen == nullptr; ++pass) {
                for (const AnimatorTransition& t : layer.transitions) {
                    bool fromHere = pass == 0 ? t.from < 0 && t.to != ls.state : t.from == ls.state;
                    if (fromHere && Conditions(t) && (!t.exitTime || normalized >= *t.exitTime)) {
                        chosen = &t;
                        break;
                    }
                }
            }
            if (chosen != nullptr) {
                TakeTransition(ls, *chosen);
            }
        }
        Apply(layer, ls);
    }
}

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Field("controller", &Animator::controller_);
    t.Field("speed", &Animator::speed);
    t.Field("updateMode", &Animator::updateMode);
    t.Op("SetBool", &Animator::SetBool);
    t.Op("SetTrigger", &Animator::SetTrigger);
    t.Op("ResetTrigger", &Animator::ResetTrigger);
    t.Op("Play", &Animator::Play);
}

TW_REGISTER_COMPONENT(Animator) {
    Animator::Describe(t);
}

}  // namespace tw
