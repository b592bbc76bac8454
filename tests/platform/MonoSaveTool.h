// Drives tools/mono/SaveTool.cs, the save record written and read by the runtime's own
// BinaryFormatter: compiles it with mcs into the build folder once, then runs it with mono.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/GameData.h"

namespace tw::test {

class MonoSaveTool {
public:
    // Finds mcs and mono on PATH and builds the tool; on failure *error says what is missing.
    bool Prepare(std::string* error);

    // Has Mono serialize `data` into `file`.
    bool Write(const GameData& data, const std::filesystem::path& file, std::string* error);
    // Has Mono deserialize `file` into `out`.
    bool Read(const std::filesystem::path& file, GameData& out, std::string* error);
    // Has Mono write its set of varied save files into `folder`.
    bool WriteCorpus(const std::filesystem::path& folder, std::string* error);

    // Runs a program with fixed arguments (no shell); returns its exit status, or -1 if it could not start.
    static int Run(const std::string& program, const std::vector<std::string>& arguments);
    // The full path of `name` on PATH, or empty.
    static std::string FindOnPath(const std::string& name);

private:
    bool RunTool(const std::vector<std::string>& arguments, std::string* error);

    std::string mono_;
    std::filesystem::path tool_;
};

// Values file of the tool: one entry a line, texts as "x" plus the hex of their UTF-8 bytes,
// volumes as the decimal bit pattern of the float.
std::string ToValuesText(const GameData& data);
bool FromValuesText(const std::string& text, GameData& out);

}  // namespace tw::test
