// A chapter scene built in code for the chapter actors' tests: the persistent objects (game state
// and sound player), the interface hub without hints, the dialogue panel with a presenter whose
// dialogues are single lines "Dialogue 0" to "Dialogue 9", the inventory row over the real
// catalogue, and a main camera with shake and move. Actors added under `scene` start together
// when Start() switches it on.
#pragma once

#include <gtest/gtest.h>

#include "support/TestInventory.h"

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/SystemSettingsManager.h"
#include "dialogue/DialogueList.h"
#include "dialogue/DialogueManager.h"
#include "dialogue/SpeakerList.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/Inventory.h"
#include "inventory/ItemEffect.h"
#include "inventory/ItemList.h"
#include "support/TestWorld.h"
#include "ui/CanvasManager.h"

namespace tw::test {

class ChapterScene : public ::testing::Test {
protected:
    static constexpr int kDialogues = 10;

    void SetUp() override {
        CanvasManager::ClearAllEvents();
        SystemSettingsManager::OnENG.Clear();
        SystemSettingsManager::OnJPN.Clear();
        w.Build(R"([{"prefab": "core/Persistent"},
                    {"name": "LevelManager", "tag": "LevelManager", "components": [{"type": "TimeManager"}]},
                    {"name": "Flash", "components": [{"type": "Canvas"}], "children": [
                      {"name": "FlashImage", "tag": "FlashImage", "components": [{"type": "UIRect"}, {"type": "Image"}]}]},
                    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
                      {"type": "Camera"}, {"type": "Cam_ShakeFlash"}, {"type": "Cam_Move", "speed": 1, "target": ["@CamMarker"]},
                      {"type": "SmartCamera", "useShakeFlash": true, "useMove": true}]},
                    {"name": "CamMarker", "position": [4, 0, -10]}])");
        game = GameManager::instance;
        game->checkPoints.clear();
        game->inventory.clear();
        game->systemInfo["language"] = 0;
        scene = w.world.CreateObject("Scene");
        scene->SetActive(false);
        GameObject* hub = Tagged("Canvas", "CanvasManager");
        hub->AddComponent<CanvasManager>()->hideHint = true;
        BuildInventory();
        GameObject* panel = Tagged("DialoguePanel", "PanelDialogue", hub);
        panel->AddComponent<Animator>()->SetController(
            w.world.resources().Load<AnimatorController>("animations/ui/dialogue_panel.controller.json"));
        GameObject* bg = Tagged("DialogueBg", "DialogueBg", panel);
        bg->AddComponent<Image>();
        w.world.CreateObject("FaceImage", bg)->AddComponent<Image>();
        w.world.CreateObject("Name", bg)->AddComponent<Text>();
        dialogueText = w.world.CreateObject("DialogueText", bg)->AddComponent<Text>();
        w.world.CreateObject("NextLineBtn", bg)->AddComponent<Image>();
        GameObject* manager = Tagged("DialogueManager", "DialogueManager");
        auto* list = manager->AddComponent<DialogueList>();
        for (int i = 0; i < kDialogues; ++i) {
            DialogueUnit unit;
            unit.textAssetENG = std::make_shared<TextAsset>(TextAsset{"Dialogue " + std::to_string(i)});
            unit.textAssetJPN = unit.textAssetENG;
            list->dialogueUnits.push_back(unit);
        }
        manager->AddComponent<DialogueManager>()->speakerListS =
            w.world.resources().Load<SpeakerList>(kSpeakerListPath);
    }

    GameObject* Tagged(const std::string& name, const std::string& tag, GameObject* parent = nullptr) {
        GameObject* object = w.world.CreateObject(name, parent != nullptr ? parent : scene);
        object->SetTag(tag);
        return object;
    }
    GameObject* Child(const std::string& name, GameObject* parent = nullptr) {
        return w.world.CreateObject(name, parent != nullptr ? parent : scene);
    }
    Asset<AnimatorController> Controller(const std::string& path) {
        return w.world.resources().Load<AnimatorController>(path);
    }
    ItemRef Item(int index) const { return ItemList::Entry(catalogue, index); }
    void Start() {
        scene->SetActive(true);
        w.Frames(1);
    }
    // The line on the dialogue panel, "" when no dialogue is open.
    std::string OpenDialogue() const { return game->dialogueActive ? dialogueText->text() : std::string(); }
    // Lets an open one-line dialogue close (4.25 s of real time) and a little more.
    void CloseDialogue() { w.Seconds(4.5f); }

    TestWorld w{TW_CONTENT_DIR};
    GameManager* game = nullptr;
    GameObject* scene = nullptr;
    Text* dialogueText = nullptr;
    Asset<ItemList> catalogue;
    Inventory* inventory = nullptr;

private:
    void BuildInventory() {
        catalogue = w.world.resources().Load<ItemList>(kItemCataloguePath);
        inventory = BuildTestInventory(w.world, Tagged("Inventory", "Inventory"), catalogue);
    }
};

}  // namespace tw::test
