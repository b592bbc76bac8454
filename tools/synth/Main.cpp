// tw_synth: renders every audio clip of the game from its recipe.
//
//   tw_synth OUTDIR              render all clips into OUTDIR and write OUTDIR/clips.md
//   tw_synth OUTDIR name...      render only the named clips ("ui/button" or just "button")
//   tw_synth --measure OUTDIR    read the clips back and print length, peak, RMS and edge levels;
//                                exits non-zero when a clip is missing, clipped, clicks at an edge
//                                or jumps at its loop seam
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Clip.h"
#include "OggFile.h"

namespace tw::synth {
namespace {

std::vector<Clip> AllClips() {
    std::vector<Clip> all;
    for (auto* group : {&UiClips, &SfxClips, &AmbienceClips, &MusicClips}) {
        std::vector<Clip> clips = (*group)();
        all.insert(all.end(), clips.begin(), clips.end());
    }
    return all;
}

bool Matches(const Clip& clip, const std::string& name) {
    return clip.id == name || clip.id.substr(clip.id.rfind('/') + 1) == name;
}

float PeakOf(const Audio& audio) {
    float peak = 0.0f;
    for (const Mono& c : audio.channels) {
        peak = std::max(peak, Peak(c));
    }
    return peak;
}

float RmsOf(const Audio& audio) {
    double sum = 0.0;
    for (const Mono& c : audio.channels) {
        double r = Rms(c);
        sum += r * r;
    }
    return static_cast<float>(std::sqrt(sum / std::max<std::size_t>(1, audio.channels.size())));
}

double ToDb(double gain) {
    return 20.0 * std::log10(std::max(gain, 1e-9));
}

constexpr double kEdgeSilence = 0.008;

void Master(Audio& audio, const Clip& clip) {
    float peak = PeakOf(audio);
    float rms = RmsOf(audio);
    float gain = 1.0f;
    switch (clip.mastering) {
        case Mastering::Effect:
            gain = DbToGain(-3.0) / peak;
            break;
        case Mastering::Distant:
            gain = DbToGain(-9.0) / peak;
            break;
        case Mastering::Bed:
            gain = std::min(DbToGain(-24.0) / rms, DbToGain(-3.0) / peak);
            break;
        case Mastering::Drone:
            gain = std::min(DbToGain(-21.0) / rms, DbToGain(-3.0) / peak);
            break;
        case Mastering::Music:
            gain = std::min(DbToGain(-20.0) / rms, DbToGain(-2.0) / peak);
            break;
    }
    for (Mono& c : audio.channels) {
        Scale(c, gain);
        // A loop's edges meet each other; only one-shots need the guard against a click. The few
        // milliseconds of silence around a one-shot keep the encoder's pre-echo off the first sample.
        if (!clip.loops) {
            FadeEdges(c, 0.002, 0.01);
            c.insert(c.begin(), Samples(kEdgeSilence), 0.0f);
            c.insert(c.end(), Samples(kEdgeSilence), 0.0f);
        }
    }
}

// Gain that brings a decoded peak back to its mastering target, or 1 when it is close enough.
float PeakCorrection(const Clip& clip, float decodedPeak) {
    double peakDb = ToDb(decodedPeak);
    double wanted = peakDb;
    switch (clip.mastering) {
        case Mastering::Effect:
            wanted = -3.0;
            break;
        case Mastering::Distant:
            wanted = -9.0;
            break;
        case Mastering::Bed:
        case Mastering::Drone:
        case Mastering::Music:
            wanted = std::min(peakDb, -1.0);
            break;
    }
    return std::abs(wanted - peakDb) < 0.5 ? 1.0f : DbToGain(wanted - peakDb);
}

double QualityFor(const Clip& clip) {
    // Music is the bulk of the download; effects are short and keep more detail.
    return clip.mastering == Mastering::Music ? 0.2 : 0.4;
}

struct Written {
    const Clip* clip;
    double seconds;
};

void WriteCatalogue(const std::filesystem::path& outDir, const std::vector<Written>& written) {
    std::ofstream md(outDir / "clips.md");
    md << "# Audio clips\n\n"
          "Every clip is synthesised by `tw_synth` (tools/synth); regenerate them all with\n"
          "`scripts/make-audio.sh`. Paths are relative to content/. Effects are mono; music is stereo.\n"
          "All files are Ogg Vorbis at 44100 Hz.\n\n"
          "| Path | Length | Loop | For |\n|---|---|---|---|\n";
    for (const Written& w : written) {
        char length[32];
        std::snprintf(length, sizeof(length), "%.2f s", w.seconds);
        md << "| audio/" << w.clip->id << ".ogg | " << length << " | " << (w.clip->loops ? "yes" : "no")
           << " | " << w.clip->purpose << " |\n";
    }
}

int Render(const std::filesystem::path& outDir, const std::vector<std::string>& names) {
    std::vector<Clip> clips = AllClips();
    for (const std::string& name : names) {
        if (std::none_of(clips.begin(), clips.end(), [&](const Clip& c) { return Matches(c, name); })) {
            std::fprintf(stderr, "tw_synth: no clip named %s\n", name.c_str());
            return 2;
        }
    }
    std::vector<Written> written;
    for (const Clip& clip : clips) {
        if (!names.empty() && std::none_of(names.begin(), names.end(),
                                           [&](const std::string& n) { return Matches(clip, n); })) {
            continue;
        }
        Rng rng = Rng::FromName(clip.id);
        Audio audio = clip.render(rng);
        Master(audio, clip);
        std::filesystem::path path = outDir / (clip.id + ".ogg");
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            std::fprintf(stderr, "tw_synth: cannot create %s: %s\n", path.parent_path().c_str(),
                         error.message().c_str());
            return 1;
        }
        if (!WriteOgg(path.string(), audio, QualityFor(clip))) {
            return 1;
        }
        // The encoder moves short transients' peaks by a few dB; level what the game will decode.
        Audio decoded;
        int rate = 0;
        if (!ReadOgg(path.string(), decoded, rate)) {
            return 1;
        }
        float correction = PeakCorrection(clip, PeakOf(decoded));
        if (correction != 1.0f) {
            for (Mono& c : audio.channels) {
                Scale(c, correction);
            }
            if (!WriteOgg(path.string(), audio, QualityFor(clip))) {
                return 1;
            }
        }
        written.push_back({&clip, Seconds(audio.Frames())});
        std::printf("%-32s %6.2f s\n", clip.id.c_str(), Seconds(audio.Frames()));
    }
    if (names.empty()) {
        WriteCatalogue(outDir, written);
    }
    return 0;
}

// Largest absolute sample among the first or last `frames` frames of every channel: a clip that
// does not start and end near silence clicks when it starts or is cut off.
float EdgeLevel(const Audio& audio, std::size_t frames, bool atEnd) {
    std::size_t n = std::min(frames, audio.Frames());
    float level = 0.0f;
    for (const Mono& c : audio.channels) {
        for (std::size_t i = 0; i < n; ++i) {
            level = std::max(level, std::abs(atEnd ? c[c.size() - 1 - i] : c[i]));
        }
    }
    return level;
}

// Largest sample-to-sample step across the loop point, compared with the largest step inside the
// clip: a seamless loop crosses its seam no harder than it moves anywhere else.
float SeamRatio(const Audio& audio) {
    float seam = 0.0f;
    float inside = 1e-9f;
    for (const Mono& c : audio.channels) {
        seam = std::max(seam, std::abs(c.front() - c.back()));
        for (std::size_t i = 1; i < c.size(); ++i) {
            inside = std::max(inside, std::abs(c[i] - c[i - 1]));
        }
    }
    return seam / inside;
}

// Level of the 50 ms window starting at `frame`, summed over the channels, in dB; silence below
// -50 dBFS counts as -50, so loops that start and end in silence (a tick, a beep) match.
double WindowDb(const Audio& audio, std::size_t frame) {
    std::size_t n = Samples(0.05);
    double level = 0.0;
    for (const Mono& c : audio.channels) {
        auto begin = c.begin() + static_cast<std::ptrdiff_t>(frame);
        level += Rms(Mono(begin, begin + static_cast<std::ptrdiff_t>(n)));
    }
    return ToDb(std::max(level, DbToGain(-50.0) * static_cast<double>(audio.channels.size())));
}

// Level change across the loop point against the largest change between neighbouring windows
// inside the clip, in dB: positive when the seam is heard as a jump the clip never makes elsewhere.
double SeamLevelExcess(const Audio& audio) {
    std::size_t n = Samples(0.05);
    if (audio.Frames() < 4 * n) {
        return 0.0;
    }
    double inside = 0.0;
    for (std::size_t frame = n; frame + n <= audio.Frames(); frame += n) {
        inside = std::max(inside, std::abs(WindowDb(audio, frame) - WindowDb(audio, frame - n)));
    }
    double seam = std::abs(WindowDb(audio, audio.Frames() - n) - WindowDb(audio, 0));
    return seam - inside;
}

int Measure(const std::filesystem::path& outDir) {
    int failures = 0;
    std::uintmax_t totalBytes = 0;
    std::printf("%-30s %3s %7s %7s %7s %7s %7s %6s %7s\n", "clip", "ch", "length", "peak", "rms", "start",
                "end", "seam", "seam+dB");
    for (const Clip& clip : AllClips()) {
        std::filesystem::path path = outDir / (clip.id + ".ogg");
        Audio audio;
        int rate = 0;
        if (!ReadOgg(path.string(), audio, rate) || audio.Frames() == 0) {
            ++failures;
            continue;
        }
        totalBytes += std::filesystem::file_size(path);
        double peak = ToDb(PeakOf(audio));
        double rms = ToDb(RmsOf(audio));
        double start = ToDb(EdgeLevel(audio, 4, false));
        double end = ToDb(EdgeLevel(audio, 4, true));
        float seam = clip.loops ? SeamRatio(audio) : 0.0f;
        double seamDb = clip.loops ? SeamLevelExcess(audio) : 0.0;
        std::vector<std::string> problems;
        if (rate != kSampleRate) {
            problems.push_back("sample rate");
        }
        if (peak > -0.3) {
            problems.push_back("clipping");
        }
        if (peak < -12.0 && rms < -26.0) {
            problems.push_back("too quiet");
        }
        if (!clip.loops && (start > -40.0 || end > -40.0)) {
            problems.push_back("edge click");
        }
        if (clip.loops && (seam > 1.0f || seamDb > 1.0)) {
            problems.push_back("seam jump");
        }
        std::printf("%-30s %3zu %6.2fs %6.1f %7.1f %7.1f %7.1f %6.2f %7.1f", clip.id.c_str(),
                    audio.channels.size(), Seconds(audio.Frames()), peak, rms, start, end, seam, seamDb);
        for (const std::string& p : problems) {
            std::printf("  <- %s", p.c_str());
        }
        std::printf("\n");
        failures += problems.empty() ? 0 : 1;
    }
    std::printf("total %.2f MB, %d clip(s) with problems\n", static_cast<double>(totalBytes) / 1e6, failures);
    return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tw::synth

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--measure") {
        return tw::synth::Measure(args[1]);
    }
    if (args.empty() || args[0].starts_with("--")) {
        std::fprintf(stderr, "usage: tw_synth OUTDIR [clip...]\n       tw_synth --measure OUTDIR\n");
        return 2;
    }
    return tw::synth::Render(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
}
