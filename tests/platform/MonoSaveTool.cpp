/*
 * Compiles a C# helper with mcs and runs it under mono in child processes, so that the runtime's
 * own serializer can be compared with the game's. Prepare must succeed first, because it sets the
 * two paths that RunTool puts on the command line. Records cross the process border as text: Write
 * turns a GameData into a values file and has the tool serialize it, and Read has the tool produce
 * such a file and parses it back. Failures come back as false with a message in *error.
 */
#include "platform/MonoSaveTool.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

// POSIX leaves this declaration to the program; Run passes it on so that the child inherits the
// environment.
extern char** environ;

namespace tw::test {

namespace fs = std::filesystem;

namespace {

// Hex keeps spaces and line breaks in a text from splitting a line of the values file. The leading
// x keeps the field present for an empty text: "ab" becomes x6162 and "" becomes x.
std::string Hex(const std::string& text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out = "x";
    // Unsigned, so that a byte above 127 gives an index from 0 to 15 and not a negative one.
    for (unsigned char c : text) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

bool Unhex(const std::string& field, std::string& out) {
    // The x plus whole pairs of digits always makes an odd length; a lone x is valid and means an
    // empty text.
    if (field.empty() || field[0] != 'x' || field.size() % 2 != 1) {
        return false;
    }
    out.clear();
    for (size_t i = 1; i < field.size(); i += 2) {
        out += static_cast<char>(std::stoi(field.substr(i, 2), nullptr, 16));
    }
    return true;
}

}  // namespace

std::string ToValuesText(const GameData& data) {
    std::ostringstream out;
    for (const auto& [key, value] : data.systemInfo) {
        out << "systemInfo " << Hex(key) << ' ' << value << '\n';
    }
    for (const auto& [key, value] : data.volume) {
        // The bit pattern carries NaN, negative zero and the smallest values exactly, which
        // decimal text might not. A volume of 0.75 is written as 1061158912.
        out << "volume " << Hex(key) << ' ' << std::bit_cast<uint32_t>(value) << '\n';
    }
    for (const auto& [key, value] : data.inventory) {
        out << "inventory " << key << ' ' << value << '\n';
    }
    for (int32_t scene : data.scenesUnlocked) {
        out << "scenesUnlocked " << scene << '\n';
    }
    for (const auto& name : data.checkPoints) {
        out << "checkPoints " << Hex(name) << '\n';
    }
    out << "hintID " << data.hintID << '\n';
    return out.str();
}

// Starts from a default record, so a kind of entry that is absent keeps its default value. On
// false, out may hold the entries parsed before the bad line.
bool FromValuesText(const std::string& text, GameData& out) {
    out = GameData{};
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) {
            continue;
        }
        std::istringstream fields(line);
        std::string kind, first;
        fields >> kind >> first;
        std::string name;
        // When Unhex refuses the field, no later branch matches this kind either, so the line ends
        // in the final else and the whole text is refused.
        if (kind == "systemInfo" && Unhex(first, name)) {
            int32_t value = 0;
            fields >> value;
            out.systemInfo[name] = value;
        } else if (kind == "volume" && Unhex(first, name)) {
            uint32_t bits = 0;
            fields >> bits;
            out.volume[name] = std::bit_cast<float>(bits);
        } else if (kind == "inventory") {
            int32_t value = 0;
            fields >> value;
            out.inventory[std::stoi(first)] = value;
        } else if (kind == "scenesUnlocked") {
            out.scenesUnlocked.push_back(std::stoi(first));
        } else if (kind == "checkPoints" && Unhex(first, name)) {
            out.checkPoints.push_back(name);
        } else if (kind == "hintID") {
            out.hintID = std::stoi(first);
        } else {
            return false;
        }
        // Catches a missing or overflowing second number, such as "inventory 3" with no value.
        // Merely reaching the end of the line sets eofbit, which fail() does not count.
        if (fields.fail()) {
            return false;
        }
    }
    return true;
}

