// The second tank group of the first battlefield: one tank, a rider and six soldiers. Its turrets
// are silenced when it is created and open fire at the mine, where the tank stops at once, two
// soldiers and the rider fall and four take firing positions. Later the enemy mortar strikes it: the
// tank gives way to its burning wreck (object 0 off, object 1 on), the rest fall, the turrets fall
// silent and the ground is torn, with a moment of slow motion after the blast.
#pragma once

#include "chapters/battlefield/TankGroupControl.h"

namespace tw {

class BrigadeControl : public TankGroupControl {
public:
    static constexpr float kSlowMotionAfterSeconds = 0.5f;
    static constexpr const char* kMortarTag = "EnemyMortar";

    // The live mine reaction.
    void MineHasExploded();
    // Restores: after the mine; after the mortar with the wreck still burning; after the fire is out.
    void MineHasExplodedHelper();
    void SecondTankDestroyHelper();
    void TankFireExtinguishedHelper();

    void Awake() override;
    void OnTriggerEnter2D(GameObject* other) override;
    std::span<const SoldierBeat> Beats() const override;

protected:
    std::span<const std::initializer_list<int>> WalkingSteps() const override;

private:
    void Destroyed();
    Task EnemyMortarHit();
};

}  // namespace tw
