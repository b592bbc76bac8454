// The first tank group of the first battlefield: one tank, two riders and nine soldiers. At the mine
// five soldiers and the first rider fall, four take firing positions, turret 2 opens fire and the
// tank rolls on for a second before it stops. Later the enemy mortar strikes the group's own trigger
// area: the rest fall, the second rider too, their souls rise, the turret falls silent and the
// ground is torn, in a moment of slow motion.
#pragma once

#include "chapters/battlefield/TankGroupControl.h"

namespace tw {

class Collider2D;

class Brigade1Control : public TankGroupControl {
public:
    static constexpr float kStopSeconds = 1.0f;
    static constexpr float kFireballSeconds = 1.0f;
    static constexpr const char* kMortarTag = "EnemyMortar";

    // Set in the scene.
    GameObject* soldierOnTank2 = nullptr;
    // The group's own trigger area, which receives the mortar; found when created.
    Collider2D* tankCollider = nullptr;

    // The live mine reaction.
    void MineHasExploded();
    // Restore after the mine (the group standing under fire, its first dead fallen).
    void MineHasExplodedHelper();
    // Restore after the mortar: everyone fallen, the ground torn, the wreck burning and smoking.
    void FirstTankDestroyHelper();

    void Awake() override;
    void OnTriggerEnter2D(GameObject* other) override;
    std::span<const SoldierBeat> Beats() const override;

protected:
    std::span<const std::initializer_list<int>> WalkingSteps() const override;

private:
    Task StopTank();
    Task EnemyMortarHit();
};

}  // namespace tw
