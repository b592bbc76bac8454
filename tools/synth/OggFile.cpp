/*
 * Encodes audio to an Ogg Vorbis file through libsndfile and reads such a file back into one
 * buffer per channel. Writing takes two passes: the encoder first produces the complete file, then
 * that file is loaded into memory, every page gets the fixed serial number and a new checksum, and
 * the result replaces the file. The second pass can only start once the encoder has closed the
 * file. Failures are reported on stderr and returned as false.
 */
#include "OggFile.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace tw::synth {

namespace {

// Any constant works; libsndfile picks a time-based one, which would change every file's bytes on
// every run and make regenerated content look modified.
constexpr std::uint32_t kStreamSerial = 0x54574131;  // "TWA1"

// The Ogg page checksum: a CRC-32 taken from the top bit down, starting at 0 and with no final
// inversion, so a zlib-style CRC-32 would not match. The table is built on the first call; entry
// 1, for example, shifts its bit up to the top in seven rounds and becomes 0x04C11DB7 in the
// eighth.
std::uint32_t OggCrc(const unsigned char* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) {
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            }
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
    }
    return crc;
}

// Rewrites the serial number of every page and recomputes the page checksums.
bool FixSerial(std::vector<unsigned char>& bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // A page header has 27 fixed bytes. The subtraction cannot wrap, because pos is below the
        // size here and only advances by page sizes already checked to fit.
        if (bytes.size() - pos < 27 || bytes[pos] != 'O' || bytes[pos + 1] != 'g' || bytes[pos + 2] != 'g' ||
            bytes[pos + 3] != 'S') {
            return false;
        }
        std::size_t segments = bytes[pos + 26];
        if (bytes.size() - pos < 27 + segments) {
            return false;
        }
        // The body length is the sum of the segment table: two segments of 255 and 10 bytes give a
        // body of 265 and a page of 27 + 2 + 265 = 294 bytes.
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            body += bytes[pos + 27 + i];
        }
        std::size_t pageSize = 27 + segments + body;
        if (bytes.size() - pos < pageSize) {
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            // Both fields are stored low byte first. The checksum field must be zero while the CRC
            // is computed, since the CRC covers the whole page including that field.
            bytes[pos + 14 + i] = static_cast<unsigned char>(kStreamSerial >> (8 * i));
            bytes[pos + 22 + i] = 0;
        }
        std::uint32_t crc = OggCrc(bytes.data() + pos, pageSize);
        for (int i = 0; i < 4; ++i) {
            bytes[pos + 22 + i] = static_cast<unsigned char>(crc >> (8 * i));
        }
        pos += pageSize;
    }
    return true;
}

}  // namespace

bool WriteOgg(const std::string& path, const Audio& audio, double quality) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = static_cast<int>(audio.channels.size());
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "tw_synth: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    // The quality has to be set before the first write, when the encoder is initialised.
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    std::size_t frames = audio.Frames();
    std::vector<float> interleaved(frames * audio.channels.size());
    for (std::size_t i = 0; i < frames; ++i) {
        for (std::size_t c = 0; c < audio.channels.size(); ++c) {
            interleaved[i * audio.channels.size() + c] = audio.channels[c][i];
        }
    }
    // The Vorbis encoder takes each write on the stack; a long clip written at once overflows it.
    constexpr std::size_t kChunkFrames = 4096;
    std::size_t written = 0;
    while (written < frames) {
        // 10000 frames go out as 4096, 4096 and 1808.
        std::size_t count = std::min(kChunkFrames, frames - written);
        sf_count_t done = sf_writef_float(file, interleaved.data() + written * audio.channels.size(),
                                          static_cast<sf_count_t>(count));
        if (done != static_cast<sf_count_t>(count)) {
            break;
        }
        written += count;
    }
    // Closing flushes the encoder's last pages, and happens after a short write too, so the handle
    // is released either way.
    int closed = sf_close(file);
    if (written != frames || closed != 0) {
        std::fprintf(stderr, "tw_synth: writing %s failed\n", path.c_str());
        return false;
    }

    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    if (!FixSerial(bytes)) {
        std::fprintf(stderr, "tw_synth: %s is not a well-formed Ogg stream\n", path.c_str());
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "tw_synth: cannot rewrite %s\n", path.c_str());
        return false;
    }
    return true;
}

// On failure, audio and sampleRate keep the caller's values; both are assigned only after every
// frame has been read.
bool ReadOgg(const std::string& path, Audio& audio, int& sampleRate) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        std::fprintf(stderr, "tw_synth: cannot read %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    std::vector<float> interleaved(static_cast<std::size_t>(info.frames * info.channels));
    sf_count_t read = sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    if (read != info.frames) {
        std::fprintf(stderr, "tw_synth: %s ends early\n", path.c_str());
        return false;
    }
    sampleRate = info.samplerate;
    audio.channels.assign(static_cast<std::size_t>(info.channels), Mono(static_cast<std::size_t>(read)));
    for (std::size_t i = 0; i < static_cast<std::size_t>(read); ++i) {
        for (std::size_t c = 0; c < audio.channels.size(); ++c) {
            // Samples are stored frame by frame: in stereo, frame 3 of channel 1 is at index 3 * 2
            // + 1 = 7.
            audio.channels[c][i] = interleaved[i * audio.channels.size() + c];
        }
    }
    return true;
}

}  // namespace tw::synth
