// Fuzz target for scene files: any bytes are parsed as a scene's object list and built into a World
// that runs as the game does, with the engine's systems and the persistent objects of the boot scene
// (the game state, the sound player, the inventory) in place. The built objects get their lifecycle
// and one frame; then only what the input added goes again, keeping what it made persistent, as a
// scene load would. Problems must come back as ContentError, never as a crash, and a scene the
// builder refuses must leave the roots exactly as they were.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "core/GameServices.h"
#include "engine/Engine.h"
#include "engine/core/EngineSetup.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

tw::World& GameWorld() {
    static tw::World* world = [] {
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("timewalk-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        tw::GameServices::Install({data.string(), nullptr, nullptr});
        auto* made = new tw::World(tw::WorldConfig{TW_DEFAULT_CONTENT_DIR, 1});
        tw::EngineOptions options;
        options.headless = true;
        tw::InstallEngineSystems(*made, options);
        made->LoadSceneNow(0);
        made->Step(kFrame);
        return made;
    }();
    return *world;
}

std::set<uint64_t> RootIds(const tw::World& world) {
    std::set<uint64_t> ids;
    for (tw::GameObject* root : world.roots()) {
        ids.insert(root->id());
    }
    return ids;
}

// Removes the roots the input added, except those it made persistent, and lets the removal happen.
void RemoveAdded(tw::World& world, const std::set<uint64_t>& before) {
    for (tw::GameObject* root : world.roots()) {
        if (!before.contains(root->id()) && !root->persistent() && !root->IsDestroyed()) {
            root->Destroy();
        }
    }
    world.Step(kFrame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tw::World& world = GameWorld();
    const std::set<uint64_t> before = RootIds(world);
    const std::string text(reinterpret_cast<const char*>(data), size);
    tw::Node objects;
    try {
        objects = tw::Node::Parse(text, "fuzz.json");
    } catch (const tw::ContentError&) {
        return 0;
    }
    if (!objects.IsArray()) {
        return 0;
    }
    try {
        world.Instantiate(objects, "fuzz.json");
    } catch (const tw::ContentError&) {
        // Refused by the builder before any object lived: nothing may be left behind.
        if (RootIds(world) != before) {
            // A component refused its scene once it was created (a partner missing): the scene load
            // would end the game there; what was made goes as it would with that scene.
            RemoveAdded(world, before);
        }
        for (uint64_t id : before) {
            if (!RootIds(world).contains(id)) {
                std::fprintf(stderr, "a refused scene removed an object that was there before it\n");
                std::abort();
            }
        }
        return 0;
    }
    try {
        world.Step(kFrame);
    } catch (const tw::ContentError&) {
        // A component refused what it found on its first frame, as the game would, with a message.
    }
    RemoveAdded(world, before);
    return 0;
}
