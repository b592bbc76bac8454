// Fuzz target for scene files: any bytes are parsed as a scene's object list and built into a
// World (prefabs, fields, references and action lists included); problems must come back as
// ContentError, never as a crash, and a refused scene must leave nothing behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tw::World world(tw::WorldConfig{TW_DEFAULT_CONTENT_DIR, 1});
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        tw::Node objects = tw::Node::Parse(text, "fuzz.json");
        if (!objects.IsArray()) {
            return 0;
        }
        for (tw::GameObject* root : world.Instantiate(objects, "fuzz.json")) {
            root->Destroy();
        }
        world.Step(1.0f / 60.0f);
    } catch (const tw::ContentError&) {
        if (!world.roots().empty()) {
            std::abort();  // a refused scene must not half-load
        }
    }
    return 0;
}
