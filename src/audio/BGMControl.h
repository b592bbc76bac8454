// What a scene's music does when the scene starts, on the two music channels of the persistent
// sound player (the main track and a drone channel). The title screen fades its looping theme in;
// the park fades the music to silence and waits for its ending song; every other scene with a
// track fades the previous music out slowly, climbs silently, then cycles its track (up to 42 s at
// a random pitch, 5 to 10 s apart) under random drones. A scene without a track leaves whatever
// plays untouched. All waits are game time, so the cycles stand still while the game is paused.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace tw {

class AudioSource;

class BGMControl : public Component {
public:
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kTitleFadeInStep = 0.005f;
    static constexpr float kParkFadeOutStep = 0.01f;
    static constexpr float kNormalFadeOutStep = 0.005f;
    static constexpr float kNormalFadeInStep = 0.01f;
    static constexpr float kTrackSeconds = 42.0f;
    static constexpr float kMinTrackGap = 5.0f;
    static constexpr float kMaxTrackGap = 10.0f;
    static constexpr float kMinDroneWait = 10.0f;
    static constexpr float kMaxDroneWait = 20.0f;
    static constexpr float kDroneSeconds = 22.0f;

    // Set in the scene.
    Asset<AudioClip> bgmClip;
    std::vector<Asset<AudioClip>> droneClips;
    // Read when created.
    int currentScene = 0;
    float lowPitchRange = 0.8f;
    float highPitchRange = 1.2f;
    bool playBGM = false;
    bool fadeOut = false;
    bool fadeIn = false;

    // The park's closing song: the main channel at the saved music volume, playing bgmClip.
    void StartEndingSong();

    void Awake() override;
    void Start() override;

private:
    AudioSource& Main() const;
    AudioSource& Drone() const;
    static float SavedVolume();
    // Moves both music channels by `step` (clamped to 0..1).
    void StepBoth(float step);

    Task TitleScreen();
    Task Park();
    Task Normal();
    Task NormalFadeIn();
    Task BGM01();
    Task BGM02();
};

}  // namespace tw
