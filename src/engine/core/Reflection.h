// The reflection registry: every component type registers its name, its configurable fields (set
// from scene files) and its bindable operations (called by name from action lists, animation events
// and delayed calls, with 0 to 3 arguments of type int, float, bool, string or object).
//
//   TW_REGISTER_COMPONENT(CribControl) {
//       t.Field("gelIsUsed", &CribControl::gelIsUsed);
//       t.Op("GelHasBeenApplied", &CribControl::GelHasBeenApplied);
//   }
//
// Field types: bool, int, float, std::string, Vec2, Vec3, Color, enums with EnumNames, GameObject*,
// ObjectHandle, pointers to component types, Asset<T>, ActionList, std::vector of any of these, and
// plain structs with a static Reflect(StructBuilder<S>&).
#pragma once

#include <cassert>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/math/Vector.h"

namespace tw {

class Resources;
class BindContext;

// An argument of a bound operation.
enum class ArgKind { Int, Float, Bool, String, Object };
using OpArg = std::variant<int, float, bool, std::string, ObjectHandle>;
const char* ArgKindName(ArgKind kind);

struct OpInfo {
    std::string name;
    std::vector<ArgKind> args;
    // `self` is the Component (or, for the GameObject pseudo-type, the GameObject).
    std::function<void(void* self, const std::vector<OpArg>& args)> call;
    // A restore: puts its object straight into a later state when a saved game resumes, so it is
    // meant to be bound to a resume trigger (the content check reports one that is not).
    bool restore = false;
};

struct FieldInfo {
    std::string name;
    std::function<void(Component& self, const Node& value, BindContext& ctx)> read;
    // For reference fields (objects, components, assets and lists of them): whether the field
    // refers to something; empty for other fields.
    std::function<bool(const Component& self)> isSet;
    // The component cannot work with the field left empty; the scene builder refuses a scene that
    // leaves it so (see TypeBuilder::Required).
    bool required = false;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    // Execution order of Awake/OnEnable and Start within one scene load: lower runs first.
    int order = 0;
    // Which per-frame hooks the class has (its own or an intermediate base's): the World lists only
    // components with work in a phase.
    bool hasFixedUpdate = true;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    std::vector<std::type_index> bases;
    // Names of the enumeration values (story markers) that this type's own code records, for the
    // content check's "recorded by nothing" report; configured recordings are found in the content.
    std::vector<std::string> records;
    // Remembered answers of GameObject::GetComponent<T> for this type, by the T's slot (-1 unknown).
    mutable std::vector<signed char> isA;

    const FieldInfo* FindField(const std::string& field) const;
    const OpInfo* FindOp(const std::string& op) const;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    void Add(std::unique_ptr<TypeInfo> info);
    // By registered name or by C++ type; nullptr when unknown.
    const TypeInfo* Find(const std::string& name);
    const TypeInfo* Find(std::type_index type);
    template <class T>
    const TypeInfo& Get();
    // The GameObject pseudo-type's operations (SetActive, Destroy), callable from action lists.
    const OpInfo* FindObjectOp(const std::string& op);
    std::vector<const TypeInfo*> All();

private:
    void Finalize();
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::vector<OpInfo> objectOps_;
    bool finalized_ = false;
};

// Resolves references and assets while a scene's fields are set, and collects the problems found.
class BindContext {
public:
    // `world` is null when reading a data file, which can hold no object references.
    BindContext(World* world, Resources& resources, std::string file);

    World* world() const { return world_; }
    Resources& resources() const { return resources_; }
    const std::string& file() const { return file_; }

    // The object whose fields are being set (for "@." relative references) and the field path.
    void SetObject(GameObject* object, std::string path) {
        object_ = object;
        objectPath_ = std::move(path);
    }
    GameObject* object() const { return object_; }
    void PushField(const std::string& name);
    void PopField();

    // Records a problem at the current object and field; binding goes on to find more.
    void Problem(const std::string& message);
    const std::vector<ContentProblem>& problems() const { return problems_; }

    // "@Root/Child", "@." (this object) or "@./Child"; null -> nullptr. Records a problem when the
    // reference does not resolve.
    GameObject* ResolveObject(const Node& value);

