#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/ContentError.h"
#include "engine/core/Resources.h"

namespace tw {

namespace {

// Mono and stereo only: every backend plays those, and the game's clips are one or the other.
constexpr int kMaxChannels = 2;
// Longer than any piece of the game's music; a larger header is a damaged or hostile file.
constexpr sf_count_t kMaxFrames = sf_count_t{44100} * 60 * 20;

uint64_t NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

[[noreturn]] void Fail(const std::string& name, const std::string& reason) {
    throw ContentError(ContentProblem{name, "", "", "cannot decode audio: " + reason});
}

// libsndfile reads from the bytes in memory through these.
struct MemoryFile {
    const std::string* bytes;
    sf_count_t position = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes->size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t size = static_cast<sf_count_t>(f->bytes->size());
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->position : size;
    f->position = std::clamp<sf_count_t>(base + offset, 0, size);
    return f->position;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t size = static_cast<sf_count_t>(f->bytes->size());
    sf_count_t n = std::clamp<sf_count_t>(count, 0, size - f->position);
    std::memcpy(out, f->bytes->data() + f->position, static_cast<size_t>(n));
    f->position += n;
    return n;
}

sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* user) {
    return static_cast<MemoryFile*>(user)->position;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadAsset(Resources& resources, const std::string& path) {
    return Decode(resources.ReadText(path), path);
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& bytes, const std::string& name) {
    MemoryFile file{&bytes};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (sf == nullptr) {
        Fail(name, sf_strerror(nullptr));
    }
    struct Closer {
        SNDFILE* f;
        ~Closer() { sf_close(f); }
    } closer{sf};
    if (info.channels < 1 || info.channels > kMaxChannels) {
        Fail(name, std::to_string(info.channels) + " channels (mono or stereo expected)");
    }
    if (info.samplerate <= 0 || info.frames < 0 || info.frames > kMaxFrames) {
        Fail(name, "implausible sample rate or length");
    }
    std::vector<int16_t> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    sf_count_t got = sf_readf_short(sf, samples.data(), info.frames);
    if (got < 0 || (got == 0 && info.frames > 0)) {
        Fail(name, sf_strerror(sf));
    }
    samples.resize(static_cast<size_t>(got) * static_cast<size_t>(info.channels));
    return FromSamples(std::move(samples), info.channels, info.samplerate, name);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<int16_t> samples, int channels, int sampleRate,
                                                  std::string name) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->samples_ = std::move(samples);
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    clip->name_ = std::move(name);
    clip->serial_ = NextSerial();
    return clip;
}

float AudioClip::length() const {
    return sampleRate_ > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate_) : 0.0f;
}

}  // namespace tw
