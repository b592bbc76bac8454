// The audio module: owns the backend (OpenAL Soft, or the silent one when headless or when no device
// opens) and the channels' voices, and updates them once a frame after LateUpdate by real time.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

namespace tw {

class AudioSystem : public EngineSystem {
public:
    // Takes ownership of `backend`.
    AudioSystem(World& world, std::unique_ptr<AudioBackend> backend);

    // The OpenAL backend, or the silent one when `headless` or when no device opens (saying so in
    // one line on stderr).
    static std::unique_ptr<AudioBackend> MakeBackend(bool headless);

    const char* Name() const override { return "audio"; }
    void LateFrame(float dt, float realDt) override;

    AudioBackend& backend() { return *backend_; }
    // The current real time in seconds, the clock of every voice.
    double Now() const;

private:
    World& world_;
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace tw
