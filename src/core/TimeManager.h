// The game's pace: the only component that changes the engine's time scale (1 normal, 0 paused,
// 0.2 slow motion). Sits on the object tagged "LevelManager". Pausing also fades the sound through
// the sound player; slow motion is announced through the interface hub.
#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace tw {

class CanvasManager;

class TimeManager : public Component {
public:
    static constexpr float kNormalScale = 1.0f;
    static constexpr float kPausedScale = 0.0f;
    static constexpr float kSlowMotionScale = 0.2f;
    // Slow motion starts this many seconds of game time after it is announced, and ends this many
    // seconds of real time after it is asked to.
    static constexpr float kSlowMotionDelay = 1.0f;
    static constexpr float kSlowMotionEndDelay = 1.0f;
    static constexpr int32_t kLoadingScene = 15;

    // The scale saved by the last pause, restored by SetTimeScaleBack.
    float currentTimeScale = kNormalScale;
    int32_t currentSceneID = 0;
    // The hub of the object tagged "CanvasManager"; none in the loading scene.
    CanvasManager* canvasS = nullptr;

    // Announces slow motion, then slows time to 0.2 after 1 s of game time. A chapter that wants a
    // moment of slow motion waits at least kSlowMotionDelay of game time before it ends it.
    void StartSlowMotion();
    // Cancels a start still waiting to slow time, then after 1 s of real time: normal speed, and the
    // end is announced. If the game is paused by then, the pause is left alone and resuming returns
    // to normal speed. Every end therefore leaves the game at normal speed.
    void EndSlowMotion();
    // Pause: remembers the scale (unless already paused), fades all sound out, scale 0.
    void SetTimeScaleZero();
    // Resume: fades the sound back and restores the remembered scale.
    void SetTimeScaleBack();
    void SetTimeScaleToOne();

    void Awake() override;

private:
    Task SlowMotion();
    Task SlowMotionOff();
};

}  // namespace tw