    // Resolves an object path; the hook lets a scene under construction answer before it is live.
    std::function<GameObject*(const std::string& path)> findByPath;

private:
    World* world_;
    Resources& resources_;
    std::string file_;
    GameObject* object_ = nullptr;
    std::string objectPath_;
    std::vector<std::string> fieldPath_;
    std::vector<ContentProblem> problems_;
};

// Enum names for fields: specialise EnumNames<E> with `static std::span<const EnumEntry<E>> Entries()`.
template <class E>
struct EnumEntry {
    E value;
    const char* name;
};
template <class E>
struct EnumNames;

template <class E, class = void>
struct HasEnumNames : std::false_type {};
template <class E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::Entries())>> : std::true_type {};

// The name of an enum value, or "" when it has none.
template <class E>
const char* EnumName(E value) {
    for (const auto& e : EnumNames<E>::Entries()) {
        if (e.value == value) {
            return e.name;
        }
    }
    return "";
}
// The value with that name, or false.
template <class E>
bool EnumFromName(const std::string& name, E& out) {
    for (const auto& e : EnumNames<E>::Entries()) {
        if (name == e.name) {
            out = e.value;
            return true;
        }
    }
    return false;
}

// Shared assets loaded through Resources (sprites, clips, texts, controllers, data files).
template <class T>
using Asset = std::shared_ptr<const T>;

template <class S>
class StructBuilder;

template <class S, class = void>
struct HasReflect : std::false_type {};
template <class S>
struct HasReflect<S, std::void_t<decltype(S::Reflect(std::declval<StructBuilder<S>&>()))>> : std::true_type {
};

template <class T, class = void>
struct FieldCodec;

// Reads `value` into `out`, recording a problem in `ctx` when it does not fit.
template <class T>
void ReadField(const Node& value, T& out, BindContext& ctx) {
    FieldCodec<T>::Read(value, out, ctx);
}

template <>
struct FieldCodec<bool> {
    static void Read(const Node& v, bool& out, BindContext& ctx);
};
template <>
struct FieldCodec<int> {
    static void Read(const Node& v, int& out, BindContext& ctx);
};
template <>
struct FieldCodec<float> {
    static void Read(const Node& v, float& out, BindContext& ctx);
};
template <>
struct FieldCodec<std::string> {
    static void Read(const Node& v, std::string& out, BindContext& ctx);
};
template <>
struct FieldCodec<Vec2> {
    static void Read(const Node& v, Vec2& out, BindContext& ctx);
};
template <>
struct FieldCodec<Vec3> {
    static void Read(const Node& v, Vec3& out, BindContext& ctx);
};
template <>
struct FieldCodec<Color> {
    static void Read(const Node& v, Color& out, BindContext& ctx);
};
template <>
struct FieldCodec<GameObject*> {
    static void Read(const Node& v, GameObject*& out, BindContext& ctx) { out = ctx.ResolveObject(v); }
};
template <>
struct FieldCodec<ObjectHandle> {
    static void Read(const Node& v, ObjectHandle& out, BindContext& ctx) {
        out = ObjectHandle(ctx.ResolveObject(v));
    }
};

// Pointer to a component: the reference names an object that must carry a component of that type.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(const Node& v, T*& out, BindContext& ctx) {
        out = nullptr;
        GameObject* object = ctx.ResolveObject(v);
        if (object == nullptr) {
            return;
        }
        out = object->GetComponent<T>();
        if (out == nullptr) {
            ctx.Problem("the object " + object->Path() + " has no component of the required type");
        }
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E> && HasEnumNames<E>::value>> {
    static void Read(const Node& v, E& out, BindContext& ctx) {
        if (v.IsString()) {
            if (!EnumFromName(v.AsString(), out)) {
                ctx.Problem("\"" + v.AsString() + "\" is not one of the allowed names");
            }
        } else if (v.IsInteger()) {
            out = static_cast<E>(static_cast<int>(v.AsNumber()));
            if (std::string(EnumName(out)).empty()) {
                ctx.Problem("the value " + std::to_string(int(v.AsNumber())) +
                            " is outside the allowed list");
            }
        } else {
            ctx.Problem("expected a name, found " + v.KindName());
        }
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Node& v, std::vector<T>& out, BindContext& ctx) {
        if (!v.IsArray()) {
            ctx.Problem("expected an array, found " + v.KindName());
            return;
        }
        out.clear();
        out.resize(v.Size());
        for (size_t i = 0; i < v.Size(); ++i) {
            ctx.PushField("[" + std::to_string(i) + "]");
            ReadField(v.At(i), out[i], ctx);
            ctx.PopField();
        }
    }
};

