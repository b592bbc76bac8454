// An audio channel: plays one clip at a time at its volume and pitch, once or looping, through the
// world's audio system (a real device or the silent backend). Time on a channel is real time; a clip
// at pitch p plays for length / p seconds. Switching its object off stops it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace tw {

class AudioSystem;

class AudioSource : public Component {
public:
    // Plays the clip when the object becomes active.
    bool playOnAwake = false;

    // Plays the clip from its start, cutting off whatever this channel was playing. Without a clip
    // (or without an audio system in the world) it stops the channel.
    void Play();
    void Stop();
    // True from Play until the clip ends (never, while looping) or Stop; the same on both backends.
    bool IsPlaying() const;

    // The scene fields "clip", "volume", "pitch" and "loop". A new clip takes effect at the next Play.
    void SetClip(Asset<AudioClip> clip) { clip_ = std::move(clip); }
    const Asset<AudioClip>& clip() const { return clip_; }
    // 0..1; values outside are clamped. Applies at once to a playing clip.
    void SetVolume(float volume);
    float volume() const { return volume_; }
    // Playback speed and pitch (1 = as recorded); values below 0.01 are raised to it.
    void SetPitch(float pitch);
    float pitch() const { return pitch_; }
    void SetLoop(bool loop);
    bool loop() const { return loop_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<AudioSource>& t);

private:
    AudioSystem* System() const;
    void PushParams() const;

    Asset<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    int voice_ = -1;
};

}  // namespace tw
