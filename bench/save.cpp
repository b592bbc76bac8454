// Time of one save of a typical record: serialising it, replacing the file with and without the
// flushes to disk that make the save crash-safe, and what a frame that saves pays now that the
// write runs on the writer thread.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/NrbfWriter.h"
#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"

namespace {

tw::GameData TypicalRecord() {
    tw::GameData data;
    data.systemInfo = {{"sceneIndex", 9}, {"language", 1}};
    data.volume = {{"bgmVol", 0.8f}, {"sfxVol", 0.6f}};
    data.inventory = {{4, 0}, {12, 1}, {17, 2}, {21, 3}};
    data.scenesUnlocked = {2, 3, 4, 5, 6, 7, 8, 9};
    for (const char* name : {"SceneStarted", "BF_MarchBegun", "BF_MineFound", "BF_DitchReached",
                             "BF_MapTaken", "BF_JikyleRescued", "BF_RadioCalled", "BF_TankStopped"}) {
        data.checkPoints.push_back(name);
    }
    data.hintID = 6;
    return data;
}

// Times each call on its own so that the median and p95 can be given beside the mean. Needs at
// least one run; with 200 runs p95 is element 190 of the sorted times.
template <typename Step>
void Report(const char* what, int runs, Step step) {
    std::vector<double> micros;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        step();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    double total = 0;
    for (double m : micros) {
        total += m;
    }
    std::printf("%-32s runs %5d  median %9.1f us  mean %9.1f us  p95 %9.1f us\n", what, runs,
                micros[micros.size() / 2], total / runs, micros[micros.size() * 95 / 100]);
}

}  // namespace

int main() {
    const tw::GameData data = TypicalRecord();
    std::string error;
    // Serialises once before the directory is made, so a record that can't be written ends the
    // program with nothing to clean up.
    const auto bytes = tw::NrbfWriter::Write(data, &error);
    if (!bytes) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("typical record: %zu bytes\n", bytes->size());

    // mkdtemp overwrites the XXXXXX in place, so from here on the string holds the path of the new
    // directory.
    std::string pattern = (std::filesystem::temp_directory_path() / "timewalk-bench-save-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    tw::SaveFile file(pattern);
    bool ok = true;
    // One failed run is enough to leave ok false. Unlike &&, the &= still evaluates its right side
    // after a failure, so every timed run does the work.
    Report("serialise only", 5000, [&] { ok &= tw::NrbfWriter::Write(data, &error).has_value(); });
    // Both save figures use the same file and record, so the gap between them is the price of the
    // flushes.
    file.SetFlushToDisk(false);
    Report("save without flush", 2000, [&] { ok &= file.Save(data, &error); });
    file.SetFlushToDisk(true);
    Report("save with flush (crash-safe)", 200, [&] { ok &= file.Save(data, &error); });
    {
        // The block ends the writer's life before its directory is removed.
        tw::SaveWriter writer(pattern);
        Report("frame's part of a save (handover)", 2000, [&] { writer.Submit(data); });
        // Submit only hands the record over, so the pending write has to finish before the outcome
        // is taken. This wait is outside the timed steps, and a missing outcome counts as a
        // failure.
        writer.Flush();
        const auto outcome = writer.TakeOutcome();
        ok &= outcome && outcome->problem == tw::SaveProblem::None;
    }
    // Runs before ok is checked, so a failed benchmark removes its directory as well.
    std::filesystem::remove_all(pattern);
    if (!ok) {
        std::fprintf(stderr, "a save failed: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
