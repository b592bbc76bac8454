// Advances every active particle effect once a frame, after LateUpdate, by game time (or real time
// for effects with useUnscaledTime), and submits their particles to the world's drawing queue.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/WorldDrawList.h"

namespace tw {

class ParticleSystem;
class Sprite;

class ParticleEffectsSystem : public EngineSystem, public WorldDrawSource {
public:
    ParticleEffectsSystem();
    ~ParticleEffectsSystem() override;

    const char* Name() const override { return "particles"; }
    void LateFrame(float dt, float realDt) override;
    void SubmitWorldQuads(WorldDrawList& list) override;

    // For effects: they are advanced and drawn while enabled and active in the hierarchy.
    void Add(ParticleSystem* effect);
    void Remove(ParticleSystem* effect);

private:
    std::vector<ParticleSystem*> effects_;  // in the order they became active
    std::shared_ptr<Sprite> dot_;
};

}  // namespace tw
