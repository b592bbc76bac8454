// The last tank of the second battlefield, standing behind the line where Lex runs out: the last
// shell of the war strikes it (a body tagged "EnemyMortar" entering its trigger area) and it gives
// way to its burning wreck. Event 1 fires with the blow, event 0 a moment later.
//
// Objects index its own list: 0 the tank, 1 its wreck, 2 its running engine's smoke. Particle
// effects: 0 to 2 the blow (flash, earth, smoke), 3 to 5 the burning wreck.
#pragma once

#include "engine/Engine.h"

namespace tw {

class SmartUtilities;

class LastTankControl : public Component {
public:
    static constexpr const char* kMortarTag = "EnemyMortar";

    // Found on its own object when created.
    SmartUtilities* smartS = nullptr;

    // Restore after BFD02ItsAllOver: the burning wreck, the component off.
    void Helper_ItsAllOver();

    void Awake() override;
    void OnTriggerEnter2D(GameObject* other) override;

private:
    Task MortarHit();
};

}  // namespace tw
