// Jikyle and Lex in the final act of the second battlefield. When the sergeant falls Jikyle runs
// left to him and Delanna ("GoSaveDelana": 7 s running, 2.7 s slowing, then he kneels by them,
// event 0) and stays by them; 20.7 s after he set off, event 1 fires and BFD02BothDead is recorded.
// "LexPart" starts 14.7 s into the run: Jikyle reaches them (dialogue 5), turns while his figure
// fades out and in, and Lex comes running out to them while Jikyle runs to hold him back (dialogue
// 6, object 5 and event 5: the last shell), time slows, and the final act follows from it:
// "JikyleFinalAct" ends the slow motion, Jikyle holds Lex (dialogue 7), the last shelling's silence
// (objects 2 and 3, event 3), the aircraft (event 7), object 4 gone, and the left part of the field
// opens with event 8.
//
// Objects index its own list: 0 Jikyle's figure, 1 Lex's, 2 to 5 the final act's pieces. Sprite
// fade group 0 is Jikyle's figure. Every physics step moves `jikyle3` along x by jikyle3Speed and
// `lex3` by lex3Speed (units a second).
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class Cam_Follow;
class PlayerControl;
class SmartSave;
class SmartUtilities;

class TheJikyleControl2 : public Component {
public:
    static constexpr int kTogetherDialogue = 5;
    static constexpr int kLexRunsDialogue = 6;
    static constexpr int kHoldingLexDialogue = 7;
    static constexpr float kRunSpeed = -1.0f;
    static constexpr float kRunSeconds = 7.0f;
    static constexpr float kSlowingSpeed = -0.4f;
    static constexpr float kSlowingSeconds = 2.7f;
    static constexpr float kKneelSeconds = 5.0f;
    static constexpr float kLexPartSeconds = 6.0f;
    static constexpr float kTurnSeconds = 1.0f;
    static constexpr float kToLexSpeed = 1.0f;
    static constexpr float kLexSpeed = -1.0f;
    static constexpr float kShellSeconds = 2.5f;
    // Game time the slowed moment of the last shell is held before the final act ends it (time
    // slows only after the framework's delay).
    static constexpr float kLastShellHeldSeconds = 0.6f;
    static constexpr float kStopSeconds = 1.0f;
    static constexpr float kHoldSeconds = 2.5f;
    static constexpr float kSilenceSeconds = 2.0f;
    static constexpr float kAircraftSeconds = 2.0f;
    static constexpr float kFlyOverSeconds = 10.0f;
    static constexpr float kOpenFieldSeconds = 7.0f;
    // Where Jikyle kneels by the fallen pair, and where he holds Lex.
    static constexpr float kBesideThemX = -1.5f;
    static constexpr float kWithLexX = 4.5f;
    // The left part of the field once it is all over: the camera's and the player's limits.
    static constexpr float kOpenCameraMinX = -15.0f;
    static constexpr float kOpenPlayerMinX = -20.0f;

    // Found when created: on its own object, and the camera's follow (tag "MainCamera") and the
    // player's control (tag "Player").
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    Cam_Follow* camFollowS = nullptr;
    PlayerControl* playerS = nullptr;
    // Set in the scene; the controllers are taken when created.
    GameObject* jikyle3 = nullptr;
    GameObject* lex3 = nullptr;
    GameObject* deadLex = nullptr;
    Animator* anim3 = nullptr;
    Animator* animLex3 = nullptr;

    // Jikyle runs to the fallen pair.
    void SaveDelana();
    void StartLexPart();
    void StartJikyleFinaAct();
    // Restores: by the fallen pair, from Lex's part on (BFD02GournaomiHit); holding Lex with the
    // field open (BFD02ItsAllOver).
    void GournamiHitHelper();
    void Helper_ItsAllOver();

    void Awake() override;
    void FixedUpdate() override;

private:
    Task GoSaveDelana(bool fromLexPart);
    Task LexPart();
    Task JikyleFinalAct();
    void OpenLeftPart();
    float jikyle3Speed = 0.0f;
    float lex3Speed = 0.0f;
    // Lex's part has sent Jikyle towards him; the run's last step must not stop him short.
    bool runningToLex_ = false;
};

}  // namespace tw
