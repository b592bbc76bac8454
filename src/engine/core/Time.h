// Frame timing. Game (scaled) time stands still at time scale 0; real (unscaled) time never does.
// A frame's real time is capped at kMaxFrameSeconds so a stall does not fast-forward the game.
#pragma once

namespace tw {

inline constexpr float kFixedStep = 0.02f;
inline constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

struct Time {
    // Seconds of game time this frame (kFixedStep inside FixedUpdate and physics contact calls).
    float deltaTime = 0.0f;
    // Seconds of real time this frame, after the cap.
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = kFixedStep;
    // Multiplies real time into game time; 0 pauses, 0.2 is slow motion.
    float timeScale = 1.0f;
    // Game seconds since the world started.
    double time = 0.0;
    // Real seconds since the world started.
    double unscaledTime = 0.0;
    long frameCount = 0;
};

}  // namespace tw
