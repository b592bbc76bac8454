// What an audio backend offers the audio system: voices (one per channel) that play a shared clip
// at a volume and pitch, once or looping. Two kinds exist: OpenAlBackend (a real device) and
// SilentBackend (no device, the same timing). Time is real time, in seconds.
#pragma once

#include <memory>
#include <string>

namespace tw {

class AudioClip;

struct VoiceParams {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // > 0
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // Whether it plays samples (a device) and so wants clips decoded ahead; a silent one does not.
    virtual bool PlaysSamples() const { return true; }

    // A new silent voice; ids are small non-negative integers, reused after DestroyVoice.
    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;
    // Plays `clip` from its start on the voice at `now` (real seconds), cutting off what it played.
    // The voice holds the clip while it plays.
    virtual void Play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                      double now) = 0;
    virtual void Stop(int voice) = 0;
    // Changes volume, pitch and loop of what the voice plays now.
    virtual void SetParams(int voice, const VoiceParams& params) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Once a frame with the current real time: ends voices whose clip has finished.
    virtual void Update(double now) = 0;
};

}  // namespace tw
