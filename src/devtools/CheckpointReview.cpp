// --check-content, a reviewer's two checkpoint questions for every scene:
// - Is every checkpoint that something waits for recorded by something in the scene? A hint step,
//   a chapter ending, the hint button or an object's appearance that waits for a checkpoint nothing
//   records never moves on. Recorders: configured SaveCheckPoint calls (in the scene, its prefabs
//   and its animations' events), item pickups, item uses, dialogue entries, and the component types
//   that declare with `t.Records(...)` what their own code records. SceneStarted is recorded by
//   the loading scene for every chapter.
// - Does every step of the chapter's beat sheet name checkpoints the scene records?
// - Is every restore (`t.Restore(...)`) of a component in the scene bound to a checkpoint trigger,
//   directly or through the object's configured event lists? An unbound restore means a continued
//   chapter does not come back as it was left.
#include <functional>
#include <map>
#include <set>

#include "actions/Initiator_EventCallBack.h"
#include "actions/Initiator_ItemPickup.h"
#include "actions/Initiator_ItemUse.h"
#include "core/CheckPoints.h"
#include "core/SmartSave.h"
#include "devtools/BeatSheet.h"
#include "dialogue/DialogueList.h"
#include "engine/core/ContentChecks.h"
#include "engine/core/SceneBuilder.h"
#include "hints/HintList.h"
#include "hints/HintManager.h"
#include "scenes/LevelManager_Base.h"

