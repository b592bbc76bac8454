/*
 * Keeps a list of the effects that are switched on and goes through it twice: once to move each
 * effect's clock forward, once to turn its live particles into sprite entries for drawing. Effects
 * enter and leave the list themselves through Add and Remove, and it holds plain pointers, so it
 * owns none of them. The built-in dot picture is made at the first draw and then shared by the
 * effects without a sprite.
 */
#include "engine/fx/ParticleEffectsSystem.h"

#include <algorithm>

#include "engine/core/EngineSetup.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace tw {

namespace {

// One world unit across, white, opaque in the middle and fading to nothing at the rim; tinted per
// particle.
constexpr const char* kDotSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)svg"
    R"svg(<defs><radialGradient id="g" cx="50" cy="50" r="50" gradientUnits="userSpaceOnUse">)svg"
    R"svg(<stop offset="0" stop-color="#ffffff" stop-opacity="1"/>)svg"
    R"svg(<stop offset="0.55" stop-color="#ffffff" stop-opacity="0.85"/>)svg"
    R"svg(<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>)svg"
    R"svg(<circle cx="50" cy="50" r="50" fill="url(#g)"/></svg>)svg";

}  // namespace

ParticleEffectsSystem::ParticleEffectsSystem() = default;

ParticleEffectsSystem::~ParticleEffectsSystem() = default;

void ParticleEffectsSystem::Add(ParticleSystem* effect) {
    // A second entry for the same effect would advance and draw it twice a frame.
    if (std::find(effects_.begin(), effects_.end(), effect) == effects_.end()) {
        effects_.push_back(effect);
    }
}

void ParticleEffectsSystem::Remove(ParticleSystem* effect) {
    std::erase(effects_, effect);
}

void ParticleEffectsSystem::LateFrame(float dt, float realDt) {
    for (ParticleSystem* effect : effects_) {
        effect->Advance(effect->useUnscaledTime ? realDt : dt);
    }
}

void ParticleEffectsSystem::SubmitWorldQuads(WorldDrawList& list) {
    if (dot_ == nullptr) {
        dot_ = Sprite::FromSvg(kDotSvg, "particle dot");
    }
    for (ParticleSystem* effect : effects_) {
        const Sprite& sprite = effect->sprite ? *effect->sprite : *dot_;
        // The longer side is fitted to the particle's size and the proportions are kept: a 2 by 1
        // sprite at size 3 gets scale 1.5 and is drawn 3 by 1.5.
        float across = std::max(sprite.width(), sprite.height());
        // A picture without extent is skipped because the scale below divides by this.
        if (across <= 0.0f) {
            continue;
        }
        for (const Particle& p : effect->particles()) {
            float scale = effect->SizeOf(p) / across;
            list.AddSprite(sprite, p.position, p.rotation, {scale, scale}, effect->ColorOf(p),
                           effect->sortingLayer, effect->order);
        }
    }
}

TW_REGISTER_SYSTEM(ParticleEffectsSystem, 40,
                   [](World& world, const EngineOptions&) { world.AddSystem<ParticleEffectsSystem>(); });

}  // namespace tw
