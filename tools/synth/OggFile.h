// Writing and reading back Ogg Vorbis clips through libsndfile.
#pragma once

#include <string>
#include <vector>

#include "Dsp.h"

namespace tw::synth {

// One or two channels of equal length.
struct Audio {
    std::vector<Mono> channels;
    std::size_t Frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

// Encodes `audio` at kSampleRate with Vorbis `quality` (0 to 1) into `path`, replacing the file.
// The stream's serial number is fixed, so the same audio always gives the same bytes. Returns false
// and prints the reason when the file cannot be written.
bool WriteOgg(const std::string& path, const Audio& audio, double quality);

// Decodes a clip; false and a message when it cannot be read.
bool ReadOgg(const std::string& path, Audio& audio, int& sampleRate);

}  // namespace tw::synth
