/*
 * Keeps the registry of component types and turns content nodes into typed field values. Add only
 * collects types; the first look-up runs Finalize, which copies the fields and ops of base classes
 * into each type, and a later Add makes the next look-up run it again. On the reading side, a
 * codec that meets a wrong value records a problem in the BindContext and leaves its target as it
 * was, so reading can go on and gather further problems. Each problem carries the field path held
 * by the context at that moment.
 */
#include "engine/core/Reflection.h"

#include <cmath>

#include "engine/core/World.h"

namespace tw {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::Int:
            return "an integer";
        case ArgKind::Float:
            return "a number";
        case ArgKind::Bool:
            return "a boolean";
        case ArgKind::String:
            return "a string";
        case ArgKind::Object:
            return "an object reference";
    }
    return "a value";
}

namespace detail {
// detail::As calls this once per C++ type, through a static local, so a type keeps its number for
// the whole run.
int NextTypeSlot() {
    static int next = 0;
    return next++;
}
signed char& KnownIsA(const TypeInfo& type, int slot) {
    // The table grows on demand, with -1 for "not asked yet"; As then stores 0 or 1. Asking for
    // slot 5 in a table of two grows it to six entries, the new ones all -1.
    if (size_t(slot) >= type.isA.size()) {
        type.isA.resize(size_t(slot) + 1, -1);
    }
    return type.isA[size_t(slot)];
}
}  // namespace detail

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    for (const auto& f : fields) {
        if (f.name == field) {
            return &f;
        }
    }
    return nullptr;
}

const OpInfo* TypeInfo::FindOp(const std::string& op) const {
    for (const auto& o : ops) {
        if (o.name == op) {
            return &o;
        }
    }
    return nullptr;
}

// The function-local static is built on the first call, so types can register during static
// initialisation whichever file runs first.
TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    types_.push_back(std::move(info));
    // The new type still has to be merged with its bases, so the next look-up must finalize again.
    finalized_ = false;
}

void TypeRegistry::Finalize() {
    if (finalized_) {
        return;
    }
    finalized_ = true;
    // Registration runs in static initialisation, in no fixed order across files, so base classes
    // are merged in here, on first use.
    std::map<std::type_index, TypeInfo*> byType;
    for (auto& t : types_) {
        byType[t->type] = t.get();
    }
    std::function<void(TypeInfo*, int)> merge = [&](TypeInfo* t, int depth) {
        // The base list is taken out before the work starts, so a type reached again, as the base
        // of several others, has nothing left to merge and is not processed twice. A moved-from
        // vector has no guaranteed content, hence the clear.
        std::vector<std::type_index> bases = std::move(t->bases);
        t->bases.clear();
        for (const auto& b : bases) {
            auto it = byType.find(b);
            // A base that was never registered adds nothing and is skipped.
            if (it == byType.end() || depth > 16) {
                continue;
            }
            // The base is completed first, so members of more distant ancestors arrive through it:
            // with C derived from B and B from A, B gains the fields of A before C copies from B.
            merge(it->second, depth + 1);
            for (const auto& f : it->second->fields) {
                // A name the type already has wins, so a derived class can replace a field of its
                // base; ops follow the same rule.
                if (!t->FindField(f.name)) {
                    t->fields.push_back(f);
                }
            }
            for (const auto& o : it->second->ops) {
                if (!t->FindOp(o.name)) {
                    t->ops.push_back(o);
                }
            }
        }
    };
    for (auto& t : types_) {
        merge(t.get(), 0);
    }
    // Cleared because Finalize can run more than once and would otherwise add these ops again.
    objectOps_.clear();
    OpInfo setActive;
    setActive.name = "SetActive";
    setActive.args = {ArgKind::Bool};
    setActive.call = [](void* self, const std::vector<OpArg>& args) {
        // The caller must pass a GameObject as self and one bool argument, as declared in args;
        // std::get throws when the argument holds another type.
        static_cast<GameObject*>(self)->SetActive(std::get<bool>(args[0]));
    };
    objectOps_.push_back(setActive);
    OpInfo destroy;
    destroy.name = "Destroy";
    destroy.call = [](void* self, const std::vector<OpArg>&) { static_cast<GameObject*>(self)->Destroy(); };
    objectOps_.push_back(destroy);
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    Finalize();
    for (const auto& t : types_) {
        if (t->name == name) {
            return t.get();
        }
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    Finalize();
    for (const auto& t : types_) {
        if (t->type == type) {
            return t.get();
        }
    }
    return nullptr;
}

const OpInfo* TypeRegistry::FindObjectOp(const std::string& op) {
    Finalize();
    for (const auto& o : objectOps_) {
        if (o.name == op) {
            return &o;
        }
    }
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    Finalize();
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_) {
        out.push_back(t.get());
    }
    return out;
}

BindContext::BindContext(World* world, Resources& resources, std::string file)
    : world_(world), resources_(resources), file_(std::move(file)) {}

// Each push needs a matching PopField, or later problems would be reported under the wrong field.
void BindContext::PushField(const std::string& name) {
    fieldPath_.push_back(name);
}
void BindContext::PopField() {
    fieldPath_.pop_back();
}

void BindContext::Problem(const std::string& message) {
    std::string field;
    // Names are joined by dots, except before an index: "slots", "[2]" and "icon" become
    // "slots[2].icon".
    for (const auto& f : fieldPath_) {
        if (!field.empty() && f[0] != '[') {
            field += ".";
        }
        field += f;
    }
    problems_.push_back(ContentProblem{file_, objectPath_, field, message});
}