namespace tw {

namespace {

// Visits depth first, an object's components before its children. Destroyed roots are skipped with
// their whole subtree; the same test is not made for children.
void ForEachComponent(World& world, const std::function<void(Component&)>& visit) {
    std::function<void(GameObject*)> walk = [&](GameObject* object) {
        for (const auto& component : object->components()) {
            visit(*component);
        }
        for (GameObject* child : object->children()) {
            walk(child);
        }
    };
    for (GameObject* root : world.roots()) {
        if (!root->IsDestroyed()) {
            walk(root);
        }
    }
}

// typeid on a reference to a polymorphic object gives its dynamic type, so a derived component
// finds its own entry. Callers handle a null result for types the registry does not know.
const TypeInfo* TypeOf(const Component& component) {
    return TypeRegistry::Instance().Find(std::type_index(typeid(component)));
}

// A checkpoint argument may be written as a name or as the enum's number; both end up as a name,
// so they can be compared with the other recorders. Other kinds of node give an empty string.
std::string NameOfArgument(const Node& arg) {
    if (arg.IsString()) {
        return arg.AsString();
    }
    if (arg.IsInteger()) {
        return CheckPointName(static_cast<CheckPoints>(static_cast<int32_t>(arg.AsNumber())));
    }
    return "";
}

// Configured SaveCheckPoint calls anywhere in `node`; the animation controllers it names are read
// too, and their clips, for the calls of animation events.
void CollectConfiguredRecordings(const Node& node, Resources& resources, std::set<std::string>& visited,
                                 std::set<std::string>& recorded) {
    if (node.IsObject()) {
        const Node* op = node.Find("op");
        const Node* args = node.Find("args");
        // The call must have exactly one argument, the checkpoint. An object with the same op but
        // another argument count adds nothing itself, though its children are still searched
        // below.
        if (op && op->IsString() &&
            (op->AsString() == "SaveCheckPoint" || op->AsString() == "SaveCheckPointNoAnim") && args &&
            args->IsArray() && args->Size() == 1) {
            recorded.insert(NameOfArgument(args->At(0)));
        }
        for (const char* key : {"controller", "clip"}) {
            const Node* file = node.Find(key);
            // The insert marks the file before it is read, so a controller or clip named by many
            // objects is read once, and files that name each other cannot recurse forever.
            if (file && file->IsString() && visited.insert(file->AsString()).second) {
                try {
                    CollectConfiguredRecordings(resources.ReadNode(file->AsString()), resources, visited,
                                                recorded);
                } catch (const ContentError&) {
                    // A broken animation file is reported by the scene load itself.
                }
            }
        }
    }
    // Runs for every node, including one that has just matched, so calls nested at any depth are
    // found.
    for (size_t i = 0; i < node.Size(); ++i) {
        CollectConfiguredRecordings(node.At(i), resources, visited, recorded);
    }
}

// Joins two sources into one set of names. The built components supply what their types declare
// and what their typed fields record; the scene file is then read again as raw nodes to find
// configured calls, including those in animation files that are not components.
std::set<std::string> RecordedInScene(World& world, const std::string& sceneFile) {
    std::set<std::string> recorded = {CheckPointName(CheckPoints::SceneStarted)};
    auto add = [&](CheckPoints checkpoint) {
        // SelectCheckpoint in a field means that nothing is recorded, so it must not enter the
        // set.
        if (checkpoint != CheckPoints::SelectCheckpoint) {
            recorded.insert(CheckPointName(checkpoint));
        }
    };
    ForEachComponent(world, [&](Component& c) {
        // Separate from the casts below, so a component can contribute both its type's declared
        // records and the checkpoints set in its fields.
        if (const TypeInfo* type = TypeOf(c)) {
            recorded.insert(type->records.begin(), type->records.end());
        }
        if (auto* pickup = dynamic_cast<Initiator_ItemPickup*>(&c)) {
            add(pickup->checkpointToSave);
        } else if (auto* use = dynamic_cast<Initiator_ItemUse*>(&c)) {
            for (const ItemsToUse& entry : use->itemsToBeUsed) {
                add(entry.checkpointToSave);
            }
        } else if (auto* dialogues = dynamic_cast<DialogueList*>(&c)) {
            for (const DialogueUnit& unit : dialogues->dialogueUnits) {
                add(unit.checkpointToSave);
            }
        }
    });
    // If reading or expanding throws, the names gathered so far are kept and returned, so the
    // later checks still run on a partial set.
    try {
        Node doc = world.resources().ReadNode(sceneFile);
        std::vector<ContentProblem> ignored;
        // Shared by all objects of the scene, so an animation file used by several of them is
        // searched for the first one alone.
        std::set<std::string> visited;
        const Node* objects = doc.Find("objects");
        for (size_t i = 0; objects != nullptr && i < objects->Size(); ++i) {
            // Prefabs are expanded first, because a call configured inside a prefab does not
            // appear in the scene's own node. Problems found on the way go to a list that is
            // dropped.
            Node expanded = ExpandPrefabs(objects->At(i), world.resources(), sceneFile, ignored);
            CollectConfiguredRecordings(expanded, world.resources(), visited, recorded);
        }
    } catch (const ContentError&) {
        // The scene's own load has reported it.
    }
    return recorded;
}

// One place that depends on a checkpoint. `field` is the path shown to the author, and `what` is
// the consequence, worded to follow "so" in the message of CheckRecorders. `object` is a plain
// pointer into the world, so a Wait must not outlive it.
struct Wait {
    GameObject* object;
    std::string field;
    CheckPoints checkpoint;
    std::string what;
};

// Collects the waits without judging them; CheckRecorders compares them with the recorded set.
// Indices in the field paths are 0-based, so the third hint step reads
// HintList.hintUnits[2].checkpoint.
std::vector<Wait> WaitsInScene(World& world) {
    std::vector<Wait> waits;
    auto add = [&](Component& c, const std::string& field, CheckPoints checkpoint, const std::string& what) {
        // A field left at SelectCheckpoint waits for nothing and would otherwise be reported in
        // every scene that does not use it.
        if (checkpoint != CheckPoints::SelectCheckpoint) {
            waits.push_back({c.gameObject(), field, checkpoint, what});
        }
    };
    ForEachComponent(world, [&](Component& c) {
        if (auto* hints = dynamic_cast<HintList*>(&c)) {
            for (size_t i = 0; i < hints->hintUnits.size(); ++i) {
                add(c, "HintList.hintUnits[" + std::to_string(i) + "].checkpoint",
                    hints->hintUnits[i].checkpoint,
                    "hint step " + std::to_string(i) + " would never be done");
            }
        } else if (auto* manager = dynamic_cast<HintManager*>(&c)) {
            add(c, "HintManager.ActivateAtCheckpoint", manager->ActivateAtCheckpoint,
                "the hint button would never show");
            for (size_t i = 0; i < manager->checkpointClearances.size(); ++i) {
                add(c, "HintManager.checkpointClearances[" + std::to_string(i) + "]",
                    manager->checkpointClearances[i], "the hint button would never be put away");
            }
        } else if (auto* level = dynamic_cast<LevelManager_Base*>(&c)) {
            for (size_t i = 0; i < level->checkpointsToClear.size(); ++i) {
                add(c, "checkpointsToClear[" + std::to_string(i) + "]", level->checkpointsToClear[i],
                    "the chapter would never end");
            }
        } else if (auto* save = dynamic_cast<SmartSave*>(&c)) {
            // One SmartSave can give several waits: its appearance, its disappearance and one for
            // each trigger event. Each has its own consequence text, as the player would notice
            // something different.
            add(c, "SmartSave.activateAtCheckpoint", save->activateAtCheckpoint,
                "the object would never appear");
            add(c, "SmartSave.deactivateAtCheckpoint", save->deactivateAtCheckpoint,
                "the object would come back on every continue");
            for (size_t i = 0; i < save->triggerEvents.size(); ++i) {
                add(c, "SmartSave.triggerEvents[" + std::to_string(i) + "].triggerCheckpoint",
                    save->triggerEvents[i].triggerCheckpoint, "the trigger would never run");
            }
        }
    });
    return waits;
}

// Compares the sheet of the chapter that uses this scene file with what the scene records.
// Problems are filed under the sheet's own path, since that is where the step is written.
void CheckBeatSheet(World& world, const std::string& sceneFile, const std::set<std::string>& recorded,
                    std::vector<ContentProblem>& problems) {
    std::shared_ptr<const BeatSheets> sheets;
    try {
        sheets = world.resources().Load<BeatSheets>(BeatSheets::kFolder);
    } catch (const ContentError&) {
        return;  // reported once, by the content-wide part
    }
    for (const auto& [index, entry] : world.sceneIndex().entries()) {
        // The scene is known here by its file, while sheets are kept by scene index, so the index
        // entries link the two. The pointer stays null for entries with another file and for
        // chapters without a sheet, and the inner loop then does not run.
        const ChapterBeats* chapter = "scenes/" + entry.file == sceneFile ? sheets->Find(index) : nullptr;
        for (size_t i = 0; chapter != nullptr && i < chapter->beats.size(); ++i) {
            for (CheckPoints checkpoint : chapter->beats[i].checkpoints) {
                if (!recorded.count(CheckPointName(checkpoint))) {
                    problems.push_back({chapter->file, "", "beats[" + std::to_string(i) + "].checkpoints",
                                        std::string("checkpoint ") + CheckPointName(checkpoint) +
                                            " is recorded by nothing in " + sceneFile +
                                            ", so a player never reaches this step"});
                }
            }
        }
    }
}

// Loads the sheets just to surface their errors; the result is dropped. CheckBeatSheet swallows
// the same error, which keeps one broken sheet from being reported again for every scene.
void LoadBeatSheets(Resources& resources, std::vector<ContentProblem>& problems) {
    try {
        resources.Load<BeatSheets>(BeatSheets::kFolder);
    } catch (const ContentError& e) {
        problems.insert(problems.end(), e.problems().begin(), e.problems().end());
    }
}

// The recorded set is built once and serves both the beat sheet and the waits, so the two checks
// agree on what the scene records.
void CheckRecorders(World& world, const std::string& sceneFile, std::vector<ContentProblem>& problems) {
    const std::set<std::string> recorded = RecordedInScene(world, sceneFile);
    CheckBeatSheet(world, sceneFile, recorded, problems);
    for (const Wait& wait : WaitsInScene(world)) {
        const std::string name = CheckPointName(wait.checkpoint);
        if (!recorded.count(name)) {
            problems.push_back(
                {sceneFile, wait.object->Path(), wait.field,
                 "checkpoint " + name + " is recorded by nothing in this scene, so " + wait.what +
                     " (record it with a SmartSave call, an item pickup or use, a dialogue entry, "
                     "or declare the component that records it with t.Records)"});
        }
    }
}

// The (object, operation) pairs that checkpoint triggers reach: their calls, and the calls of the
// event lists that their MasterEventCallBack calls run, followed to any depth.
std::set<std::pair<GameObject*, std::string>> TriggerReach(World& world) {
    // Pairs are keyed by object and operation name, which is the form CheckRestores looks up. For
    // example, a trigger that calls MasterEventCallBack with 2 on a door adds that pair, then
    // every resolved call in the door's eventCallBacks[2].
    std::set<std::pair<GameObject*, std::string>> reached;
    std::set<const ActionList*> seen;
    std::function<void(const ActionList&)> follow = [&](const ActionList& list) {
        // Lists are told apart by address. Stopping at one already seen ends the recursion when
        // event lists call each other in a circle.
        if (!seen.insert(&list).second) {
            return;
        }
        for (const ActionCall& call : list.calls) {
            GameObject* target = call.target.Get();
            // A call whose target or operation did not resolve reaches nothing, and both are
            // dereferenced below.
            if (target == nullptr || call.op == nullptr) {
                continue;
            }
            reached.insert({target, call.op->name});
            // Only these two operations lead on to another list, and the list can be picked only
            // when the single argument is held as an int. Other calls end here, already counted as
            // reached.
            const bool eventCall = call.op->name == "MasterEventCallBack" || call.op->name == "CallBackEvent";
            if (!eventCall || call.args.size() != 1 || !std::holds_alternative<int>(call.args[0])) {
                continue;
            }
            auto* events = target->GetComponent<Initiator_EventCallBack>();
            const int index = std::get<int>(call.args[0]);
            // The index comes from content, so it is checked against both ends: with three event
            // lists, 0 to 2 are followed, while -1 and 3 are passed over.
            if (events != nullptr && index >= 0 && size_t(index) < events->eventCallBacks.size()) {
                follow(events->eventCallBacks[size_t(index)]);
            }
        }
    };
    // SmartSave triggers are the starting points. An event list that no trigger leads to is never
    // followed, so a restore called from such a list alone counts as unbound.
    ForEachComponent(world, [&](Component& c) {
        if (auto* save = dynamic_cast<SmartSave*>(&c)) {
            for (const SmartSave::TriggerEvents& entry : save->triggerEvents) {
                follow(entry.EventToTrigger);
            }
        }
    });
    return reached;
}

// The reach is computed once for the whole world before the walk, because a trigger on one object
// may call a restore on another.
void CheckRestores(World& world, const std::string& sceneFile, std::vector<ContentProblem>& problems) {
    const auto reached = TriggerReach(world);
    ForEachComponent(world, [&](Component& c) {
        const TypeInfo* type = TypeOf(c);
        if (type == nullptr) {
            return;
        }
        for (const OpInfo& op : type->ops) {
            // Looks for the pair of this component's object and the operation name; ops not marked
            // as restores are ignored. A match means some trigger reaches it, not that the
            // trigger's checkpoint is recorded, which CheckRecorders looks at.
            if (op.restore && !reached.count({c.gameObject(), op.name})) {
                problems.push_back({sceneFile, c.gameObject()->Path(), type->name + "." + op.name,
                                    "this restore is bound to no checkpoint trigger, so a continued chapter "
                                    "would not put the object back as it was left"});
            }
        }
    });
}

void ReviewCheckpoints(World& world, const std::string& sceneFile, std::vector<ContentProblem>& problems) {
    CheckRecorders(world, sceneFile, problems);
    CheckRestores(world, sceneFile, problems);
}

}  // namespace

// Registers two functions with different scope: LoadBeatSheets covers the content as a whole, and
// ReviewCheckpoints takes one built scene with its file.
TW_REGISTER_CONTENT_CHECK(CheckpointReview,
                          {"checkpoints recorded by something, restores bound to triggers, beat sheets",
                           LoadBeatSheets, ReviewCheckpoints});

}  // namespace tw
