/*
 * Connects the world to its audio backend: picks a real or a silent one, updates it each frame by
 * the world's unscaled time, and hooks decoding into asset loading. The hooks are installed only
 * for a backend that plays samples, so a silent run leaves loaded clips undecoded.
 */
#include "engine/audio/AudioSystem.h"

#include <cstdio>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/EngineSetup.h"
#include "engine/core/Workers.h"

namespace tw {

AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioBackend> backend)
    : world_(world), backend_(std::move(backend)) {
    if (backend_->PlaysSamples()) {
        // Short clips are decoded on a worker as soon as a scene names them, so that their first
        // play finds them ready; long ones are streamed when played.
        world.resources().OnLoad<AudioClip>([](const std::shared_ptr<const AudioClip>& clip) {
            if (!clip->streamed() && !clip->decoded()) {
                // The job holds the clip, so it stays alive until decoded; a play that comes
                // sooner waits in samples() instead of decoding twice.
                Workers::Shared().Submit([clip] { clip->samples(); });
            }
        });
        for (const char* extension : {".ogg", ".wav"}) {
            world.RegisterAssetKind(extension, [](Resources& resources, const std::string& path) {
                std::shared_ptr<const AudioClip> clip = resources.Load<AudioClip>(path);
                // Ready at once for a streamed clip, which is not decoded whole; a short one is
                // ready when its decode is done.
                return std::function<bool()>([clip] { return clip->streamed() || clip->decoded(); });
            });
        }
    }
}

std::unique_ptr<AudioBackend> AudioSystem::MakeBackend(bool headless) {
    if (headless) {
        return std::make_unique<SilentBackend>();
    }
    std::string error;
    if (auto device = OpenAlBackend::Open(&error)) {
        return device;
    }
    std::fprintf(stderr, "audio: %s; playing silently\n", error.c_str());
    return std::make_unique<SilentBackend>();
}

void AudioSystem::LateFrame(float, float) {
    backend_->Update(Now());
}

double AudioSystem::Now() const {
    return world_.time().unscaledTime;
}

TW_REGISTER_SYSTEM(Audio, 700, [](World& world, const EngineOptions& options) {
    world.AddSystem<AudioSystem>(world, AudioSystem::MakeBackend(options.headless));
});

}  // namespace tw
