/*
 * Builds a group of objects in stages that share one problem list. ExpandPrefabs first rewrites
 * the descriptions as plain Node trees, before the world is touched. If that raised no problem,
 * Builder::Build walks each tree from parent to child, creates objects and components, and queues
 * each component's description. Builder::BindFields then goes through that queue and fills in the
 * fields. BuildObjects runs these stages in order and either returns the result or takes the
 * created objects out again and throws the collected problems.
 */
#include "engine/core/SceneBuilder.h"

#include <functional>
#include <set>

#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace tw {

namespace {

// Counts prefab levels, not object levels: depth grows when a prefab's root is expanded or a child
// is added through "addChildren", while ordinary nested children keep their parent's depth.
constexpr int kMaxPrefabDepth = 8;
// ExpandPrefabs writes this key onto the root of a named expansion, and Builder::Build consumes
// it. Build must know the key, or it would report it as unknown.
constexpr const char* kPrefabTokenKey = "__prefabInstance";

// Returns the first component of the given type, so when an object holds two of one type, an
// override by type reaches only the first. The result points into the tree of `object` and is not
// a copy.
Node* FindComponentNode(Node& object, const std::string& type) {
    Node* comps = object.Find("components");
    if (comps == nullptr || !comps->IsArray()) {
        return nullptr;
    }
    for (size_t i = 0; i < comps->Size(); ++i) {
        // At() gives a const reference here; the cast lets the caller edit the element in place,
        // which is allowed because the tree itself was passed as mutable.
        Node& c = const_cast<Node&>(comps->At(i));
        const Node* t = c.IsObject() ? c.Find("type") : nullptr;
        if (t && t->IsString() && t->AsString() == type) {
            return &c;
        }
    }
    return nullptr;
}

// Walks down one child name per path part. For "Bar/Slot0", the first round takes "Bar" and moves
// start to 4, the second takes "Slot0", finds no further slash and returns that node. The root's
// own name is not part of the path, and an empty path means the root. Among siblings with the same
// name the first one wins, with no second try if the rest of the path fails below it.
Node* FindByRelativePath(Node& root, const std::string& path) {
    if (path.empty()) {
        return &root;
    }
    Node* current = &root;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Node* children = current->Find("children");
        Node* next = nullptr;
        if (children && children->IsArray()) {
            for (size_t i = 0; i < children->Size(); ++i) {
                Node& c = const_cast<Node&>(children->At(i));
                const Node* name = c.IsObject() ? c.Find("name") : nullptr;
                if (name && name->IsString() && name->AsString() == part) {
                    next = &c;
                    break;
                }
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        if (slash == std::string::npos) {
            return current;
        }
        start = slash + 1;
    }
}

void AppendAll(Node& object, const char* key, const Node& items, Resources& res, const std::string& file,
               std::vector<ContentProblem>& problems, int depth) {
    if (!items.IsArray()) {
        problems.push_back({file, "", key, "expected an array"});
        return;
    }
    // The list is looked up again after Set because the loop needs the array stored inside the
    // object.
    Node* list = object.Find(key);
    if (list == nullptr) {
        object.Set(key, Node::MakeArray());
        list = object.Find(key);
    }
    for (size_t i = 0; i < items.Size(); ++i) {
        // Added children come in after the prefab was expanded, so an include among them must be
        // expanded here. Components hold no includes and are copied as written. A child that fails
        // to expand is appended as an empty object, and its recorded problem keeps the build from
        // starting.
        list->Append(std::string(key) == "children"
                         ? ExpandPrefabs(items.At(i), res, file, problems, depth + 1)
                         : items.At(i));
    }
}

// Applies an override (or the include's own keys) onto one object of an expanded prefab.
void ApplyOverride(Node& target, const Node& patch, Resources& res, const std::string& file,
                   std::vector<ContentProblem>& problems, int depth, const std::string& where) {
    for (size_t i = 0; i < patch.Size(); ++i) {
        const std::string& key = patch.KeyAt(i);
        const Node& value = patch.At(i);
        // ExpandPrefabs handles these two keys of an include itself. Copied onto the target, they
        // would reach Build as unknown keys.
        if (key == "prefab" || key == "overrides") {
            continue;
        }
        // Components are merged field by field, so what the patch leaves out keeps the prefab's
        // value. With {"type": "T", "a": 1, "b": 2} in the prefab, the patch {"T": {"a": 5}} gives
        // a = 5 and leaves b = 2.
        if (key == "components") {
            if (!value.IsObject()) {
                problems.push_back(
                    {file, where, "components", "an override lists components by type: {\"Type\": {...}}"});
                continue;
            }
            for (size_t k = 0; k < value.Size(); ++k) {
                const std::string& type = value.KeyAt(k);
                Node* existing = FindComponentNode(target, type);
                // A type the prefab lacks is added with only its "type", then looked up again so
                // that the fields below are written into the tree and not into the local node.
                if (existing == nullptr) {
                    Node added = Node::MakeObject();
                    added.Set("type", Node::MakeString(type));
                    Node* comps = target.Find("components");
                    if (comps == nullptr) {
                        target.Set("components", Node::MakeArray());
                        comps = target.Find("components");
                    }
                    comps->Append(added);
                    existing = FindComponentNode(target, type);
                }
                const Node& fields = value.At(k);
                for (size_t f = 0; f < fields.Size(); ++f) {
                    existing->Set(fields.KeyAt(f), fields.At(f));
                }
            }
        } else if (key == "addComponents") {
            AppendAll(target, "components", value, res, file, problems, depth);
        } else if (key == "addChildren") {
            AppendAll(target, "children", value, res, file, problems, depth);
        } else {
            // Other keys replace the prefab's value whole, with no merging: a new "position" takes
            // the place of the old one.
            target.Set(key, value);
        }
    }
}

// References inside a prefab are written from the prefab's root ("@Inventory/Bar/Slot0"). They are
// turned into references to this expansion ("@^7/Bar/Slot0"), so they still hold once the prefab is
// included under another object or renamed.
void RewritePrefabRefs(Node& node, const std::string& rootName, const std::string& token) {
    // Checks every string value in the tree, whatever field it belongs to; keys are not touched.
    // The text must equal the root reference or go on with a slash, so for a root named "Bar" the
    // string "@Bar/X" is rewritten while "@Barrel" stays as it is.
    if (node.IsString()) {
        const std::string& s = node.AsString();
        const std::string whole = "@" + rootName;
        if (s == whole) {
            node = Node::MakeString("@^" + token);
        } else if (s.rfind(whole + "/", 0) == 0) {
            // `s` refers to text held by `node`, so the new string is built in full before the
            // assignment, and `s` is not read after it.
            node = Node::MakeString("@^" + token + s.substr(whole.size()));
        }
        return;
    }
    for (size_t i = 0; i < node.Size(); ++i) {
        RewritePrefabRefs(const_cast<Node&>(node.At(i)), rootName, token);
    }
}

// The counter lives as long as the program and is not reset per file, so expansions of the same
// prefab, even in different scenes, get different tokens.
std::string NextPrefabToken() {
    static unsigned long next = 1;
    return std::to_string(next++);
}

}  // namespace

// A failed expansion records its problem and returns an empty object instead of throwing. The
// callers' loops can then go on and collect problems from the remaining descriptions.
Node ExpandPrefabs(const Node& description, Resources& resources, const std::string& file,
                   std::vector<ContentProblem>& problems, int depth) {
    if (!description.IsObject()) {
        problems.push_back(
            {file, "", "", "an object description must be a JSON object, found " + description.KindName()});
        return Node::MakeObject();
    }
    // A prefab that includes itself starts at depth 0 and is read at depths 0 to 8; the include at
    // depth 9 stops here. Without this limit the recursion would not end.
    if (depth > kMaxPrefabDepth) {
        problems.push_back({file, "", "prefab", "prefabs nest too deeply (a prefab includes itself?)"});
        return Node::MakeObject();
    }
    const Node* prefab = description.Find("prefab");
    if (prefab == nullptr) {
        // The input is const, so the work is done on a copy. Expanded children are gathered in a
        // separate array and replace the old list only after the loop has read all of it.
        Node out = description;
        if (Node* children = out.Find("children"); children && children->IsArray()) {
            Node expanded = Node::MakeArray();
            for (size_t i = 0; i < children->Size(); ++i) {
                expanded.Append(ExpandPrefabs(children->At(i), resources, file, problems, depth));
            }
            *children = std::move(expanded);
        }
        return out;
    }
    if (!prefab->IsString()) {
        problems.push_back({file, "", "prefab", "expected a prefab name"});
        return Node::MakeObject();
    }
    // The name is tested before it becomes part of the path that is read.
    if (!Resources::IsInside(prefab->AsString())) {
        problems.push_back(
            {file, "", "prefab", "the prefab \"" + prefab->AsString() + "\" leaves the content folder"});
        return Node::MakeObject();
    }
    const std::string prefabFile = "prefabs/" + prefab->AsString() + ".json";
    Node root;
    // A ContentError from reading the file is folded into the shared list, so one unreadable
    // prefab does not hide problems found elsewhere.
    try {
        Node doc = resources.ReadNode(prefabFile);
        const Node* r = doc.IsObject() ? doc.Find("root") : nullptr;
        if (r == nullptr) {
            problems.push_back({prefabFile, "", "root", "a prefab file holds its object under \"root\""});
            return Node::MakeObject();
        }
        // The prefab's root may itself be an include, so it is expanded first. Passing prefabFile
        // makes problems found inside it name the prefab's file and not the including one.
        root = ExpandPrefabs(*r, resources, prefabFile, problems, depth + 1);
        if (const Node* rootName = root.Find("name"); rootName && rootName->IsString()) {
            const std::string token = NextPrefabToken();
            // This has to run before the include's keys are applied. At this point the root still
            // has the name the prefab's author wrote references with, and strings from the
            // including file are not in the tree yet, so they are not rewritten for this
            // expansion.
            RewritePrefabRefs(root, rootName->AsString(), token);
            root.Set(kPrefabTokenKey, Node::MakeString(token));
        }
    } catch (const ContentError& e) {
        problems.insert(problems.end(), e.problems().begin(), e.problems().end());
        return Node::MakeObject();
    }
    // The include's own keys go first, so paths under "overrides" can also reach children it
    // brought in through "addChildren".
    ApplyOverride(root, description, resources, file, problems, depth, prefab->AsString());
    if (const Node* overrides = description.Find("overrides")) {
        if (!overrides->IsObject()) {
            problems.push_back({file, prefab->AsString(), "overrides", "expected an object of paths"});
        } else {
            for (size_t i = 0; i < overrides->Size(); ++i) {
                // Overrides apply in order to the same tree. If one renames "Bar", a later path
                // that starts with "Bar" no longer finds it.
                Node* target = FindByRelativePath(root, overrides->KeyAt(i));
                if (target == nullptr) {
                    problems.push_back({file, prefab->AsString(), "overrides." + overrides->KeyAt(i),
                                        "the prefab has no object at this path"});
                    continue;
                }
                ApplyOverride(*target, overrides->At(i), resources, file, problems, depth,
                              overrides->KeyAt(i));
            }
        }
    }
    return root;
}

namespace {

// A component whose fields are still to be set. `fields` points into the expanded tree, which must
// stay alive until BindFields has run; BuildObjects holds it for that long.
struct PendingFields {
    Component* component;
    GameObject* object;
    const Node* fields;
};

// Serves one BuildObjects call: Build once for each root, then BindFields once. It keeps a
// reference to the file name, so that string must outlive it.
class Builder {
public:
    Builder(World& world, const std::string& file) : world_(world), file_(file) {}

