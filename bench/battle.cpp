// The first battlefield at its busiest: the chapter opened after the mine (as a player continuing
// there would find it), then every enemy gun and every tank turret of the scene made to fire at
// once, until the pools run dry. Prints the frame cost with nothing drawn and with every frame drawn
// offscreen at 1920x1080, how full each pool got, and the heap allocations: a frame of the same
// battle with every gun silent, a frame of the busiest, and what the engine itself spends to switch
// a pooled object on and off. Aim: the gunfire makes no allocation of its own per shot once the
// pools are built (the scene makes its bullets, sparks and shells when it opens, and a shot only
// places and switches one on); what a shot still costs is the engine's switching.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "chapters/battlefield/ObjectPooler.h"
#include "chapters/battlefield/SemiAutoInstantiator.h"
#include "chapters/battlefield/TurretInstantiator.h"
#include "engine/Engine.h"
#include "engine/core/EngineSetup.h"

// A replaced operator new pairs with the replaced operator delete below; the compiler cannot see
// that through the standard allocator's inlined calls.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

// Every allocation of the process, counted: the heap is what the pools are meant to spare.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kBattlefieldScene = 9;
constexpr float kFrame = 1.0f / 60.0f;
// Long enough for every gun to have fired many times and the pools to be drawn on to the bottom.
constexpr int kWarmFrames = 60 * 20;
constexpr int kFrames = 60 * 20;
const char* kCheckpoints = "BFDEnemyGone,BFDMineExploded,FirstDialogueDone";
const char* kItems = "Dried Matches,Water,Knife";

struct Pool {
    const char* name;
    const std::vector<tw::GameObject*>* objects;
    std::vector<bool> wasActive;
    size_t size = 0;
    size_t peak = 0;
    long taken = 0;
};

struct Figures {
    double msPerFrame = 0;
    double worstMs = 0;
    long allocations = 0;
    long shots = 0;
    int guns = 0;
    int turrets = 0;
    std::vector<Pool> pools;
    // What the engine itself spends to switch one free pooled object on and off again (a shot's
    // least cost), by pool.
    std::vector<double> switchAllocations;
};

// Allocations of switching every free object of `pool` on and off once, on average.
double SwitchCost(const std::vector<tw::GameObject*>& pool) {
    long switched = 0;
    const long before = gAllocations.load(std::memory_order_relaxed);
    for (tw::GameObject* object : pool) {
        if (!object->activeSelf()) {
            object->SetActive(true);
            object->SetActive(false);
            ++switched;
        }
    }
    const long spent = gAllocations.load(std::memory_order_relaxed) - before;
    return switched > 0 ? double(spent) / double(switched) : 0.0;
}

// Every gun and turret of the scene switched off: the frame's cost without gunfire.
void CeaseFire(tw::World& world) {
    for (auto* gun : world.FindObjectsOfType<tw::SemiAutoInstantiator>(true)) {
        gun->gameObject()->SetActive(false);
    }
    for (auto* turret : world.FindObjectsOfType<tw::TurretInstantiator>(true)) {
        turret->gameObject()->SetActive(false);
    }
}

// Every gun and turret of the scene on and firing, whatever the story has switched on so far.
void OpenFire(tw::World& world, Figures& out) {
    for (auto* gun : world.FindObjectsOfType<tw::SemiAutoInstantiator>(true)) {
        for (tw::GameObject* o = gun->gameObject(); o != nullptr; o = o->parent()) {
            o->SetActive(true);
        }
        if (!gun->mineHasExploded) {
            gun->MineHasExploded();
        }
        ++out.guns;
    }
    for (auto* turret : world.FindObjectsOfType<tw::TurretInstantiator>(true)) {
        for (tw::GameObject* o = turret->gameObject(); o != nullptr; o = o->parent()) {
            o->SetActive(true);
        }
        ++out.turrets;
    }
}

// Counts the pooled objects switched on since the last look: the shots fired and sparks struck.
void Look(std::vector<Pool>& pools, long* shots) {
    for (Pool& pool : pools) {
        size_t inUse = 0;
        for (size_t i = 0; i < pool.objects->size(); ++i) {
            const bool active = (*pool.objects)[i]->activeSelf();
            if (active && !pool.wasActive[i]) {
                ++pool.taken;
                if (shots != nullptr) {
                    ++*shots;
                }
            }
            pool.wasActive[i] = active;
            inUse += active ? 1 : 0;
        }
        pool.peak = std::max(pool.peak, inUse);
    }
}

