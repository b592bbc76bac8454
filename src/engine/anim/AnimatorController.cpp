/*
 * Turns a controller's parsed JSON into parameters, layers, states and transitions, with names
 * resolved to list indices so that playing needs no name lookups for transitions or conditions.
 * LoadAsset reads the node and FromNode builds from it, loading each state's clip on the way.
 * Problems are gathered as it goes and thrown together, so one run reports as many as it can. A
 * controller is returned only when there were none.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/ContentError.h"
#include "engine/core/Resources.h"

namespace tw {

// With 1 s for an empty state, normalised time equals seconds there: an exitTime of 0.5 is reached
// after 0.5 s of state time.
float AnimatorState::Length() const {
    return clip != nullptr ? clip->length : 1.0f;
}

// The first match wins when two states share a name, so a transition cannot reach the second by
// name.
int AnimatorLayer::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadAsset(Resources& resources,
                                                                  const std::string& path) {
    return FromNode(resources.ReadNode(path), path, resources);
}

namespace {

// A missing key and a value of another type both give "", so callers need a single check for
// either.
std::string StringAt(const Node& n, const char* key) {
    const Node* v = n.Find(key);
    return v != nullptr && v->IsString() ? v->AsString() : std::string();
}

}  // namespace

// Order matters: parameters are read before layers, and a layer's states before its default state
// and transitions, because the later parts look up names in the earlier ones. Animator uses the
// resulting indices without checking them, so one left at -1 by an unknown name must end in the
// throw at the bottom.
std::shared_ptr<AnimatorController> AnimatorController::FromNode(const Node& node, const std::string& file,
                                                                 Resources& resources) {
    std::vector<ContentProblem> problems;
    auto problem = [&](const std::string& place, const std::string& message) {
        problems.push_back(ContentProblem{file, "", place, message});
    };
    auto c = std::make_shared<AnimatorController>();
    if (!node.IsObject()) {
        problem("", "a controller must be an object, found " + node.KindName());
        throw ContentError(problems);
    }
    if (const Node* params = node.Find("parameters"); params != nullptr && params->IsArray()) {
        for (size_t i = 0; i < params->Size(); ++i) {
            std::string place = "parameters[" + std::to_string(i) + "]";
            AnimatorParameter p;
            p.name = StringAt(params->At(i), "name");
            std::string type = StringAt(params->At(i), "type");
            if (p.name.empty()) {
                problem(place + ".name", "a parameter needs a name");
            }
            if (type == "Trigger") {
                p.type = AnimatorParameter::Type::Trigger;
            } else if (type != "Bool") {
                problem(place + ".type", "expected \"Bool\" or \"Trigger\"");
            }
            // Kept even when its type is wrong, so conditions naming it do not add problems of
            // their own.
            c->parameters.push_back(p);
        }
    }
    const Node* layers = node.Find("layers");
    if (layers == nullptr || !layers->IsArray() || layers->Size() == 0) {
        problem("layers", "a controller needs at least one layer");
        throw ContentError(problems);
    }
    for (size_t li = 0; li < layers->Size(); ++li) {
        const Node& ln = layers->At(li);
        std::string lplace = "layers[" + std::to_string(li) + "]";
        AnimatorLayer layer;
        layer.name = StringAt(ln, "name");
        const Node* states = ln.Find("states");
        if (states == nullptr || !states->IsArray() || states->Size() == 0) {
            problem(lplace + ".states", "a layer needs at least one state");
            // Skips the rest of the layer, where every state name would be reported as unknown.
            continue;
        }
        for (size_t si = 0; si < states->Size(); ++si) {
            const Node& sn = states->At(si);
            std::string splace = lplace + ".states[" + std::to_string(si) + "]";
            AnimatorState st;
            st.name = StringAt(sn, "name");
            if (st.name.empty()) {
                problem(splace + ".name", "a state needs a name");
            }
            if (const Node* clip = sn.Find("clip"); clip != nullptr && clip->IsString()) {
                try {
                    st.clip = resources.Load<AnimationClip>(clip->AsString());
                } catch (const ContentError& e) {
                    // A clip that fails to load becomes one problem of this controller, and
                    // checking goes on with the state left empty.
                    problem(splace + ".clip", e.what());
                }
            } else if (clip != nullptr && !clip->IsNull()) {
                problem(splace + ".clip", "expected a clip path or null");
            }
            if (const Node* speed = sn.Find("speed"); speed != nullptr && speed->IsNumber()) {
                st.speed = static_cast<float>(speed->AsNumber());
            }
            // The clip's setting comes first so the state's own "loop" can override it. An empty
            // state loops only if it says so itself.
            st.loop = st.clip != nullptr && st.clip->loop;
            if (const Node* loop = sn.Find("loop"); loop != nullptr && loop->IsBool()) {
                st.loop = loop->AsBool();
            }
            layer.states.push_back(std::move(st));
        }
        std::string def = StringAt(ln, "defaultState");
        // Without a defaultState the layer starts in its first state, which exists because empty
        // lists were turned away above.
        layer.defaultState = def.empty() ? 0 : layer.FindState(def);
        if (layer.defaultState < 0) {
            problem(lplace + ".defaultState", "no state is called \"" + def + "\"");
            layer.defaultState = 0;
        }
        if (const Node* transitions = ln.Find("transitions");
            transitions != nullptr && transitions->IsArray()) {
            for (size_t ti = 0; ti < transitions->Size(); ++ti) {
                const Node& tn = transitions->At(ti);
                std::string tplace = lplace + ".transitions[" + std::to_string(ti) + "]";
                AnimatorTransition t;
                std::string from = StringAt(tn, "from");
                t.from = from == "Any" ? -1 : layer.FindState(from);
                // -1 stands both for "Any" and for a name not found, so the text itself has to be
                // compared to tell them apart.
                if (from != "Any" && t.from < 0) {
                    problem(tplace + ".from", "no state is called \"" + from + "\" (or use \"Any\")");
                }
                std::string to = StringAt(tn, "to");
                t.to = layer.FindState(to);
                if (t.to < 0) {
                    problem(tplace + ".to", "no state is called \"" + to + "\"");
                }
                if (const Node* conds = tn.Find("conditions"); conds != nullptr && conds->IsArray()) {
                    for (size_t ci = 0; ci < conds->Size(); ++ci) {
                        const Node& cn = conds->At(ci);
                        AnimatorCondition cond;
                        std::string param = StringAt(cn, "param");
                        cond.param = c->FindParameter(param);
                        if (cond.param < 0) {
                            problem(tplace + ".conditions[" + std::to_string(ci) + "].param",
                                    "no parameter is called \"" + param + "\"");
                        }
                        // Left out, the value stays true, so a condition can name just its
                        // parameter.
                        if (const Node* v = cn.Find("value"); v != nullptr && v->IsBool()) {
                            cond.value = v->AsBool();
                        }
                        t.conditions.push_back(cond);
                    }
                }
                // null or a missing key leaves exitTime unset, which differs from 0: an exitTime
                // of 0 is reached at once and counts as a reason to leave.
                if (const Node* exit = tn.Find("exitTime"); exit != nullptr && exit->IsNumber()) {
                    t.exitTime = static_cast<float>(exit->AsNumber());
                }
                if (const Node* d = tn.Find("duration"); d != nullptr && d->IsNumber()) {
                    t.duration = static_cast<float>(d->AsNumber());
                }
                // An empty condition list always holds, so without an exit time such a transition
                // would be taken the first time it was tried.
                if (t.conditions.empty() && !t.exitTime) {
                    problem(tplace, "a transition needs conditions or an exitTime");
                }
                layer.transitions.push_back(std::move(t));
            }
        }
        c->layers.push_back(std::move(layer));
    }
    if (!problems.empty()) {
        throw ContentError(problems);
    }
    return c;
}

}  // namespace tw