    // Creates one object, then its components, then its children by recursion. This order puts
    // parents before their children in created_. A problem is recorded and the walk goes on, so
    // one run reports as many as it can.
    GameObject* Build(const Node& d, GameObject* parent, const std::shared_ptr<const Node>& owner) {
        const Node* name = d.Find("name");
        std::string objectName = name && name->IsString() ? name->AsString() : "";
        std::string path = parent ? parent->Path() + "/" + objectName : objectName;
        if (objectName.empty()) {
            Problem(path, "name", "every object needs a \"name\"");
        }
        GameObject* object = world_.CreateObject(objectName, parent);
        created_.push_back(object);
        // This shared_ptr points at `d` but shares ownership of the whole expanded tree, so the
        // remembered description keeps that tree alive after BuildObjects returns.
        world_.RememberDescription(object, std::shared_ptr<const Node>(owner, &d), file_);
        for (size_t i = 0; i < d.Size(); ++i) {
            const std::string& key = d.KeyAt(i);
            const Node& v = d.At(i);
            if (key == "name" || key == "components" || key == "children") {
                continue;
            }
            if (key == kPrefabTokenKey) {
                // Registration happens during the first pass, so the token is known before
                // BindFields reads any field.
                world_.RegisterPrefabInstance(v.AsString(), object);
                continue;
            }
            if (key == "tag") {
                v.IsString() ? object->SetTag(v.AsString()) : Problem(path, key, "expected a string");
            } else if (key == "active") {
                v.IsBool() ? object->SetActive(v.AsBool()) : Problem(path, key, "expected a boolean");
            } else if (key == "position") {
                BindContext ctx(&world_, world_.resources(), file_);
                ctx.SetObject(object, path);
                ctx.PushField(key);
                ReadField(v, object->transform().localPosition, ctx);
                Take(ctx);
            } else if (key == "rotation") {
                // The cast to void gives both branches of the conditional the same type, as
                // Problem returns nothing.
                v.IsNumber() ? void(object->transform().localRotation = float(v.AsNumber()))
                             : Problem(path, key, "expected a number of degrees");
            } else if (key == "scale") {
                // A single number scales both axes: 2 becomes {2, 2}.
                if (v.IsNumber()) {
                    object->transform().localScale = {float(v.AsNumber()), float(v.AsNumber())};
                } else {
                    BindContext ctx(&world_, world_.resources(), file_);
                    ctx.SetObject(object, path);
                    ctx.PushField(key);
                    ReadField(v, object->transform().localScale, ctx);
                    Take(ctx);
                }
            } else {
                Problem(path, key, "unknown key of an object");
            }
        }
        if (const Node* comps = d.Find("components")) {
            if (!comps->IsArray()) {
                Problem(path, "components", "expected an array");
            } else {
                for (size_t i = 0; i < comps->Size(); ++i) {
                    const Node& c = comps->At(i);
                    const Node* type = c.IsObject() ? c.Find("type") : nullptr;
                    std::string where = "components[" + std::to_string(i) + "]";
                    if (type == nullptr || !type->IsString()) {
                        Problem(path, where, "a component needs a \"type\"");
                        continue;
                    }
                    const TypeInfo* info = TypeRegistry::Instance().Find(type->AsString());
                    // A registered type without a create function cannot be built from a file and
                    // is reported like an unknown one.
                    if (info == nullptr || !info->create) {
                        Problem(path, where + ".type", "unknown component type \"" + type->AsString() + "\"");
                        continue;
                    }
                    Component* component = object->AddComponent(*info, false);
                    components_.push_back(component);
                    pending_.push_back({component, object, &c});
                }
            }
        }
        if (const Node* children = d.Find("children")) {
            if (!children->IsArray()) {
                Problem(path, "children", "expected an array");
            } else {
                for (size_t i = 0; i < children->Size(); ++i) {
                    if (!children->At(i).IsObject()) {
                        Problem(path, "children[" + std::to_string(i) + "]", "expected an object");
                        continue;
                    }
                    Build(children->At(i), object, owner);
                }
            }
        }
        return object;
    }