bool Run(bool draw, bool fire, const std::string& content, Figures& out) {
    const auto data = std::filesystem::temp_directory_path() / "timewalk-bench-battle";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::vector<std::string> args = {
        "timewalk",      "--headless",  "--content", content,
        "--data-dir",    data.string(), "--scene",   std::to_string(kBattlefieldScene),
        "--checkpoints", kCheckpoints,  "--items",   kItems};
    if (draw) {
        args.push_back("--render-every-frame");
    }
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    std::string error;
    std::optional<tw::CommandLine> cl = tw::ParseCommandLine(int(argv.size()), argv.data(), error);
    if (!cl) {
        std::fprintf(stderr, "bench_battle: %s\n", error.c_str());
        return false;
    }
    tw::World world(tw::WorldConfig{content, cl->seed});
    tw::EngineOptions options;
    options.headless = true;
    options.renderEveryFrame = draw;
    tw::InstallEngineSystems(world, options);
    bool ok = true;
    {
        tw::GameSession session(world, *cl);
        if (!session.Ready(error)) {
            std::fprintf(stderr, "bench_battle: %s\n", error.c_str());
            return false;
        }
        world.LoadSceneNow(0);
        auto frame = [&] {
            session.BeforeFrame();
            world.Step(kFrame);
            session.AfterFrame();
            if (world.failure()) {
                std::fprintf(stderr, "bench_battle: %s\n", world.failure()->c_str());
                ok = false;
            }
        };
        for (int i = 0; i < 60 * 60 && ok && world.activeSceneIndex() != kBattlefieldScene; ++i) {
            frame();
        }
        if (world.activeSceneIndex() != kBattlefieldScene || tw::ObjectPooler::oPooler == nullptr) {
            std::fprintf(stderr, "bench_battle: the first battlefield did not open\n");
            return false;
        }
        const tw::ObjectPooler& pooler = *tw::ObjectPooler::oPooler;
        out.pools = {{"bullets", &pooler.pooledBullets, {}},
                     {"sparks", &pooler.pooledSparks, {}},
                     {"tank shells", &pooler.pooledTBullets, {}}};
        for (Pool& pool : out.pools) {
            pool.size = pool.objects->size();
            pool.wasActive.assign(pool.size, false);
        }
        if (fire) {
            OpenFire(world, out);
        } else {
            CeaseFire(world);
        }
        for (int i = 0; i < kWarmFrames && ok; ++i) {
            frame();
            Look(out.pools, nullptr);
        }
        double total = 0;
        for (int i = 0; i < kFrames && ok; ++i) {
            const long before = gAllocations.load(std::memory_order_relaxed);
            const auto start = std::chrono::steady_clock::now();
            frame();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            out.allocations += gAllocations.load(std::memory_order_relaxed) - before;
            total += ms;
            out.worstMs = std::max(out.worstMs, ms);
            Look(out.pools, &out.shots);
        }
        out.msPerFrame = total / kFrames;
        for (const Pool& pool : out.pools) {
            out.switchAllocations.push_back(SwitchCost(*pool.objects));
        }
    }
    std::filesystem::remove_all(data);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string content = argc > 1 ? argv[1] : TW_CONTENT_DIR;
    Figures quiet;
    if (!Run(false, false, content, quiet)) {
        return 1;
    }
    std::printf("nothing drawn, every gun silent: %.3f ms a frame, %.2f allocations a frame\n",
                quiet.msPerFrame, double(quiet.allocations) / kFrames);
    for (bool draw : {false, true}) {
        Figures f;
        if (!Run(draw, true, content, f)) {
            return 1;
        }
        std::printf("%s: %d guns and %d turrets firing\n",
                    draw ? "every frame drawn at 1920x1080" : "nothing drawn", f.guns, f.turrets);
        std::printf("  frame cost %.3f ms on average, %.3f ms at worst, over %d frames\n", f.msPerFrame,
                    f.worstMs, kFrames);
        for (size_t i = 0; i < f.pools.size(); ++i) {
            const Pool& pool = f.pools[i];
            std::printf(
                "  %-11s %2zu of %2zu in use at most, %ld taken; the engine spends %.1f allocations to "
                "switch one on and off\n",
                pool.name, pool.peak, pool.size, pool.taken, f.switchAllocations[i]);
        }
        std::printf("  %ld shots and sparks in the measured frames; %.2f allocations a frame\n", f.shots,
                    double(f.allocations) / kFrames);
        if (!draw && f.shots > 0) {
            // What the gunfire adds to the silent battle's frames, spread over its shots.
            std::printf("  %.2f allocations a shot more than the silent battle\n",
                        double(f.allocations - quiet.allocations) / double(f.shots));
        }
    }
    return 0;
}
