// The sergeant of the reconciliation, who paces the field days after the war, waiting. Kyle gives
// him his cigar (item entry 0, RCNCigarGiven) and then a light (item entry 1, RCNCigarComplete):
// the cigar conversation follows (dialogue 1, RCNLoveCigarDone), then "are you there" seen from
// the front (dialogue 2, RCNAreYouThereDone). The next tap starts the last part: the front view
// again (dialogue 3), the field turning green (dialogue 4), his soul showing itself as his figure
// fades (dialogue 5), the memory left for Kyle and the farewell (dialogue 6); once the memory is
// picked up action list 0 ends the story.
//
// Pacing: he walks at 0.7 units a second, facing the way he walks, and turns about on touching the
// objects tagged "LeftBoundary" and "RightBoundary". During a conversation his tap area is off,
// and as each one begins Kyle (tag "Player") turns to him, first stepping back to kTalkDistance
// where the sergeant stopped on or beside him.
// Sprite fade groups: 0 side view, 1 front view, 2 the cigar, 3 and 4 the war's marks on the field
// (faded out in the last part), 5 the grass and flowers (faded in). Particle effects: 0 smoke in
// the side view, 1 in the front view, 2 to 9 the field's smoke and mist. Objects: 0 switched off, 1
// on in the last part. Action lists: 0 the end of the story, 1 a conversation or the last part
// begins (the player's controls hide, so Kyle stays where he stood to talk), 2 it ends.
// Restores put the scene straight into the stage after a checkpoint, one per scene start.
#pragma once

#include "engine/Engine.h"

namespace tw {

class Animator;
class Collider2D;
class PlayerControl;
class SmartSave;
class SmartUtilities;
class SystemSoundControl;

class GournaomiControl : public Component {
public:
    // World units per second.
    static constexpr float kWalkSpeed = 0.7f;
    // Where the restore after the lit cigar puts him: he walks in from the right edge of the
    // chapter's first view.
    static constexpr float kCigarCompleteX = 5.0f;
    // Where he stands when that restore opens the cigar conversation again: his place as the
    // chapter opens, in view beside Kyle (at kCigarCompleteX he would talk from beyond the edge).
    static constexpr float kCigarTalkAgainX = 1.5f;
    // Game time a restore's instant fades take to run before the next fades may be asked for.
    static constexpr float kRestoreFadeSeconds = 0.2f;
    // How far apart the two stand to talk (world units), and the longest Kyle walks to get there.
    static constexpr float kTalkDistance = 2.2f;
    static constexpr float kStepBackSeconds = 1.0f;
    static constexpr int kWrongItemDialogue = 0;
    static constexpr int kCigarDialogue = 1;
    static constexpr int kAreYouThereDialogue = 2;
    static constexpr int kLastPartDialogue = 3;
    static constexpr int kFieldDialogue = 4;
    static constexpr int kSoulDialogue = 5;
    static constexpr int kFarewellDialogue = 6;

    // Set in the scene.
    GameObject* gournamiFront = nullptr;
    GameObject* naolamiSoul = nullptr;
    GameObject* memory = nullptr;
    bool movingLeft = false;
    bool cigarIsGiven = false;
    bool matchIsGiven = false;
    bool lastPart = false;

    // Found when created: on his own object, the soul's controller (boolean "appear"), the
    // interface sounds (tag "AudioPlayer"), Kyle (tag "Player", none in some tests).
    SmartUtilities* smartS = nullptr;
    SmartSave* saveS = nullptr;
    SystemSoundControl* systemSoundS = nullptr;
    Animator* anim = nullptr;
    Animator* soulAnim = nullptr;
    Collider2D* tapAreaS = nullptr;
    PlayerControl* playerS = nullptr;

    // The tap on the sergeant.
    void GiveCigar();

    void MoveLeft();
    void MoveRight();
    void Stop();
    // Walks on the way he was walking.
    void JustMove();

    // Side view out over 2 s and the front view in over 4 s, standing still.
    void ActivateFront();
    // Back to the side view where the front view stands, walking on.
    void ActivateSide();
    void SideSmokeActive();
    void FrontSmokeActive();
    void FrontSmokeInactive();

    // Restores.
    void StartSegment();
    void CigarIsGivenSegment();
    void CigarIsCompleteSegment();
    void LastSegment();
    void LastSegment2();
    void MemoryAppearPart();
    void MemoryPickedupPart();

    void Awake() override;
    void OnTriggerEnter2D(GameObject* other) override;
    void OnCollisionEnter2D(GameObject* other) override;

private:
    void PlayItemUseSound();
    void Touch(GameObject* other);
    void Face(bool left);
    void StartLastPart();
    void EndLayout();
    Task TalkingPlace(bool sideView);
    Task MyCigarDialogue();
    Task DelanaJikyleAreYouThereDialogue();
    Task LastPart();
    Task LastPart2();
    Task ResumeLastPart2();
    Task FinalScene();
};

}  // namespace tw