    // Each component gets its own context, whose field path starts with the type name. Every
    // PushField for a key needs its PopField, or later problems of the same component would carry
    // the wrong path.
    void BindFields() {
        for (const PendingFields& p : pending_) {
            BindContext ctx(&world_, world_.resources(), file_);
            ctx.SetObject(p.object, p.object->Path());
            const TypeInfo* info = p.component->type();
            std::set<std::string> misread;
            ctx.PushField(info->name);
            for (size_t i = 0; i < p.fields->Size(); ++i) {
                const std::string& key = p.fields->KeyAt(i);
                const Node& v = p.fields->At(i);
                if (key == "type") {
                    continue;
                }
                ctx.PushField(key);
                // "enabled" is handled before the field lookup, so it works for every component
                // type and a type's own field of that name would not be reached from a file.
                if (key == "enabled") {
                    v.IsBool() ? p.component->SetEnabled(v.AsBool()) : ctx.Problem("expected a boolean");
                } else if (const FieldInfo* field = info->FindField(key)) {
                    // A longer problem list after the read shows that this value failed. Going
                    // from 2 problems to 3, for example, puts the key into `misread`.
                    const size_t before = ctx.problems().size();
                    field->read(*p.component, v, ctx);
                    if (ctx.problems().size() != before) {
                        misread.insert(key);
                    }
                } else {
                    ctx.Problem("unknown field of " + info->name);
                }
                ctx.PopField();
            }
            // Loops over the type's fields and not the file's keys, so a required field that the
            // file leaves out is caught as well.
            for (const FieldInfo& field : info->fields) {
                // A value that did not resolve is reported already, as what it named.
                if (field.required && !misread.contains(field.name) && !field.isSet(*p.component)) {
                    ctx.PushField(field.name);
                    ctx.Problem("is left empty (or holds an empty entry); " + info->name +
                                " cannot work without it");
                    ctx.PopField();
                }
            }
            Take(ctx);
        }
    }

