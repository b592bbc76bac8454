// A tap that answers: a short line, a sound and a wobble, for the things a player would tap that
// are not (or not yet) a step of a puzzle, so that no tap goes unanswered. Bound in the scene to
// the object's tap (its tap area's onTap list), or called by a chapter actor when a tap does
// nothing else (a wrong item on the crib).
//
// Lines are dialogues of the scene's list, one per reply, taken in turn and starting again after
// the last. While a dialogue is open, or a cut-scene or close-up holds the screen (camera zoom
// mode), a reply only sounds and moves: a look at the clock never waits in line behind the story. One reply
// at a time: further taps within 0.5 s of real time are ignored.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace tw {

class DialogueManager;

class SmartReply : public Component {
public:
    static constexpr float kGuardSeconds = 0.5f;
    static constexpr float kMoveSeconds = 0.5f;

    // Set in the scene. `lines`: dialogue numbers; `clip`: played on effect channel 2; `wobble`:
    // degrees of a short damped sway about the object's pivot; `hop`: units of a short bounce
    // (people and animals hop, things sway); `wobbleObject`: what moves (its own object when unset).
    std::vector<int> lines;
    Asset<AudioClip> clip;
    float wobble = 0.0f;
    float hop = 0.0f;
    GameObject* wobbleObject = nullptr;
    // Found when created, by the tag "DialogueManager", when the reply has lines.
    DialogueManager* dManagerS = nullptr;
    // The line the next reply shows.
    int nextLine = 0;
    bool clicked = false;

    void Reply();

    void Awake() override;

private:
    Task Move();
    Task Guard();
    Vec3 restPosition_;
    float restRotation_ = 0.0f;
    bool moving_ = false;
};

}  // namespace tw