// Structs: their members by name; unknown names are problems.
template <class S>
class StructBuilder {
public:
    template <class F>
    StructBuilder& Field(const char* name, F S::*member) {
        fields_.push_back(
            {name, [member](S& s, const Node& v, BindContext& ctx) { ReadField(v, s.*member, ctx); }});
        return *this;
    }
    struct Entry {
        std::string name;
        std::function<void(S&, const Node&, BindContext&)> read;
    };
    const std::vector<Entry>& fields() const { return fields_; }

private:
    std::vector<Entry> fields_;
};

template <class S>
const StructBuilder<S>& StructTable() {
    static const StructBuilder<S> table = [] {
        StructBuilder<S> b;
        S::Reflect(b);
        return b;
    }();
    return table;
}

template <class S>
struct FieldCodec<S, std::enable_if_t<HasReflect<S>::value>> {
    static void Read(const Node& v, S& out, BindContext& ctx) {
        if (!v.IsObject()) {
            ctx.Problem("expected an object, found " + v.KindName());
            return;
        }
        const auto& table = StructTable<S>();
        for (size_t i = 0; i < v.Size(); ++i) {
            const std::string& key = v.KeyAt(i);
            ctx.PushField(key);
            bool known = false;
            for (const auto& f : table.fields()) {
                if (f.name == key) {
                    f.read(out, v.At(i), ctx);
                    known = true;
                    break;
                }
            }
            if (!known) {
                ctx.Problem("unknown field");
            }
            ctx.PopField();
        }
    }
};

// Loads an asset by its content path (see Resources.h).
template <class T>
Asset<T> LoadAssetForField(const std::string& path, BindContext& ctx);

template <class T>
struct FieldCodec<std::shared_ptr<const T>> {
    static void Read(const Node& v, std::shared_ptr<const T>& out, BindContext& ctx) {
        if (v.IsNull()) {
            out.reset();
            return;
        }
        if (!v.IsString()) {
            ctx.Problem("expected an asset path, found " + v.KindName());
            return;
        }
        out = LoadAssetForField<T>(v.AsString(), ctx);
    }
};

namespace detail {

// Whether a reference field refers to something: a non-null pointer, handle or asset, or a list
// whose every entry does (configured identifiers index into such lists; a hole would be found
// only when its entry is used).
template <class F>
struct ReferenceField : std::false_type {};
template <class P>
struct ReferenceField<P*> : std::true_type {
    static bool IsSet(P* const& value) { return value != nullptr; }
};
template <>
struct ReferenceField<ObjectHandle> : std::true_type {
    static bool IsSet(const ObjectHandle& value) { return value.Get() != nullptr; }
};
template <class A>
struct ReferenceField<std::shared_ptr<const A>> : std::true_type {
    static bool IsSet(const std::shared_ptr<const A>& value) { return value != nullptr; }
};
template <class E>
struct ReferenceField<std::vector<E>> : std::bool_constant<ReferenceField<E>::value> {
    static bool IsSet(const std::vector<E>& value) {
        for (const E& entry : value) {
            if (!ReferenceField<E>::IsSet(entry)) {
                return false;
            }
        }
        return true;
    }
};

template <class A>
struct ArgTraits;
template <>
struct ArgTraits<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static int Get(const OpArg& a) { return std::get<int>(a); }
};
template <>
struct ArgTraits<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static float Get(const OpArg& a) { return std::get<float>(a); }
};
template <>
struct ArgTraits<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool Get(const OpArg& a) { return std::get<bool>(a); }
};
template <>
struct ArgTraits<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    static const std::string& Get(const OpArg& a) { return std::get<std::string>(a); }
};
template <>
struct ArgTraits<GameObject*> {
    static constexpr ArgKind kind = ArgKind::Object;
    static GameObject* Get(const OpArg& a) { return std::get<ObjectHandle>(a).Get(); }
};

template <class A>
using Bare = std::remove_cvref_t<A>;

