// The chapter scene of the actors' tests (game state, sound player, hub, dialogue panel with
// one-line dialogues, inventory, camera with shake and flash, time manager) with what the
// battlefield's actors add: figures whose controller knows every parameter and state the actors
// drive, dispatchers, event lists whose firing shows on a marker, and the time spent slowed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actions/Initiator_EventCallBack.h"
#include "actions/Initiator_ItemUse.h"
#include "actions/Initiator_ObjectDeactivation.h"
#include "actions/Initiator_Particles.h"
#include "actions/SmartUtilities.h"
#include "chapters/babyroom/ChapterScene.h"
#include "core/SmartSave.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"

namespace tw::test {

class BattlefieldScene : public ChapterScene {
protected:
    // Every parameter and state name the battlefield's actors set or jump to, in one controller of
    // empty states; no transitions, so a figure stays in the state it was put in.
    Asset<AnimatorController> FigureController() {
        static const char* kBools[] = {"walk",
                                       "run",
                                       "collapseFront",
                                       "collapseBack",
                                       "collapseBack2",
                                       "collapseFront2",
                                       "shootingOnGround",
                                       "shootingHalfStand",
                                       "shootingStand",
                                       "collapseOnTank",
                                       "collapseOnTank2",
                                       "getDown",
                                       "walkCarry",
                                       "walkAfterExplosion",
                                       "treat",
                                       "carrySoldier",
                                       "walkBack",
                                       "carryKyle",
                                       "animate",
                                       "useRadio",
                                       "play",
                                       "getOutOfTank",
                                       "runToDelana",
                                       "lexStay",
                                       "surprize",
                                       "fall"};
        static const char* kStates[] = {"Idle",
                                        "Soldier_Collapse_Front",
                                        "Soldier_Collapse_Back",
                                        "Soldier_Collapse_Back2",
                                        "Soldier_Collapse_Front2",
                                        "Shooting_OnGround2",
                                        "Shooting_HalfStand2",
                                        "Shooting_Stand2",
                                        "Soldier_CollapseOnTank",
                                        "Soldier_CollapseOnTank2",
                                        "BFD_Shooting_HalfStandLoop_D&G",
                                        "BFD_Gournami_GetDown",
                                        "BFD_Jikyle_GetDown",
                                        "Soldier_TreatingSoldier",
                                        "Soldier_LookAtDelana",
                                        "Soldier_CuddleLex"};
        std::string json = R"({"parameters": [)";
        for (const char* b : kBools) {
            json +=
                std::string(json.back() == '[' ? "" : ",") + R"({"name": ")" + b + R"(", "type": "Bool"})";
        }
        json += R"(], "layers": [{"name": "Base", "defaultState": "Idle", "states": [)";
        for (const char* s : kStates) {
            json += std::string(json.back() == '[' ? "" : ",") + R"({"name": ")" + s +
                    R"(", "clip": null, "loop": false})";
        }
        json += R"(], "transitions": []}]})";
        return AnimatorController::FromNode(Node::Parse(json, "figure.controller.json"),
                                            "figure.controller.json", w.world.resources());
    }

    GameObject* Figure(const std::string& name, GameObject* parent = nullptr) {
        GameObject* figure = Child(name, parent);
        figure->AddComponent<Animator>()->SetController(FigureController());
        return figure;
    }
    static Animator* AnimOf(GameObject* figure) { return figure->GetComponent<Animator>(); }
    static bool Bool(GameObject* figure, const char* name) { return AnimOf(figure)->GetBool(name); }
    static std::string State(GameObject* figure) { return AnimOf(figure)->CurrentStateName(); }

    // A dispatcher with every partner this scene can give.
    SmartUtilities* Dispatcher(GameObject* object) {
        auto* smart = object->AddComponent<SmartUtilities>();
        smart->dialogue = smart->particle = smart->objectDeactivation = smart->timeScale = true;
        smart->cameraActions = smart->eventCallBack = smart->playAnimation = true;
        smart->moveTranslate = smart->itemUse = smart->itemPickup = smart->spriteLerp = true;
        return smart;
    }
    // `count` effects under `object`, for its Initiator_Particles.
    std::vector<ParticleSystem*> Effects(GameObject* object, int count) {
        auto* particles = object->AddComponent<Initiator_Particles>();
        std::vector<ParticleSystem*> out;
        for (int i = 0; i < count; ++i) {
            GameObject* effect = Child(object->name() + "Effect" + std::to_string(i), object);
            effect->SetActive(false);
            out.push_back(effect->AddComponent<ParticleSystem>());
            particles->particle.push_back(effect);
        }
        return out;
    }
    // `count` objects under `object`, switched off, for its Initiator_ObjectDeactivation.
    std::vector<GameObject*> Objects(GameObject* object, int count) {
        auto* list = object->AddComponent<Initiator_ObjectDeactivation>();
        for (int i = 0; i < count; ++i) {
            GameObject* o = Child(object->name() + "Object" + std::to_string(i), object);
            o->SetActive(false);
            list->go.push_back(o);
        }
        return list->go;
    }
    // `count` events on `object`; event i switches marker i off, so a fired event shows.
    std::vector<GameObject*> Events(GameObject* object, int count) {
        auto* events = object->AddComponent<Initiator_EventCallBack>();
        std::vector<GameObject*> markers;
        for (int i = 0; i < count; ++i) {
            GameObject* marker = Child(object->name() + "Event" + std::to_string(i));
            ActionList list;
            list.calls.push_back(
                {ObjectHandle(marker), nullptr, TypeRegistry::Instance().FindObjectOp("SetActive"), {false}});
            events->eventCallBacks.push_back(list);
            markers.push_back(marker);
        }
        return markers;
    }
    static bool Fired(GameObject* marker) { return !marker->activeSelf(); }

    // Item-use entries on `object`, bursting on a particle effect of their own.
    Initiator_ItemUse* Uses(GameObject* object, std::vector<ItemsToUse> entries) {
        auto* use = object->AddComponent<Initiator_ItemUse>();
        use->itemUseParticles = Child("Burst")->AddComponent<ParticleSystem>();
        use->itemsToBeUsed = std::move(entries);
        return use;
    }
    // Items by their place in the catalogue.
    void Hold(int item) { inventory->AddItem(Item(item)); }
    void Select(int item) { game->selectedItemName = item >= 0 ? Item(item)->itemName : std::string(); }
    bool Holds(int item) const { return inventory->Holds(Item(item)); }
    void Record(CheckPoints checkpoint) { game->RecordCheckPoint(checkpoint); }
    bool Recorded(CheckPoints checkpoint) const { return game->HasCheckPoint(checkpoint); }
    static BoxCollider2D* TapArea(GameObject* object) {
        auto* area = object->AddComponent<BoxCollider2D>();
        area->SetTapArea(true);
        return area;
    }

    // Steps frame by frame for `seconds` of real time; returns the real seconds spent at slow motion.
    float SlowSeconds(float seconds) {
        float slow = 0.0f;
        double end = w.world.time().unscaledTime + seconds - 1e-6;
        while (w.world.time().unscaledTime < end) {
            w.Frames(1);
            if (w.world.time().timeScale > 0.0f && w.world.time().timeScale < 1.0f) {
                slow += 1.0f / 60.0f;
            }
        }
        return slow;
    }
    float Scale() const { return w.world.time().timeScale; }
};

}  // namespace tw::test
