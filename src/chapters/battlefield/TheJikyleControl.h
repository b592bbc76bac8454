// Jikyle and Lex on the first battlefield. Their first figures march with the brigade, get down at
// the mine and, on a tap once the ditch is dug (dialogue 1), turn and walk off to the right to
// fetch what they need. Their second figures then go out to the map soldier on his tap, treat him,
// wait for the player to put out the burning tank, and carry him back, until the aimed bullet
// strikes Jikyle in slow motion; Lex drags him away.
//
// The component sits on Jikyle's first figure. Every physics step it moves its own object and
// `lex` along their own x axes by moveSpeed, `jikyle2` by moveSpeed2 and `lex2` by moveSpeed2Lex
// (units a second, so nobody moves while a speed is 0). Objects and events index its own lists:
// objects 0 and 1 are the first figures' rigs, 2 and 3 the second figures, 4 the aimed bullet,
// 5 the tank fire, 6 the mortar shell.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class Collider2D;
class SmartReply;
class SmartSave;
class SmartUtilities;
class SystemSoundControl;

class TheJikyleControl : public Component {
public:
    static constexpr float kTurnSeconds = 0.05f;
    static constexpr float kFirstWalkSpeed = 2.0f;
    static constexpr float kEventOneSeconds = 2.0f;
    static constexpr float kFirstWalkRestSeconds = 5.0f;
    static constexpr float kRescueSpeed = -1.2f;
    static constexpr float kRescueWalkSeconds = 11.0f;
    static constexpr float kMortarSeconds = 2.0f;
    static constexpr float kFireSeconds = 1.0f;
    static constexpr float kCarryDelaySeconds = 2.0f;
    static constexpr float kCarrySpeed = 0.5f;
    static constexpr float kCarrySeconds = 9.0f;
    static constexpr float kBulletSeconds = 2.0f;
    static constexpr float kHitSlowSeconds = 0.5f;
    static constexpr float kDragSpeed = 0.3f;
    static constexpr float kCarryKyleSeconds = 0.5f;
    static constexpr float kDragDelaySeconds = 1.5f;
    static constexpr float kDragSeconds = 9.0f;
    static constexpr float kLexOffset = 0.05f;
    static constexpr float kLexOffsetForHit = 0.3f;

    // Found when created: on its own object, and the interface sounds on the object tagged
    // "AudioPlayer".
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    SystemSoundControl* systemSoundS = nullptr;
    Collider2D* tapAreaS = nullptr;
    SmartReply* replyS = nullptr;
    // Set in the scene: the figures; their animation controllers are taken when created.
    GameObject* jikyle = nullptr;
    GameObject* lex = nullptr;
    GameObject* jikyle2 = nullptr;
    GameObject* lex2 = nullptr;
    Animator* anim = nullptr;
    Animator* animLex = nullptr;
    Animator* anim2 = nullptr;
    Animator* animLex2 = nullptr;
    // Set in the scene: where the second figures treat the soldier, and where the bullet finds them.
    GameObject* jikyle2TargetPos = nullptr;
    GameObject* jikyle2TargetPosForHit = nullptr;
    float moveSpeed = 0.0f;
    float moveSpeed2 = 0.0f;
    float moveSpeed2Lex = 0.0f;
    bool firstClicked = false;
    bool jikyle2IsHit = false;

    void TimeToMove();
    void MineHasExploded();
    // Jikyle's tap: once the ditch is dug, records BFDJikyle01Clicked and sends him off, once (his
    // tap area goes off); before it, his SmartReply answers.
    void GoSaveMapSoldier();
    void GoSave();
    // On the map soldier's event 3, and the restore after BFDJikyle2Activated.
    void JikyleHasBeenCalledByMapSol();
    void GoHelpMapSoldier();
    void SecondMortarPart();
    void Jikyle2GetsHitPart();

    // Restores.
    void MineExploded();
    void Jikyle01IsClicked();
    void JikyleDoneHelper();
    void SecondTankDestroyHelper();
    void Jikyle2IsHitHelper();
    void Jikyle2IsDoneHelper();

    void Awake() override;
    void FixedUpdate() override;

private:
    Task GoRescue();
    Task HelpMapSoldier();
    Task SecondMortar();
    Task Jikyle2GetsHit();
    void PlaceSecondFigures(GameObject* marker, float lexOffset);
};

}  // namespace tw