    void Problem(const std::string& path, const std::string& field, const std::string& message) {
        problems_.push_back({file_, path, field, message});
    }
    // A BindContext lasts for one value or one component, so its problems must be copied out
    // before it goes.
    void Take(const BindContext& ctx) {
        problems_.insert(problems_.end(), ctx.problems().begin(), ctx.problems().end());
    }

    // BuildObjects also hands this list to ExpandPrefabs, so problems from all stages end up
    // together.
    std::vector<ContentProblem> problems_;
    std::vector<GameObject*> created_;
    std::vector<Component*> components_;

private:
    World& world_;
    const std::string& file_;
    std::vector<PendingFields> pending_;
};

}  // namespace

BuiltObjects BuildObjects(World& world, const std::shared_ptr<const Node>& objects, const std::string& file,
                          GameObject* parent) {
    Builder builder(world, file);
    BuiltObjects out;
    if (!objects->IsArray()) {
        throw ContentError(ContentProblem{file, "", "objects", "expected an array of objects"});
    }
    // Expand prefabs first so that every reference sees the final tree.
    auto expanded = std::make_shared<Node>(Node::MakeArray());
    for (size_t i = 0; i < objects->Size(); ++i) {
        expanded->Append(ExpandPrefabs(objects->At(i), world.resources(), file, builder.problems_));
    }
    // Failed expansions left empty objects in the tree. Building those would only add misleading
    // reports, such as a missing name.
    if (builder.problems_.empty()) {
        for (size_t i = 0; i < expanded->Size(); ++i) {
            out.roots.push_back(builder.Build(expanded->At(i), parent, expanded));
        }
        // Runs even when Build reported problems, so mistakes in fields show up in the same error.
        builder.BindFields();
    }
    if (!builder.problems_.empty()) {
        // Going backwards visits children before the object above them, so parent() is read before
        // that object is removed. Only the top objects are passed to RemoveUnstarted. After a
        // failed expansion created_ is empty and the loop does nothing.
        for (auto it = builder.created_.rbegin(); it != builder.created_.rend(); ++it) {
            if ((*it)->parent() == parent || (*it)->parent() == nullptr) {
                world.RemoveUnstarted(*it);
            }
        }
        throw ContentError(builder.problems_);
    }
    out.components = builder.components_;
    return out;
}

}  // namespace tw
