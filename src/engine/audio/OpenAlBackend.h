// The audio backend on OpenAL Soft: the default device, one OpenAL source per voice. A short clip
// plays from one buffer (made on first play, released when no voice holds the clip any more); a
// long one (AudioClip::streamed) from a queue of small buffers refilled in Update.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace tw {

class OpenAlBackend : public AudioBackend {
public:
    // Opens the default device; nullptr (with the reason in `error`) when none can be opened.
    static std::unique_ptr<OpenAlBackend> Open(std::string* error);
    ~OpenAlBackend() override;

    const char* Name() const override { return "OpenAL"; }
    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
              double now) override;
    void Stop(int voice) override;
    void SetParams(int voice, const VoiceParams& params) override;
    bool IsPlaying(int voice) const override;
    void Update(double now) override;

private:
    struct Impl;
    explicit OpenAlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace tw