template <class T, class R, class... A, size_t... I>
void CallWith(T* self, R (T::*fn)(A...), const std::vector<OpArg>& args, std::index_sequence<I...>) {
    (self->*fn)(ArgTraits<Bare<A>>::Get(args[I])...);
}

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F, class Owner>
    TypeBuilder& Field(const char* name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        FieldInfo field;
        field.name = name;
        field.read = [member](Component& self, const Node& v, BindContext& ctx) {
            ReadField(v, static_cast<Owner&>(static_cast<T&>(self)).*member, ctx);
        };
        if constexpr (detail::ReferenceField<F>::value) {
            field.isSet = [member](const Component& self) {
                return detail::ReferenceField<F>::IsSet(
                    static_cast<const Owner&>(static_cast<const T&>(self)).*member);
            };
        }
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // The field just registered (a reference field) must be set in every scene that uses this type:
    // a component that would otherwise find it empty is refused at load, naming the file, the
    // object and the field. Every entry of a list must be set.
    TypeBuilder& Required() {
        assert(!info_.fields.empty() && info_.fields.back().isSet &&
               "Required() follows a reference Field()");
        info_.fields.back().required = true;
        return *this;
    }

    template <class Owner, class R, class... A>
    TypeBuilder& Op(const char* name, R (Owner::*fn)(A...)) {
        static_assert(sizeof...(A) <= 3, "bound operations take at most three arguments");
        static_assert(std::is_base_of_v<Owner, T>);
        OpInfo op;
        op.name = name;
        op.args = {detail::ArgTraits<detail::Bare<A>>::kind...};
        op.call = [fn](void* self, const std::vector<OpArg>& args) {
            Owner* owner = static_cast<T*>(static_cast<Component*>(self));
            detail::CallWith(owner, fn, args, std::index_sequence_for<A...>{});
        };
        info_.ops.push_back(std::move(op));
        return *this;
    }

    // An operation that is a restore (see OpInfo::restore).
    template <class Owner, class R, class... A>
    TypeBuilder& Restore(const char* name, R (Owner::*fn)(A...)) {
        Op(name, fn);
        info_.ops.back().restore = true;
        return *this;
    }

    // The enumeration values (with EnumNames) that this type's code records itself.
    template <class E>
    TypeBuilder& Records(std::initializer_list<E> values) {
        for (E value : values) {
            info_.records.emplace_back(EnumName(value));
        }
        return *this;
    }

    // Fields and operations of a registered base class are inherited.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.bases.push_back(typeid(B));
        return *this;
    }

    // Execution order for Awake/OnEnable and Start within a scene load (default 0; lower first).
    TypeBuilder& Order(int order) {
        info_.order = order;
        return *this;
    }

private:
    TypeInfo& info_;
};

namespace detail {
// Whether T (or a base between it and Component) declares the hook; one it hides from view counts.
#define TW_COMPONENT_HAS(Hook)                                                 \
    template <class T>                                                         \
    constexpr bool ComponentHas##Hook() {                                      \
        if constexpr (requires { &T::Hook; }) {                                \
            return !std::is_same_v<decltype(&T::Hook), void (Component::*)()>; \
        } else {                                                               \
            return true;                                                       \
        }                                                                      \
    }
TW_COMPONENT_HAS(FixedUpdate)
TW_COMPONENT_HAS(Update)
TW_COMPONENT_HAS(LateUpdate)
#undef TW_COMPONENT_HAS

template <class T>
struct Registrar {
    explicit Registrar(const char* name, void (*describe)(TypeBuilder<T>&)) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = typeid(T);
        info->hasFixedUpdate = ComponentHasFixedUpdate<T>();
        info->hasUpdate = ComponentHasUpdate<T>();
        info->hasLateUpdate = ComponentHasLateUpdate<T>();
        if constexpr (!std::is_abstract_v<T>) {
            info->create = [] { return std::unique_ptr<Component>(new T()); };
        }
        TypeBuilder<T> builder(*info);
        describe(builder);
        TypeRegistry::Instance().Add(std::move(info));
    }
};
}  // namespace detail

#define TW_REGISTER_COMPONENT(Type)                                                           \
    static void TwDescribe_##Type(::tw::TypeBuilder<Type>& t);                                \
    static const ::tw::detail::Registrar<Type> twRegistrar_##Type(#Type, &TwDescribe_##Type); \
    static void TwDescribe_##Type([[maybe_unused]] ::tw::TypeBuilder<Type>& t)

template <class T>
const TypeInfo& TypeRegistry::Get() {
    const TypeInfo* info = Find(std::type_index(typeid(T)));
    if (info == nullptr) {
        throw std::logic_error(std::string("component type not registered: ") + typeid(T).name());
    }
    return *info;
}

template <class T>
T* GameObject::AddComponent() {
    return static_cast<T*>(AddComponent(TypeRegistry::Instance().Get<T>()));
}

}  // namespace tw

// Asset fields load through the resource cache; its templates complete the ones above.
#include "engine/core/Resources.h"
