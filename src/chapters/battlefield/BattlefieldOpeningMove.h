// The opening march of the first battlefield, on the player's object. The march hides the move
// buttons; dialogue 3 comes 18 s in and the character walks on by himself at 43.5 s. The mine hands
// control to the player: move buttons, a walking range from x = -15 to 6 and the camera following
// him. On a chapter continued after the mine the march is not played: the character stands at
// x = 0 with that range, and the camera starts on him.
//
// The camera's follow components are on the main camera (tag "MainCamera"), with the rest of its
// rig; the move buttons are the interface group tagged "PlayerController".
#pragma once

#include "engine/Engine.h"

namespace tw {

class Cam_Follow;
class Cam_FollowTank;
class PlayerControl;
class SmartUtilities;

class BattlefieldOpeningMove : public Component {
public:
    static constexpr float kMarchMaxX = 30.0f;
    static constexpr float kBattleMinX = -15.0f;
    static constexpr float kBattleMaxX = 6.0f;
    static constexpr float kStartMovingSeconds = 43.5f;
    static constexpr float kBadFeelingSeconds = 18.0f;
    static constexpr int kBadFeelingDialogue = 3;

    // Found when created.
    SmartUtilities* smartS = nullptr;
    PlayerControl* playerS = nullptr;
    GameObject* playerController = nullptr;
    Cam_FollowTank* camTankS = nullptr;
    Cam_Follow* camFollowS = nullptr;
    // Set in the scene: the rain ripples beside the road ahead, which the blast ends.
    GameObject* rainRippleRight = nullptr;

    void SceneStart();
    void OpeningMove();
    void StartMoving();
    // The live reaction to the mine.
    void MineExplosion();
    // Restore after BFDMineExploded.
    void MineHasExploded();

    void Awake() override;

private:
    void BattleBegins();
    Task BadFeeling();
};

}  // namespace tw