std::string MonoSaveTool::FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty entry, as between the colons of /usr/bin::/bin, stands for the current
        // directory. The first executable match wins, as in a shell.
        const fs::path candidate = fs::path(folder.empty() ? "." : folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
    }
    return {};
}

// Blocks until the child ends. A child killed by a signal has no exit status and also gives -1.
int MonoSaveTool::Run(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // The pointers borrow the callers' strings, which outlive the spawn. The casts are there
    // because posix_spawn takes char* without promising const in its type.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // The argument array must end in a null pointer, as it carries no count.
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

bool MonoSaveTool::Prepare(std::string* error) {
    const std::string mcs = FindOnPath("mcs");
    mono_ = FindOnPath("mono");
    if (mcs.empty() || mono_.empty()) {
        *error = "mcs and mono must be on PATH for the save format test (Debian: mono-mcs, mono-runtime)";
        return false;
    }
    // Goes two folders up from the test data: /r/tests/data leads to /r/tools/mono/SaveTool.cs.
    const fs::path source = fs::path(TW_TEST_DATA_DIR).parent_path().parent_path() / "tools/mono/SaveTool.cs";
    const fs::path folder = fs::path(TW_BINARY_DIR) / "mono";
    // The assembly name is the library the save file names; BinaryFormatter binds GameData through it.
    tool_ = folder / "Assembly-CSharp.exe";
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A tool at least as new as its source is reused, so calling Prepare for every test compiles
    // at most when the source has changed.
    if (fs::exists(tool_) && fs::last_write_time(tool_, ec) >= fs::last_write_time(source, ec)) {
        return true;
    }
    // Test processes may run side by side: build privately, then move into place in one step.
    const fs::path privateFolder = folder / ("build-" + std::to_string(::getpid()));
    // The private folder lies inside the final one, hence on the same file system, where a rename
    // can replace the tool in one step.
    fs::create_directories(privateFolder, ec);
    const fs::path built = privateFolder / "Assembly-CSharp.exe";
    const int status = Run(mcs, {"-out:" + built.string(), source.string()});
    if (status != 0) {
        *error = "mcs failed to compile " + source.string();
        return false;
    }
    fs::rename(built, tool_, ec);
    fs::remove_all(privateFolder, ec);
    if (ec) {
        *error = "could not place " + tool_.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// The first argument is the tool's command and is also named in the error, so the list must not be
// empty.
bool MonoSaveTool::RunTool(const std::vector<std::string>& arguments, std::string* error) {
    std::vector<std::string> all = {tool_.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const int status = Run(mono_, all);
    if (status != 0) {
        *error = "mono SaveTool " + arguments.front() + " exited with status " + std::to_string(status);
        return false;
    }
    return true;
}

bool MonoSaveTool::Write(const GameData& data, const fs::path& file, std::string* error) {
    const fs::path values = fs::path(file).concat(".values.txt");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool opens it.
    std::ofstream(values) << ToValuesText(data);
    return RunTool({"write", values.string(), file.string()}, error);
}

bool MonoSaveTool::Read(const fs::path& file, GameData& out, std::string* error) {
    // The values file lies beside the save file: a.dat gives a.dat.values.txt. Write uses the same
    // name, so reading a file back replaces the values it was written from.
    const fs::path values = fs::path(file).concat(".values.txt");
    if (!RunTool({"read", file.string(), values.string()}, error)) {
        return false;
    }
    std::ifstream in(values);
    std::stringstream text;
    text << in.rdbuf();
    if (!FromValuesText(text.str(), out)) {
        *error = "unexpected values file from Mono: " + values.string();
        return false;
    }
    return true;
}

bool MonoSaveTool::WriteCorpus(const fs::path& folder, std::string* error) {
    return RunTool({"corpus", folder.string()}, error);
}

}  // namespace tw::test
