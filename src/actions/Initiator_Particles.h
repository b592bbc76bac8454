// Plays and stops the particle effects of configured scene objects by number. A stopped effect's
// object is switched off only once its last particle has died, so effects never vanish mid-air.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

class ParticleSystem;

class Initiator_Particles : public Component {
public:
    // Set in the scene; an identifier is an index into this list.
    std::vector<GameObject*> particle;
    // The effect on each entry, index for index, taken when created.
    std::vector<ParticleSystem*> pSystem;

    // Switches entry `particleID` on and starts its effect.
    void PlayParticles(int particleID);
    // The same for every entry, in list order.
    void PlayAllParticles();
    // Stops emitting; the entry is switched off in the first frame its effect no longer plays.
    void StopParticles(int particleID);
    // Stops every effect, then switches the entries off in list order, each once its effect no
    // longer plays and the one before it is off.
    void StopAllParticles();

    void Awake() override;

private:
    Task SwitchOffWhenDone(int particleID);
    Task SwitchAllOffWhenDone();
};

}  // namespace tw
