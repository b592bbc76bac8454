/*
 * Keeps two parallel lists, objects and their effects, under one index; starting is immediate,
 * while stopping hands over to a sequence that polls frame by frame and switches the object off at
 * the end.
 */
#include "actions/Initiator_Particles.h"

#include "engine/fx/ParticleSystem.h"

namespace tw {

void Initiator_Particles::Awake() {
    // Emptied first so that pSystem[i] still matches particle[i] if Awake runs again.
    pSystem.clear();
    for (GameObject* entry : particle) {
        pSystem.push_back(entry->GetComponent<ParticleSystem>());
    }
}

void Initiator_Particles::PlayParticles(int particleID) {
    particle.at(particleID)->SetActive(true);
    pSystem.at(particleID)->Play();
}

void Initiator_Particles::PlayAllParticles() {
    for (size_t i = 0; i < particle.size(); ++i) {
        PlayParticles(static_cast<int>(i));
    }
}

void Initiator_Particles::StopParticles(int particleID) {
    pSystem.at(particleID)->Stop();
    StartSequence("StopParticles", SwitchOffWhenDone(particleID));
}

void Initiator_Particles::StopAllParticles() {
    for (ParticleSystem* effect : pSystem) {
        effect->Stop();
    }
    StartSequence("StopAllParticles", SwitchAllOffWhenDone());
}

Task Initiator_Particles::SwitchOffWhenDone(int particleID) {
    // Tested before the wait, so an effect that has already finished needs no extra frame; the
    // index is in range, since StopParticles passed it through at().
    while (pSystem[particleID]->IsPlaying()) {
        co_await NextFrame{};
    }
    particle[particleID]->SetActive(false);
}

Task Initiator_Particles::SwitchAllOffWhenDone() {
    for (size_t i = 0; i < particle.size(); ++i) {
        // If entry 0 plays on for 3 s and entry 1 for 1 s, both go off after about 3 s.
        while (pSystem[i]->IsPlaying()) {
            co_await NextFrame{};
        }
        particle[i]->SetActive(false);
    }
}

TW_REGISTER_COMPONENT(Initiator_Particles) {
    t.Field("particle", &Initiator_Particles::particle).Required();
    t.Op("PlayParticles", &Initiator_Particles::PlayParticles);
    t.Op("PlayAllParticles", &Initiator_Particles::PlayAllParticles);
    t.Op("StopParticles", &Initiator_Particles::StopParticles);
    t.Op("StopAllParticles", &Initiator_Particles::StopAllParticles);
}

}  // namespace tw
