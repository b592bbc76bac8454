// A sound decoded once into 16-bit PCM (Ogg Vorbis or WAV through libsndfile) and shared through
// Resources. Immutable after loading.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {

class Resources;

class AudioClip {
public:
    // Decodes the content file at `path`; throws ContentError naming the file when it is missing or
    // cannot be decoded.
    static std::shared_ptr<AudioClip> LoadAsset(Resources& resources, const std::string& path);
    // Decodes a whole sound file held in memory (`name` appears in errors); throws ContentError.
    static std::shared_ptr<AudioClip> Decode(const std::string& bytes, const std::string& name);
    // A clip from interleaved samples (`channels` of 1 or 2, `sampleRate` in Hz).
    static std::shared_ptr<AudioClip> FromSamples(std::vector<int16_t> samples, int channels, int sampleRate,
                                                  std::string name);

    // Seconds at pitch 1.
    float length() const;
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    // Interleaved samples, frames() * channels() of them.
    const std::vector<int16_t>& samples() const { return samples_; }
    long frames() const { return channels_ > 0 ? static_cast<long>(samples_.size()) / channels_ : 0; }
    const std::string& name() const { return name_; }
    // Unique for the life of the process; backends key their buffers on it.
    uint64_t serial() const { return serial_; }

private:
    AudioClip() = default;

    std::vector<int16_t> samples_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    std::string name_;
    uint64_t serial_ = 0;
};

}  // namespace tw
