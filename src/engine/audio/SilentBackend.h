// The audio backend without a device: a voice "plays" for the clip's length divided by its pitch,
// in real time, and from the start again while looping. Used headless, in tests and when no audio
// device opens.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace tw {

class SilentBackend : public AudioBackend {
public:
    const char* Name() const override { return "silent"; }
    // It only keeps time by each clip's length: nothing is ever decoded.
    bool PlaysSamples() const override { return false; }
    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
              double now) override;
    void Stop(int voice) override;
    void SetParams(int voice, const VoiceParams& params) override;
    bool IsPlaying(int voice) const override;
    void Update(double now) override;

private:
    struct Voice {
        bool used = false;
        std::shared_ptr<const AudioClip> clip;
        VoiceParams params;
        double position = 0.0;  // seconds into the clip at pitch 1
        double lastUpdate = 0.0;
    };
    std::vector<Voice> voices_;
};

}  // namespace tw
