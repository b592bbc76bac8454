/*
 * Answers a tap with up to three effects at once: a sound, a damped movement and the next dialogue
 * line. Reply starts them and hands the timed parts to two sequences: Guard reopens the tap after
 * a real-time wait, and Move swings the object on game time. The two clocks can drift apart, so
 * each sequence has its own flag.
 */
#include "ui/SmartReply.h"

#include <cmath>

#include "audio/AudioPlayer.h"
#include "core/GameManager.h"
#include "dialogue/DialogueManager.h"

namespace tw {

void SmartReply::Awake() {
    if (wobbleObject == nullptr) {
        wobbleObject = gameObject();
    }
    // Only replies with lines need the dialogue manager; a reply that just sounds or moves works
    // in a scene without one.
    if (!lines.empty()) {
        GameObject* manager = FindWithTag("DialogueManager");
        dManagerS = manager != nullptr ? manager->GetComponent<DialogueManager>() : nullptr;
        if (dManagerS == nullptr) {
            throw ContentError(ContentProblem{"", gameObject()->Path(), "SmartReply.lines",
                                              "lines need an object tagged \"DialogueManager\""});
        }
    }
}

void SmartReply::Reply() {
    if (clicked) {
        return;
    }
    clicked = true;
    StartSequence("Guard", Guard());
    if (clip != nullptr && AudioPlayer::instance != nullptr) {
        AudioPlayer::instance->PlaySFX2(clip);
    }
    // When game time runs slow or stands still, the guard ends before the movement does. A second
    // Move would then take a half-swung pose as its rest position, so a running one is left to
    // finish.
    if ((wobble != 0.0f || hop != 0.0f) && !moving_) {
        StartSequence("Move", Move());
    }
    const GameManager& game = *GameManager::instance;
    if (dManagerS != nullptr && !game.dialogueActive && !game.camZoomOn) {
        // With lines {4, 7} replies show 4, 7, 4 and so on. A reply that shows no line leaves
        // nextLine alone, so none is skipped.
        const int line = lines[static_cast<size_t>(nextLine) % lines.size()];
        nextLine = (nextLine + 1) % static_cast<int>(lines.size());
        dManagerS->DisplayDialogue(line);
    }
}

Task SmartReply::Guard() {
    co_await WaitRealSeconds(kGuardSeconds);
    clicked = false;
}

// Two and a half swings that die away, on game time; the object ends exactly where it was.
Task SmartReply::Move() {
    moving_ = true;
    restPosition_ = wobbleObject->localPosition();
    restRotation_ = wobbleObject->transform().localRotation;
    for (float t = 0.0f; t < kMoveSeconds; t += time().deltaTime) {
        const float fade = 1.0f - t / kMoveSeconds;
        // The sine covers five half-turns. At t = 0.05 it is at its first peak of 1 with a fade of
        // 0.9, so a wobble of 10 gives 9 degrees.
        const float swing = std::sin(t / kMoveSeconds * 5.0f * 3.14159265f);
        wobbleObject->transform().localRotation = restRotation_ + wobble * swing * fade;
        Vec3 p = restPosition_;
        p.y += hop * std::fabs(swing) * fade;
        wobbleObject->SetLocalPosition(p);
        co_await NextFrame{};
    }
    wobbleObject->transform().localRotation = restRotation_;
    wobbleObject->SetLocalPosition(restPosition_);
    moving_ = false;
}

TW_REGISTER_COMPONENT(SmartReply) {
    t.Field("lines", &SmartReply::lines);
    t.Field("clip", &SmartReply::clip);
    t.Field("wobble", &SmartReply::wobble);
    t.Field("hop", &SmartReply::hop);
    t.Field("wobbleObject", &SmartReply::wobbleObject);
    t.Op("Reply", &SmartReply::Reply);
}

}  // namespace tw
