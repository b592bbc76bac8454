// Prints the engine core's figures: one frame with 10,000 objects that each have a per-frame call,
// the same with 1,000 running sequences, and the load of a 2,000-object scene file.
// Aim: the frame under 1 ms and the load under 50 ms on one core of a current machine.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"

namespace tw {

// Supplies both kinds of per-frame work that get timed: Update is the plain callback, and Loop
// adds a resumed coroutine on top of it for the objects that start it.
class BenchTicker : public Component {
public:
    float value = 0.0f;
    void Update() override { value += time().deltaTime; }
    // Never returns: each resume adds 1 and suspends again at the co_await, so one start keeps the
    // sequence running for the rest of the benchmark.
    Task Loop() {
        while (true) {
            co_await NextFrame{};
            value += 1.0f;
        }
    }
};

// The scene text written in main names this type and its "value" key, so a rename here has to be
// made there too.
TW_REGISTER_COMPONENT(BenchTicker) {
    t.Field("value", &BenchTicker::value);
}

}  // namespace tw

namespace {

using Clock = std::chrono::steady_clock;

double MillisPerFrame(tw::World& world, int frames) {
    auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        world.Step(1.0f / 60.0f);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

}  // namespace

int main() {
    using namespace tw;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "timewalk-bench-core";
    std::filesystem::create_directories(dir / "scenes");
    {
        // The inner block closes both streams, which puts the files on disk before LoadSceneNow
        // reads them.
        std::ofstream index(dir / "scenes/index.json");
        index << R"({"scenes": [{"index": 0, "file": "big.json"}]})";
        std::ofstream scene(dir / "scenes/big.json");
        scene << "{\"objects\": [";
        // Lays the objects out 50 to a row: object 1999 lands at x 49, y 39.
        for (int i = 0; i < 2000; ++i) {
            scene << (i ? "," : "") << "{\"name\": \"O" << i << "\", \"position\": [" << i % 50 << ", "
                  << i / 50 << "], \"components\": [{\"type\": \"BenchTicker\", \"value\": " << i << "}]}";
        }
        scene << "]}";
    }

    World world(WorldConfig{dir.string(), 1});
    for (int i = 0; i < 10000; ++i) {
        world.CreateObject("T" + std::to_string(i))->AddComponent<BenchTicker>();
    }
    // One untimed step keeps whatever the first frame does for new objects out of the average.
    world.Step(1.0f / 60.0f);
    double plain = MillisPerFrame(world, 200);
    std::printf("frame, 10000 objects with a per-frame call:       %.3f ms\n", plain);

    int started = 0;
    // Only the first 1000 roots get a sequence while all 10000 keep their Update, so the rise over
    // the plain figure is the cost of the sequences.
    for (GameObject* root : world.roots()) {
        if (started++ >= 1000) {
            break;
        }
        auto* ticker = root->GetComponent<BenchTicker>();
        ticker->StartSequence("Loop", ticker->Loop());
    }
    double withSequences = MillisPerFrame(world, 200);
    std::printf("frame, same plus 1000 running sequences:         %.3f ms\n", withSequences);

    World loader(WorldConfig{dir.string(), 1});
    auto start = Clock::now();
    loader.LoadSceneNow(0);
    double load = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("load of a 2000-object scene file:                %.3f ms\n", load);
    std::filesystem::remove_all(dir);
    return 0;
}
