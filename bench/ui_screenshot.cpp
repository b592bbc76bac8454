// Renders the in-game interface over an empty scene (tests/data/ui_demo), with a dialogue open and
// three items in the inventory, in English and in Japanese:
//   bench_ui_screenshot OUTPUT_DIR [CONTENT_DIR]
// writes OUTPUT_DIR/ui_en.png and OUTPUT_DIR/ui_ja.png.
#include <cstdio>
#include <string>

#include "core/GameManager.h"
#include "core/SystemSettingsManager.h"
#include "dialogue/DialogueManager.h"
#include "engine/Engine.h"
#include "engine/core/EngineSetup.h"
#include "inventory/Inventory.h"
#include "inventory/ItemList.h"

namespace {

// Each call builds its own World, so the second picture starts from a freshly loaded scene 0.
bool Render(const std::string& contentDir, bool japanese, const std::string& path) {
    tw::World world(tw::WorldConfig{contentDir, 7});
    tw::EngineOptions options;
    options.headless = true;
    tw::InstallEngineSystems(world, options);
    world.LoadSceneNow(0);
    world.Step(1.0f / 60.0f);
    // GameManager::instance must exist by now, so this comes after scene 0 is loaded. The language
    // is stored before Notify, so a listener that reads it back finds the new value.
    tw::GameManager::instance->systemInfo[tw::GameManager::kLanguageKey] = japanese ? 1 : 0;
    (japanese ? tw::SystemSettingsManager::OnJPN : tw::SystemSettingsManager::OnENG).Notify();

    auto* inventory = world.FindObjectOfType<tw::Inventory>();
    auto catalogue = world.resources().Load<tw::ItemList>(tw::kItemCataloguePath);
    for (int item : {8, 1, 13}) {
        inventory->AddItem(tw::ItemList::Entry(catalogue, item));
    }
    world.FindObjectOfType<tw::DialogueManager>()->DisplayDialogue(0);
    // 240 steps of 1/60 s give the dialogue and inventory four seconds of game time before the
    // picture is taken.
    for (int frame = 0; frame < 240; ++frame) {
        world.Step(1.0f / 60.0f);
    }
    // The first system that saves the picture ends the search. A failure with a message is printed
    // and the next system is tried; a failure without one is passed over silently.
    for (const auto& system : world.systems()) {
        std::string error;
        if (system->SaveScreenshot(path, &error)) {
            std::printf("wrote %s\n", path.c_str());
            return true;
        }
        if (!error.empty()) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [CONTENT_DIR]\n", argv[0]);
        return 2;
    }
    const std::string contentDir =
        argc == 3 ? argv[2] : std::string(TW_CONTENT_DIR) + "/../tests/data/ui_demo";
    const std::string out = argv[1];
    bool ok = Render(contentDir, false, out + "/ui_en.png");
    // Render stands to the left of && so that the Japanese picture is still attempted when the
    // English one failed.
    ok = Render(contentDir, true, out + "/ui_ja.png") && ok;
    return ok ? 0 : 1;
}
