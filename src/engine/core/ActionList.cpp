/*
 * Binds configured calls when scene data is read and runs them later. FieldCodec<ActionList>::Read
 * turns each array entry into an ActionCall with its target, operation and arguments converted by
 * ReadArg, so Invoke looks nothing up by name. SendMessage is the separate route for an operation
 * named at run time: it searches the object's components and fits the arguments to each one
 * through FitArg. Errors in the data are reported to the BindContext, while SendMessage only tells
 * by its result whether a component took the call.
 */
#include "engine/core/ActionList.h"

namespace tw {

void ActionList::Invoke() const {
    // Copy first: a call may change the list's owner (for example switch it off and rebind it).
    const std::vector<ActionCall> snapshot = calls;
    for (const ActionCall& call : snapshot) {
        // Checked anew for each call, because an earlier call in the same list may have destroyed
        // this target.
        GameObject* target = call.target.Get();
        if (target == nullptr || target->IsDestroyed()) {
            continue;
        }
        // Without a type the operation belongs to the object itself, so it receives the GameObject
        // pointer rather than a component.
        if (call.type == nullptr) {
            call.op->call(target, call.args);
            continue;
        }
        // The list stores the type and not the component, so the component is found again on each
        // run. The first one of that type takes the call; if none is left, the call does nothing.
        for (const auto& c : target->components()) {
            if (c->type() == call.type) {
                call.op->call(c.get(), call.args);
                break;
            }
        }
    }
}

// The alternative stored in `out` always matches `kind`, which is what the bound operation expects
// to find. On false `out` is left as it was, and reporting the problem is up to the caller.
bool ReadArg(const Node& v, ArgKind kind, OpArg& out, BindContext& ctx) {
    switch (kind) {
        case ArgKind::Int:
            if (!v.IsInteger()) {
                return false;
            }
            out = static_cast<int>(v.AsNumber());
            return true;
        case ArgKind::Float:
            // Whole numbers pass too and are stored as float, so 3 becomes 3.0f.
            if (!v.IsNumber()) {
                return false;
            }
            out = static_cast<float>(v.AsNumber());
            return true;
        case ArgKind::Bool:
            if (!v.IsBool()) {
                return false;
            }
            out = v.AsBool();
            return true;
        case ArgKind::String:
            if (!v.IsString()) {
                return false;
            }
            out = v.AsString();
            return true;
        case ArgKind::Object: {
            if (!v.IsString() && !v.IsNull()) {
                return false;
            }
            // True here means only that the value has the right form; a null result from
            // ResolveObject does not make it false.
            out = ObjectHandle(ctx.ResolveObject(v));
            return true;
        }
    }
    return false;
}

// A faulty entry is dropped and reading goes on with the next, so one load can report problems in
// several entries. Every path out of the loop body must call PopField once to match the PushField
// at its top, or later problems would be reported under the wrong field.
void FieldCodec<ActionList>::Read(const Node& v, ActionList& out, BindContext& ctx) {
    out.calls.clear();
    if (!v.IsArray()) {
        ctx.Problem("expected an action list (an array), found " + v.KindName());
        return;
    }
    for (size_t i = 0; i < v.Size(); ++i) {
        ctx.PushField("[" + std::to_string(i) + "]");
        const Node& entry = v.At(i);
        const Node* target = entry.IsObject() ? entry.Find("target") : nullptr;
        const Node* op = entry.IsObject() ? entry.Find("op") : nullptr;
        if (target == nullptr || op == nullptr || !op->IsString()) {
            ctx.Problem("an action needs \"target\" and \"op\"");
            ctx.PopField();
            continue;
        }
        // An unknown key is reported, but the entry is still bound.
        for (size_t k = 0; k < entry.Size(); ++k) {
            const std::string& key = entry.KeyAt(k);
            if (key != "target" && key != "op" && key != "type" && key != "args") {
                ctx.Problem("unknown key \"" + key + "\" in an action");
            }
        }
        ActionCall call;
        GameObject* object = ctx.ResolveObject(*target);
        if (object == nullptr) {
            ctx.PopField();
            continue;
        }
        call.target = ObjectHandle(object);
        const Node* type = entry.Find("type");
        std::string typeName = type && type->IsString() ? type->AsString() : "";
        auto& registry = TypeRegistry::Instance();
        // call.type stays null in this branch, which is how Invoke knows to call the object
        // itself.
        if (typeName == "GameObject") {
            call.op = registry.FindObjectOp(op->AsString());
        } else {
            // With a type given, components of other types are passed over; without one, the first
            // component whose type has the operation decides call.type.
            for (const auto& c : object->components()) {
                if (!typeName.empty() && c->type()->name != typeName) {
                    continue;
                }
                if (const OpInfo* found = c->type()->FindOp(op->AsString())) {
                    call.type = c->type();
                    call.op = found;
                    break;
                }
            }
            // Tested before the missing operation below, so a misspelt type gets its own message.
            if (!typeName.empty() && registry.Find(typeName) == nullptr) {
                ctx.Problem("unknown component type \"" + typeName + "\"");
                ctx.PopField();
                continue;
            }
        }
        if (call.op == nullptr) {
            ctx.Problem("no operation \"" + op->AsString() + "\" on " + object->Path() +
                        (typeName.empty() ? "" : " (" + typeName + ")"));
            ctx.PopField();
            continue;
        }
        const Node* args = entry.Find("args");
        // A missing "args", or one that is not an array, counts as no arguments, which fits only
        // operations that take none.
        size_t given = args && args->IsArray() ? args->Size() : 0;
        if (given != call.op->args.size()) {
            ctx.Problem("\"" + call.op->name + "\" takes " + std::to_string(call.op->args.size()) +
                        " argument(s), " + std::to_string(given) + " given");
            ctx.PopField();
            continue;
        }
        bool ok = true;
        for (size_t a = 0; a < given; ++a) {
            OpArg arg;
            if (!ReadArg(args->At(a), call.op->args[a], arg, ctx)) {
                ctx.Problem("argument " + std::to_string(a) + " of \"" + call.op->name + "\" must be " +
                            ArgKindName(call.op->args[a]) + ", found " + args->At(a).KindName());
                ok = false;
                break;
            }
            call.args.push_back(std::move(arg));
        }
        // A single argument that does not fit drops the whole call, so no call is stored with part
        // of its arguments.
        if (ok) {
            out.calls.push_back(std::move(call));
        }
        ctx.PopField();
    }
}

namespace {
// Fits an argument to the kind an operation takes: an integer serves where a number is wanted.
bool FitArg(const OpArg& in, ArgKind kind, OpArg& out) {
    switch (kind) {
        case ArgKind::Int:
            if (!std::holds_alternative<int>(in))
                return false;
            break;
        case ArgKind::Float:
            // The conversion goes one way: int 2 becomes 2.0f for a Float, but a float is refused
            // where an Int is wanted, even if it is whole.
            if (std::holds_alternative<int>(in)) {
                out = float(std::get<int>(in));
                return true;
            }
            if (!std::holds_alternative<float>(in))
                return false;
            break;
        case ArgKind::Bool:
            if (!std::holds_alternative<bool>(in))
                return false;
            break;
        case ArgKind::String:
            if (!std::holds_alternative<std::string>(in))
                return false;
            break;
        case ArgKind::Object:
            if (!std::holds_alternative<ObjectHandle>(in))
                return false;
            break;
    }
    out = in;
    return true;
}
}  // namespace

bool SendMessage(GameObject* object, const std::string& op, const std::vector<OpArg>& args) {
    if (object == nullptr) {
        return false;
    }
    bool any = false;
    // The pointers are collected first, so an operation that adds a component to the object
    // neither disturbs the loop nor sends the message to the newcomer.
    std::vector<Component*> targets;
    for (const auto& c : object->components()) {
        targets.push_back(c.get());
    }
    for (Component* c : targets) {
        const OpInfo* info = c->type() ? c->type()->FindOp(op) : nullptr;
        if (info == nullptr || info->args.size() != args.size()) {
            continue;
        }
        // Fitted afresh for each component, since operations of the same name may differ in kinds:
        // the argument 1 can reach one as an int and the next as 1.0f.
        std::vector<OpArg> fitted(args.size());
        bool fits = true;
        for (size_t i = 0; i < args.size() && fits; ++i) {
            fits = FitArg(args[i], info->args[i], fitted[i]);
        }
        if (fits) {
            info->call(c, fitted);
            any = true;
        }
    }
    return any;
}

}  // namespace tw
