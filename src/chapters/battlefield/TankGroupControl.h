// What the brigade's two tank groups share: tanks that roll left on their rigid bodies, turning
// wheels and animated treads, turrets, a rider, a squad of soldiers who start walking one after
// another, and their souls and scorched ground. Brigade1Control and BrigadeControl give the squad's
// beats (what each soldier does at the mine and under the mortar, and the state he is restored to)
// and the order in which the soldiers start walking.
//
// "Soldier n" is element n of `soldiers`; every physics step each tank's velocity is set to
// (tankSpeed, 0) and each wheel turns by tankWheelSpeed degrees a second.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/Engine.h"

namespace tw {

class Animator;
class Rigidbody2D;
class SmartUtilities;

class TankGroupControl : public Component {
public:
    static constexpr float kMarchSpeed = -0.5f;
    static constexpr float kMarchWheelSpeed = 50.0f;
    static constexpr float kFirstStepSeconds = 0.25f;
    static constexpr float kStepSeconds = 0.2f;

    // One soldier's part: the boolean set at the mine and under the mortar (nullptr: none), and the
    // state he is restored to after each.
    struct SoldierBeat {
        const char* mine;
        const char* mortar;
        const char* afterMine;
        const char* afterDestruction;
    };

    // Found on the group's object when created.
    SmartUtilities* smartS = nullptr;
    // Set in the scene.
    GameObject* soldierOnTank = nullptr;
    std::vector<GameObject*> tanks;
    std::vector<GameObject*> turrets;
    std::vector<GameObject*> wheels;
    std::vector<GameObject*> tankTreads;
    std::vector<GameObject*> soldiers;
    std::vector<GameObject*> souls;
    std::vector<GameObject*> groundDeterioration;
    float tankSpeed = 0.0f;
    float tankWheelSpeed = 0.0f;
    // Taken when created, index for index.
    std::vector<Rigidbody2D*> tRBs;
    std::vector<Animator*> treadsAnims;
    std::vector<Animator*> soldierAnims;

    // The start of the march: the tanks roll left, the soldiers start walking one after another.
    void TimeToMove();

    void Awake() override;
    void FixedUpdate() override;

    // Each soldier's part, soldier for soldier.
    virtual std::span<const SoldierBeat> Beats() const = 0;

protected:
    // The soldiers who start walking at each step of the march.
    virtual std::span<const std::initializer_list<int>> WalkingSteps() const = 0;

    // Sets every soldier's mine (or mortar) boolean.
    void SoldiersReact(bool mortar);
    // Jumps every soldier to the end of his state after the mine (or after the destruction).
    void SoldiersRestored(bool destroyed);
    // Tanks, wheels and treads at rest.
    void StopTanks();
    static void SetActive(const std::vector<GameObject*>& objects, size_t from, size_t to, bool on);
    static void Restore(GameObject* figure, const char* state);
    static void React(GameObject* figure, const char* boolean);

private:
    Task StartWalking();
};

}  // namespace tw
