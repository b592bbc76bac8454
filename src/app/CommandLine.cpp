/*
 * Turns argv into a CommandLine in one pass from left to right, then checks the combinations that
 * no single option can judge. An option with a value takes the next argument through the value
 * lambda, which moves the loop index on. A failure fills error and returns nullopt at once, so the
 * caller gets either a complete result or a message. Folders, files and scene numbers are checked
 * only for form, not for whether they exist.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstring>

namespace tw {

namespace {
// The whole text must be the number: "12" gives 12, while "12x", " 12", "+12" and an empty text
// fail. A number too large for long long fails as well, through ec.
bool ParseInt(const char* text, long long& out) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}

// "A,B,C" -> {"A", "B", "C"}, each name trimmed of surrounding spaces; empty names are refused.
bool SplitNames(const std::string& text, std::vector<std::string>& out) {
    // Traced with " Gel , Info 1918": the first round cuts " Gel " and stores "Gel", the second
    // cuts " Info 1918" and stores "Info 1918". Spaces inside a name stay.
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string name = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t first = name.find_first_not_of(' ');
        size_t last = name.find_last_not_of(' ');
        // Nothing but spaces, or nothing at all: "A,,B", "A," and "" end here. Names found earlier
        // are already in out, so the caller must drop the list on false.
        if (first == std::string::npos) {
            return false;
        }
        out.push_back(name.substr(first, last - first + 1));
        if (comma == std::string::npos) {
            return true;
        }
        // After a trailing comma, start equals the text's length. substr allows that and gives an
        // empty name, which the next round refuses.
        start = comma + 1;
    }
}
}  // namespace

// One string literal, so the pointer stays valid for the whole run and nobody frees it. A new
// option needs a line here as well as a branch in ParseCommandLine.
const char* UsageText() {
    return "usage: timewalk [options]\n"
           "  --headless          no window or audio device; a virtual clock at 60 frames a second\n"
           "  --data-dir DIR      the persistent data folder (default: the user's data folder)\n"
           "  --content DIR       the content folder\n"
           "  --script FILE       run an automation script; exit 0 when it ends, non-zero on a failed line\n"
           "  --autoplay          play the story by following the game's own hints, to the end scene\n"
           "  --until-scene N     with --autoplay: stop when scene N is reached\n"
           "  --snapshots DIR     with --autoplay: keep a copy of the save file after every save\n"
           "  --seed N            the random generator's seed\n"
           "  --language en|ja    the device language\n"
           "  --offline           no internet\n"
           "  --ads ready|none|skip|fail   how the rewarded-video service behaves\n"
           "  --scene N           open chapter N at once through the loading scene, as a player continuing\n"
           "                      it would (the boot notices and the title screen are skipped)\n"
           "  --checkpoints A,B   with --scene: the checkpoints recorded there (names as saved)\n"
           "  --items X,Y         with --scene: the inventory there, English item names in slot order\n"
           "  --dev               the developer overlay (F1 shows and hides it) and reloading of\n"
           "                      content files changed on disk\n"
           "  --check-content     validate the content and exit\n"
           "  --render-every-frame  with --headless: draw every frame offscreen (benchmarks)\n"
           "  --stats             print frame times (median, 99th, worst) and where they went at exit\n"
           "  --fullscreen        fill the screen (F11 or Alt+Enter switches while playing)\n"
           "  --windowed          a window, even if the game filled the screen last time\n"
           "  --size WxH          the window size (default: as the window was left last time)\n"
           "  --help, --version\n";
}

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine cl;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument whatever it looks like: "--script --dev" makes "--dev" the
        // script's name. It changes i, so it must be called once per value.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--data-dir") {
            const char* v = value("a folder");
            if (!v)
                return std::nullopt;
            cl.dataDir = v;
        } else if (arg == "--content") {
            const char* v = value("a folder");
            if (!v)
                return std::nullopt;
            cl.contentDir = v;
        } else if (arg == "--script") {
            const char* v = value("a file");
            if (!v)
                return std::nullopt;
            cl.script = v;
        } else if (arg == "--autoplay") {
            cl.autoplay = true;
        } else if (arg == "--until-scene") {
            const char* v = value("a scene index");
            long long n = 0;
            // The upper bound also keeps the cast to int below from losing anything.
            if (!v || !ParseInt(v, n) || n < 0 || n > 1000) {
                // If the value was absent, the lambda has already written a message, and that one
                // is kept. This relies on error being empty on entry, as it is in RunGame.
                error = error.empty() ? "--until-scene needs a scene index" : error;
                return std::nullopt;
            }
            cl.untilScene = int(n);
        } else if (arg == "--snapshots") {
            const char* v = value("a folder");
            if (!v)
                return std::nullopt;
            cl.snapshotDir = v;
        } else if (arg == "--seed") {
            const char* v = value("a number");
            long long n = 0;
            // No upper bound is needed, since every non-negative long long fits into uint64_t.
            if (!v || !ParseInt(v, n) || n < 0) {
                error = error.empty() ? "--seed needs a non-negative number" : error;
                return std::nullopt;
            }
            cl.seed = uint64_t(n);
        } else if (arg == "--language") {
            const char* v = value("en or ja");
            if (!v)
                return std::nullopt;
            cl.language = v;
            if (cl.language != "en" && cl.language != "ja") {
                error = "--language takes en or ja";
                return std::nullopt;
            }
        } else if (arg == "--offline") {
            cl.offline = true;
        } else if (arg == "--ads") {
            const char* v = value("ready, none, skip or fail");
            if (!v)
                return std::nullopt;
            cl.ads = v;
            if (cl.ads != "ready" && cl.ads != "none" && cl.ads != "skip" && cl.ads != "fail") {
                error = "--ads takes ready, none, skip or fail";
                return std::nullopt;
            }
        } else if (arg == "--scene") {
            const char* v = value("a chapter's scene index");
            long long n = 0;
            if (!v || !ParseInt(v, n) || n < 0 || n > 1000) {
                error = error.empty() ? "--scene needs a chapter's scene index" : error;
                return std::nullopt;
            }
            cl.jumpScene = int(n);
        } else if (arg == "--checkpoints" || arg == "--items") {
            const char* v = value("a comma-separated list of names");
            if (!v) {
                return std::nullopt;
            }
            // SplitNames appends, so giving "--items A" and then "--items B" yields A, B, whereas
            // most other options with a value keep the last one given.
            if (!SplitNames(v, arg == "--items" ? cl.jumpItems : cl.jumpCheckpoints)) {
                error = arg + " takes names separated by commas, for example " +
                        (arg == "--items" ? "\"Gel,Info 1918\"" : "FirstDialogueDone,BBRAnnaIsTapped");
                return std::nullopt;
            }
        } else if (arg == "--dev") {
            cl.dev = true;
        } else if (arg == "--check-content") {
            cl.checkContent = true;
        } else if (arg == "--render-every-frame") {
            cl.renderEveryFrame = true;
        } else if (arg == "--stats") {
            cl.stats = true;
        } else if (arg == "--fullscreen") {
            cl.fullscreen = true;
        } else if (arg == "--windowed") {
            cl.windowed = true;
        } else if (arg == "--size") {
            const char* v = value("WxH");
            if (!v)
                return std::nullopt;
            std::string s = v;
            auto x = s.find('x');
            long long w = 0;
            long long h = 0;
            // "1280x720" splits at the first x into 1280 and 720. "1280x720x2" fails, because
            // ParseInt refuses "720x2". The limits themselves, 160x90 and 16384, are accepted.
            if (x == std::string::npos || !ParseInt(s.substr(0, x).c_str(), w) ||
                !ParseInt(s.substr(x + 1).c_str(), h) || w < 160 || h < 90 || w > 16384 || h > 16384) {
                error = "--size takes WxH, for example 1280x720";
                return std::nullopt;
            }
            cl.width = int(w);
            cl.height = int(h);
            // Tells a size asked for from the defaults, even when both are 1280x720.
            cl.sizeGiven = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad option after --help is still an error.
            cl.help = true;
        } else if (arg == "--version") {
            cl.version = true;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // These checks wait until the loop is over, so the options may come in either order. They test
    // whether a scene was given, not its number, so scene 0 counts as given.
    if ((cl.untilScene || !cl.snapshotDir.empty()) && !cl.autoplay) {
        error = "--until-scene and --snapshots go with --autoplay";
        return std::nullopt;
    }
    if (cl.fullscreen && cl.windowed) {
        error = "--fullscreen and --windowed cannot both be chosen";
        return std::nullopt;
    }
    // An empty list means the option was not used, since SplitNames never succeeds without storing
    // a name.
    if ((!cl.jumpCheckpoints.empty() || !cl.jumpItems.empty()) && !cl.jumpScene) {
        error = "--checkpoints and --items go with --scene";
        return std::nullopt;
    }
    return cl;
}

}  // namespace tw
