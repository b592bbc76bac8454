// A sound (Ogg Vorbis or WAV through libsndfile), shared through Resources. Loading reads the file
// and its header only: length, channels and rate are known at once, the 16-bit samples are decoded
// on first need (or ahead, on a worker, by a backend that will play them), and long clips are not
// decoded whole at all but streamed (AudioStream). A silent run never decodes anything.
// Immutable once loaded (the decoded samples appear once, safely across threads).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tw {

class Resources;

class AudioClip {
public:
    // Reads the content file at `path` and its header; throws ContentError naming the file when it
    // is missing or not a sound it can play.
    static std::shared_ptr<AudioClip> LoadAsset(Resources& resources, const std::string& path);
    // The same for a whole sound file held in memory (`name` appears in errors).
    static std::shared_ptr<AudioClip> Decode(std::string bytes, const std::string& name);
    // A clip from interleaved samples (`channels` of 1 or 2, `sampleRate` in Hz).
    static std::shared_ptr<AudioClip> FromSamples(std::vector<int16_t> samples, int channels, int sampleRate,
                                                  std::string name);

    // Clips longer than this many seconds are streamed by players rather than decoded whole.
    static constexpr float kStreamSeconds = 8.0f;

    // Seconds at pitch 1.
    float length() const;
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    long frames() const { return frames_; }
    const std::string& name() const { return name_; }
    // Unique for the life of the process; backends key their buffers on it.
    uint64_t serial() const { return serial_; }
    // Whether players should stream it (see kStreamSeconds); clips made from samples never are.
    bool streamed() const { return !bytes_.empty() && length() > kStreamSeconds; }

    // The interleaved samples, frames() * channels() of them, decoded on the first call (which waits
    // for a decode already running on another thread). Empty if the data turns out to be damaged;
    // the reason is then printed once, naming the file.
    const std::vector<int16_t>& samples() const;
    // Whether samples() is ready without decoding.
    bool decoded() const;

private:
    friend class AudioStream;
    AudioClip() = default;

    std::string bytes_;  // the encoded file, empty for clips made from samples
    int channels_ = 1;
    int sampleRate_ = 44100;
    long frames_ = 0;
    std::string name_;
    uint64_t serial_ = 0;
    mutable std::once_flag decodeOnce_;
    mutable std::vector<int16_t> samples_;
    mutable std::atomic<bool> decoded_ = false;
};

// Reads a clip's samples from its start, a piece at a time (players stream long clips with it).
class AudioStream {
public:
    // Opens `clip` (held while the stream lives); nullptr when it cannot be streamed (a clip made
    // from samples) or its data is damaged (the reason printed once).
    static std::unique_ptr<AudioStream> Open(std::shared_ptr<const AudioClip> clip);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Up to `frames` frames into `out` (channels() samples each); returns how many, 0 at the end.
    long Read(int16_t* out, long frames);
    // Back to the start (for loops); false if the data cannot be read again.
    bool Rewind();
    const AudioClip& clip() const { return *clip_; }

private:
    struct Impl;
    explicit AudioStream(std::unique_ptr<Impl> impl);
    std::shared_ptr<const AudioClip> clip_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tw
