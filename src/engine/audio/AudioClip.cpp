/*
 * Turns Ogg Vorbis and WAV bytes held in memory into clips whose channels, rate and length are
 * known before a sample is decoded. Decode tries the cheap Ogg header reader first and opens
 * libsndfile when that gives no usable numbers. The encoded bytes stay in the clip; samples(),
 * which decodes it whole and once, and AudioStream, which reads it in pieces, each open their own
 * Decoder over them. Those bytes must outlive the decoder, so a stream holds its clip.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/core/ContentError.h"
#include "engine/core/Resources.h"

namespace tw {

namespace {

// Mono and stereo only: every backend plays those, and the game's clips are one or the other.
constexpr int kMaxChannels = 2;
// Longer than any piece of the game's music; a larger header is a damaged or hostile file.
constexpr sf_count_t kMaxFrames = sf_count_t{44100} * 60 * 20;

// Starts at 1, so the 0 of a clip not yet numbered matches no real one; atomic, so that clips
// loaded on two threads at once get different numbers.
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

// Clamps to the ends instead of failing: in a 100-byte file, 10 past the end lands on 100. Read
// relies on the position staying within 0..size, as its remaining count would otherwise go
// negative.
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

// An open decoder over bytes in memory; closes itself.
struct Decoder {
    MemoryFile file;
    SF_INFO info{};
    SNDFILE* sf = nullptr;

    explicit Decoder(const std::string& bytes) : file{&bytes} {
        SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
        sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    }
    ~Decoder() {
        if (sf != nullptr) {
            sf_close(sf);
        }
    }
    // A copy would close the same handle twice, and libsndfile keeps the address of `file` for its
    // callbacks.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

// Ogg Vorbis header fields read straight from the pages: the identification header for channels
// and rate, the last page's granule position for the length. Opening the stream through libsndfile
// would also build the codebooks, which most of a silent run's loading time went to.
bool OggVorbisInfo(const std::string& bytes, int& channels, int& rate, long& frames) {
    // Little-endian, so the bytes 44 AC 00 00 give 0xAC44 = 44100. The casts through unsigned char
    // stop a byte of 0x80 or more from spreading its sign over the higher bits. The caller checks
    // that at + 3 is in range.
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    // The first page holds only the identification packet: 27 header bytes, the segment table,
    // then "\x01vorbis", the version (0), channels and rate.
    if (bytes.size() < 28 || bytes.compare(0, 4, "OggS") != 0) {
        return false;
    }
    // Byte 26 counts the entries of the segment table, one byte each: with one entry the packet
    // starts at 28, channels sit at byte 39 and the rate at 40..43, so 44 bytes are needed.
    const size_t packet = 27 + static_cast<unsigned char>(bytes[26]);
    if (bytes.size() < packet + 16 || bytes.compare(packet, 7, "\x01vorbis") != 0 || u32(packet + 7) != 0) {
        return false;
    }
    channels = static_cast<unsigned char>(bytes[packet + 11]);
    rate = static_cast<int>(u32(packet + 12));
    // The last page that ends a packet carries the stream's final sample position.
    for (size_t at = bytes.rfind("OggS"); at != std::string::npos && at + 27 <= bytes.size();
         at = at == 0 ? std::string::npos : bytes.rfind("OggS", at - 1)) {
        const uint64_t granule = static_cast<uint64_t>(u32(at + 6)) | static_cast<uint64_t>(u32(at + 10))
                                                                          << 32;
        if (granule != ~uint64_t{0}) {
            // More than 52,920,000 frames becomes -1, which Decode does not accept, so libsndfile
            // gets to judge the file.
            frames = granule > static_cast<uint64_t>(kMaxFrames) ? -1 : static_cast<long>(granule);
            return true;
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadAsset(Resources& resources, const std::string& path) {
    return Decode(resources.ReadText(path), path);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string bytes, const std::string& name) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->bytes_ = std::move(bytes);
    clip->name_ = name;
    clip->serial_ = NextSerial();
    int channels = 0;
    int rate = 0;
    long frames = 0;
    // A WAV file, a damaged header or an unusual channel count falls through to libsndfile and the
    // checks below, which accept the file or throw with a reason.
    if (OggVorbisInfo(clip->bytes_, channels, rate, frames) && channels >= 1 && channels <= kMaxChannels &&
        rate > 0 && frames > 0) {
        clip->channels_ = channels;
        clip->sampleRate_ = rate;
        clip->frames_ = frames;
        return clip;
    }
    Decoder d(clip->bytes_);
    if (d.sf == nullptr) {
        Fail(name, sf_strerror(nullptr));
    }
    if (d.info.channels < 1 || d.info.channels > kMaxChannels) {
        Fail(name, std::to_string(d.info.channels) + " channels (mono or stereo expected)");
    }
    // The upper bound also limits what samples() allocates: at most 105,840,000 values for stereo.
    // A length of 0 passes and gives a clip without sound.
    if (d.info.samplerate <= 0 || d.info.frames < 0 || d.info.frames > kMaxFrames) {
        Fail(name, "implausible sample rate or length");
    }
    clip->channels_ = d.info.channels;
    clip->sampleRate_ = d.info.samplerate;
    clip->frames_ = static_cast<long>(d.info.frames);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<int16_t> samples, int channels, int sampleRate,
                                                  std::string name) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    // A trailing partial frame is not counted: 5 stereo samples make 2 frames.
    clip->frames_ = channels > 0 ? static_cast<long>(samples.size()) / channels : 0;
    clip->name_ = std::move(name);
    clip->serial_ = NextSerial();
    // Spends the once flag, so that samples() returns these and does not try to decode the empty
    // bytes_.
    std::call_once(clip->decodeOnce_, [&] {
        clip->samples_ = std::move(samples);
        clip->decoded_ = true;
    });
    return clip;
}

float AudioClip::length() const {
    return sampleRate_ > 0 ? static_cast<float>(frames_) / static_cast<float>(sampleRate_) : 0.0f;
}

bool AudioClip::decoded() const {
    return decoded_;
}

const std::vector<int16_t>& AudioClip::samples() const {
    std::call_once(decodeOnce_, [this] {
        Decoder d(bytes_);
        std::vector<int16_t> out(static_cast<size_t>(frames_) * static_cast<size_t>(channels_));
        sf_count_t got = d.sf != nullptr ? sf_readf_short(d.sf, out.data(), frames_) : 0;
        if (got <= 0 && frames_ > 0) {
            std::fprintf(stderr, "timewalk: %s: cannot decode audio: %s; it stays silent\n", name_.c_str(),
                         sf_strerror(d.sf));
            out.clear();
        } else {
            // The header may promise more than the data holds: 900 of 1000 stereo frames read
            // leave 1800 values.
            out.resize(static_cast<size_t>(std::max<sf_count_t>(got, 0)) * static_cast<size_t>(channels_));
        }
        samples_ = std::move(out);
        // Set after the samples are in place, and after a failure too, so that a loader waiting on
        // decoded() gets its answer.
        decoded_ = true;
    });
    return samples_;
}

struct AudioStream::Impl {
    explicit Impl(const std::string& bytes) : decoder(bytes) {}
    Decoder decoder;
};

AudioStream::AudioStream(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here, where Impl is complete. impl_ is declared after clip_ and so destroyed first,
// closing the decoder while the bytes still exist.
AudioStream::~AudioStream() = default;

std::unique_ptr<AudioStream> AudioStream::Open(std::shared_ptr<const AudioClip> clip) {
    if (clip == nullptr || clip->bytes_.empty()) {
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(clip->bytes_);
    // Callers size their buffers by clip->channels(), so a decoder that found a higher count would
    // write past them.
    if (impl->decoder.sf == nullptr || impl->decoder.info.channels != clip->channels()) {
        std::fprintf(stderr, "timewalk: %s: cannot stream audio: %s; it stays silent\n", clip->name().c_str(),
                     sf_strerror(impl->decoder.sf));
        return nullptr;
    }
    std::unique_ptr<AudioStream> stream(new AudioStream(std::move(impl)));
    stream->clip_ = std::move(clip);
    return stream;
}

long AudioStream::Read(int16_t* out, long frames) {
    sf_count_t got = sf_readf_short(impl_->decoder.sf, out, frames);
    return got > 0 ? static_cast<long>(got) : 0;
}

bool AudioStream::Rewind() {
    return sf_seek(impl_->decoder.sf, 0, SEEK_SET) == 0;
}

}  // namespace tw