// Turns a reference into an object. Null is a valid "no object" and reports nothing; a malformed
// or unresolved reference reports a problem and also gives nullptr. The order of the branches
// matters: references relative to the current object come first, then findByPath, when set, takes
// all the others, and only without it is the world asked.
GameObject* BindContext::ResolveObject(const Node& value) {
    if (value.IsNull()) {
        return nullptr;
    }
    if (!value.IsString() || value.AsString().empty() || value.AsString()[0] != '@') {
        Problem("expected an object reference (\"@Path\"), found " + value.KindName());
        return nullptr;
    }
    const std::string& ref = value.AsString();
    GameObject* found = nullptr;
    if (ref == "@.") {
        found = object_;
    } else if (ref.rfind("@./", 0) == 0 && object_ != nullptr) {
        found = object_->FindChild(ref.substr(3));
    } else if (findByPath) {
        found = findByPath(ref.substr(1));
    } else if (world_ != nullptr && ref.rfind("@^", 0) == 0) {
        // A reference inside a prefab, to the prefab instance it was expanded into.
        size_t slash = ref.find('/');
        // For "@^Lamp/Bulb" the slash is at 6, so four characters from position 2 give the
        // instance "Lamp", and "Bulb" is then looked up below it. Without a slash the instance
        // itself is meant.
        GameObject* instance = world_->FindPrefabInstance(
            ref.substr(2, slash == std::string::npos ? std::string::npos : slash - 2));
        found =
            instance && slash != std::string::npos ? instance->FindChild(ref.substr(slash + 1)) : instance;
    } else if (world_ != nullptr) {
        found = world_->FindByPath(ref.substr(1));
    }
    if (found == nullptr) {
        Problem("the reference " + ref + " does not resolve to an object" +
                (ref.rfind("@^", 0) == 0 ? " inside its prefab" : ""));
    }
    return found;
}

void FieldCodec<bool>::Read(const Node& v, bool& out, BindContext& ctx) {
    if (!v.IsBool()) {
        ctx.Problem("expected a boolean, found " + v.KindName());
        return;
    }
    out = v.AsBool();
}

void FieldCodec<int>::Read(const Node& v, int& out, BindContext& ctx) {
    // The test is on how the number was written: 2.0 is refused although its value is whole.
    if (!v.IsInteger()) {
        ctx.Problem("expected an integer, found " + v.KindName());
        return;
    }
    out = static_cast<int>(v.AsNumber());
}

void FieldCodec<float>::Read(const Node& v, float& out, BindContext& ctx) {
    if (!v.IsNumber()) {
        ctx.Problem("expected a number, found " + v.KindName());
        return;
    }
    out = static_cast<float>(v.AsNumber());
}

void FieldCodec<std::string>::Read(const Node& v, std::string& out, BindContext& ctx) {
    if (!v.IsString()) {
        ctx.Problem("expected a string, found " + v.KindName());
        return;
    }
    out = v.AsString();
}

namespace {
// Fills `out`, which must have room for maxCount floats. A non-number part-way leaves the earlier
// entries already written, so callers pass a temporary array and copy it only on success.
bool ReadNumbers(const Node& v, float* out, size_t minCount, size_t maxCount) {
    if (!v.IsArray() || v.Size() < minCount || v.Size() > maxCount) {
        return false;
    }
    for (size_t i = 0; i < v.Size(); ++i) {
        if (!v.At(i).IsNumber()) {
            return false;
        }
        out[i] = static_cast<float>(v.At(i).AsNumber());
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}  // namespace

void FieldCodec<Vec2>::Read(const Node& v, Vec2& out, BindContext& ctx) {
    float n[2] = {out.x, out.y};
    if (!ReadNumbers(v, n, 2, 2)) {
        ctx.Problem("expected [x, y], found " + v.KindName());
        return;
    }
    out = {n[0], n[1]};
}

void FieldCodec<Vec3>::Read(const Node& v, Vec3& out, BindContext& ctx) {
    float n[3] = {out.x, out.y, out.z};
    if (!ReadNumbers(v, n, 2, 3)) {
        ctx.Problem("expected [x, y] or [x, y, z], found " + v.KindName());
        return;
    }
    // With two numbers z keeps the value it had, so [x, y] moves an object without changing its
    // depth.
    out = {n[0], n[1], v.Size() == 3 ? n[2] : out.z};
}

void FieldCodec<Color>::Read(const Node& v, Color& out, BindContext& ctx) {
    if (v.IsString()) {
        // "#rrggbb" or "#rrggbbaa"
        const std::string& s = v.AsString();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            // Each step reads the two digits after position i. For "#ff8000" i runs over 0, 2 and
            // 4, giving 255, 128 and 0, so about 1, 0.502 and 0 after the division; alpha keeps
            // its preset 1. Nine characters add a fourth step for alpha.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = HexDigit(s[i + 1]);
                int lo = HexDigit(s[i + 2]);
                // HexDigit gives -1 for a bad digit; the channel is still computed, but ok stays
                // false and the result is dropped.
                ok = ok && hi >= 0 && lo >= 0;
                c[i / 2] = float(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {c[0], c[1], c[2], c[3]};
                return;
            }
        }
        ctx.Problem("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\"");
        return;
    }
    float n[4] = {1, 1, 1, 1};
    if (!ReadNumbers(v, n, 3, 4)) {
        ctx.Problem("expected a colour [r, g, b, a] or \"#rrggbbaa\", found " + v.KindName());
        return;
    }
    // Array channels are taken as written, not divided by 255, and three numbers mean an alpha of
    // 1.
    out = {n[0], n[1], n[2], v.Size() == 4 ? n[3] : 1.0f};
}

}  // namespace tw
