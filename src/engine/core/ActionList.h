// Configured action lists: an ordered list of calls of bound operations on named targets, as set
// in scene files. Buttons, taps, pointer press and release, animation events, event-callback entries
// and checkpoint triggers all carry one.
//
// Scene form: [{"target": "@Path", "type": "SmartUtilities", "op": "MasterUseItem", "args": [0]}].
// "type" may be left out (the first component on the target with that operation) or be "GameObject"
// for the object's own SetActive(bool) and Destroy(). Every call is checked when the scene loads.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Reflection.h"

namespace tw {

struct ActionCall {
    ObjectHandle target;
    const TypeInfo* type = nullptr;  // nullptr: an operation of the GameObject itself
    const OpInfo* op = nullptr;
    std::vector<OpArg> args;
};

class ActionList {
public:
    // Runs every call in order. A call whose target has been removed since is passed over.
    void Invoke() const;
    bool Empty() const { return calls.empty(); }

    std::vector<ActionCall> calls;
};

template <>
struct FieldCodec<ActionList> {
    static void Read(const Node& v, ActionList& out, BindContext& ctx);
};

// Calls `op` with `args` on every component of `object` that has it with arguments of those kinds (an
// integer also serves a number); animation events use this. False when no component took the call.
bool SendMessage(GameObject* object, const std::string& op, const std::vector<OpArg>& args = {});

// Converts a scene value to an argument of the wanted kind; false when it does not fit.
bool ReadArg(const Node& v, ArgKind kind, OpArg& out, BindContext& ctx);

}  // namespace tw
