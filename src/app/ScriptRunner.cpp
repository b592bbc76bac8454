#include "app/ScriptRunner.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace tw {

namespace {

constexpr double kDefaultTimeout = 60.0;

// Splits a line into words; a double-quoted run is one word without its quotes.
bool SplitWords(const std::string& line, std::vector<std::string>& out) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        if (i >= line.size()) {
            break;
        }
        std::string word;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                return false;
            }
            word = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                word += line[i++];
            }
        }
        out.push_back(word);
    }
    return true;
}

bool ToNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size();
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) {
        out += (out.empty() ? "" : ", ") + i;
    }
    return out.empty() ? "none" : out;
}

// The number of words each command takes (first word included): minimum and maximum.
struct Shape {
    const char* command;
    size_t minWords;
    size_t maxWords;
};
constexpr Shape kShapes[] = {
    {"wait", 2, 2},    {"wait-until", 2, 5},  {"tap", 2, 2},    {"tap-screen", 3, 3}, {"press", 2, 2},
    {"release", 2, 2}, {"select-item", 2, 2}, {"expect", 2, 4}, {"dump-state", 2, 2}, {"screenshot", 2, 2},
};

// The text an object's label shows, if it has one.
std::optional<std::string> ReadShownText(GameObject* object) {
    if (auto* text = object->GetComponent<Text>()) {
        return text->text();
    }
    return std::nullopt;
}

}  // namespace

Node DumpState(World& world, const GameProbe& probe) {
    Node root = Node::MakeObject();
    root.Set("scene", Node::MakeNumber(world.activeSceneIndex(), true));
    root.Set("gameTime", Node::MakeNumber(world.time().time, false));
    root.Set("realTime", Node::MakeNumber(world.time().unscaledTime, false));
    root.Set("timeScale", Node::MakeNumber(world.time().timeScale, false));
    if (probe.state) {
        Node game = probe.state();
        for (size_t i = 0; i < game.Size(); ++i) {
            root.Set(game.KeyAt(i), game.At(i));
        }
    }
    return root;
}

std::optional<ScriptRunner> ScriptRunner::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": the script cannot be read";
        return std::nullopt;
    }
    ScriptRunner runner;
    runner.path_ = path;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        Line line;
        line.number = number;
        if (!SplitWords(text, line.words)) {
            error = path + ":" + std::to_string(number) + ": a quotation is not closed";
            return std::nullopt;
        }
        if (line.words.empty() || line.words[0][0] == '#') {
            continue;
        }
        bool known = false;
        for (const Shape& s : kShapes) {
            if (line.words[0] == s.command) {
                known = true;
                if (line.words.size() < s.minWords || line.words.size() > s.maxWords) {
                    error = path + ":" + std::to_string(number) + ": wrong number of words for " + s.command;
                    return std::nullopt;
                }
            }
        }
        if (!known) {
            error = path + ":" + std::to_string(number) + ": unknown command \"" + line.words[0] + "\"";
            return std::nullopt;
        }
        runner.lines_.push_back(std::move(line));
    }
    return runner;
}

std::optional<int> ScriptRunner::Tick(World& world, const GameProbe& probe) {
    while (current_ < lines_.size()) {
        Step step = Run(lines_[current_], world, probe);
        if (step == Step::Fail) {
            return 1;
        }
        if (step == Step::Wait) {
            return std::nullopt;
        }
        ++current_;
        started_ = false;
        phase_ = 0;
    }
    return 0;
}

ScriptRunner::Step ScriptRunner::Fail(const Line& line, const std::string& message) {
    std::fprintf(stderr, "timewalk: %s:%d: %s\n", path_.c_str(), line.number, message.c_str());
    return Step::Fail;
}

ScriptRunner::Step ScriptRunner::Tap(World& world, std::optional<Vec2> point, const Line& line,
                                     const std::string& what) {
    if (phase_ == 0) {
        if (!point) {
            return Fail(line, what + " has no tap area or interface rectangle to tap");
        }
        tapPoint_ = *point;
        world.input().Push({PointerEvent::Type::Down, tapPoint_});
        phase_ = 1;
        return Step::Wait;
    }
    world.input().Push({PointerEvent::Type::Up, tapPoint_});
    return Step::Next;
}

ScriptRunner::Step ScriptRunner::Run(const Line& line, World& world, const GameProbe& probe) {
    const auto& w = line.words;
    const std::string& cmd = w[0];
    double now = world.time().unscaledTime;
    auto object = [&](const std::string& ref) -> GameObject* { return world.FindByPath(ref); };
    auto checkpoints = [&] { return probe.checkpoints ? Join(probe.checkpoints()) : std::string("unknown"); };

    if (cmd == "wait") {
        double seconds = 0;
        if (!ToNumber(w[1], seconds) || seconds < 0) {
            return Fail(line, "wait takes a number of seconds");
        }
        if (!started_) {
            started_ = true;
            until_ = now + seconds - 1e-9;
        }
        return now >= until_ ? Step::Next : Step::Wait;
    }
    if (cmd == "wait-until") {
        double timeout = kDefaultTimeout;
        size_t conditionWords = w.size();
        if (w.size() >= 4 && w[w.size() - 2] == "timeout") {
            if (!ToNumber(w.back(), timeout)) {
                return Fail(line, "timeout takes a number of seconds");
            }
            conditionWords -= 2;
        }
        if (!started_) {
            started_ = true;
            until_ = now + timeout;
        }
        bool met = false;
        std::string what;
        if (w[1] == "scene" && conditionWords == 3) {
            double n = 0;
            if (!ToNumber(w[2], n)) {
                return Fail(line, "wait-until scene takes a scene index");
            }
            met = world.activeSceneIndex() == int(n) && !world.sceneLoadPending();
            what = "scene " + w[2];
        } else if (w[1] == "checkpoint" && conditionWords == 3) {
            if (!probe.hasCheckpoint) {
                return Fail(line, "the game state is not available");
            }
            met = probe.hasCheckpoint(w[2]);
            what = "checkpoint " + w[2];
        } else if (w[1] == "no-dialogue" && conditionWords == 2) {
            met = probe.dialogueActive && !probe.dialogueActive();
            what = "no open dialogue";
        } else if (w[1] == "dialogue" && conditionWords == 2) {
            met = probe.dialogueActive && probe.dialogueActive();
            what = "an open dialogue";
        } else {
            return Fail(line, "wait-until takes scene N, checkpoint NAME, dialogue or no-dialogue");
        }
        if (met) {
            return Step::Next;
        }
        if (now >= until_) {
            return Fail(line, "waited " + std::to_string(int(timeout)) + " s for " + what + "; in scene " +
                                  std::to_string(world.activeSceneIndex()) + " with checkpoints " +
                                  checkpoints());
        }
        return Step::Wait;
    }
    if (cmd == "tap" || cmd == "press" || cmd == "release") {
        GameObject* target = object(w[1]);
        if (target == nullptr && phase_ == 0) {
            return Fail(line, "no object " + w[1] + " in scene " + std::to_string(world.activeSceneIndex()));
        }
        if (cmd == "tap") {
            return Tap(world, phase_ == 0 ? world.ScreenPointOf(target) : std::optional<Vec2>(tapPoint_),
                       line, w[1]);
        }
        auto point = world.ScreenPointOf(target);
        if (!point) {
            return Fail(line, w[1] + " has no tap area or interface rectangle");
        }
        world.input().Push({cmd == "press" ? PointerEvent::Type::Down : PointerEvent::Type::Up, *point});
        if (!started_) {
            started_ = true;
            return Step::Wait;  // let the frame see the event before the next line
        }
        return Step::Next;
    }
    if (cmd == "tap-screen") {
        double x = 0;
        double y = 0;
        if (!ToNumber(w[1], x) || !ToNumber(w[2], y)) {
            return Fail(line, "tap-screen takes X Y in 1920x1080 reference pixels");
        }
        return Tap(world, Vec2{float(x), float(y)}, line, "the screen point");
    }
    if (cmd == "select-item") {
        if (phase_ == 0) {
            std::string slot = probe.itemSlotPath ? probe.itemSlotPath(w[1]) : "";
            if (slot.empty()) {
                return Fail(line, "the inventory holds no \"" + w[1] + "\"");
            }
            GameObject* target = object(slot);
            return Tap(world, target ? world.ScreenPointOf(target) : std::nullopt, line, slot);
        }
        return Tap(world, tapPoint_, line, w[1]);
    }
    if (cmd == "expect") {
        const std::string& what = w[1];
        if (what == "scene" && w.size() == 3) {
            if (std::to_string(world.activeSceneIndex()) != w[2]) {
                return Fail(line, "expected scene " + w[2] + ", the active scene is " +
                                      std::to_string(world.activeSceneIndex()));
            }
            return Step::Next;
        }
        if ((what == "checkpoint" || what == "item" || what == "no-item") && w.size() == 3) {
            auto test = what == "checkpoint" ? probe.hasCheckpoint : probe.hasItem;
            if (!test) {
                return Fail(line, "the game state is not available");
            }
            bool has = test(w[2]);
            if (what == "checkpoint" && !has) {
                return Fail(line, "checkpoint " + w[2] + " is not recorded; recorded: " + checkpoints());
            }
            if (what == "item" && !has) {
                return Fail(line, "the inventory holds no \"" + w[2] + "\"");
            }
            if (what == "no-item" && has) {
                return Fail(line, "the inventory still holds \"" + w[2] + "\"");
            }
            return Step::Next;
        }
        if (what == "flag" && w.size() == 4) {
            auto value = probe.flag ? probe.flag(w[2]) : std::nullopt;
            if (!value) {
                return Fail(line, "no flag named " + w[2]);
            }
            bool want = w[3] == "true";
            if (w[3] != "true" && w[3] != "false") {
                return Fail(line, "a flag is true or false");
            }
            if (*value != want) {
                return Fail(line, "flag " + w[2] + " is " + (*value ? "true" : "false"));
            }
            return Step::Next;
        }
        if (what == "text" && w.size() == 4) {
            GameObject* target = object(w[2]);
            if (target == nullptr) {
                return Fail(line, "no object " + w[2]);
            }
            std::optional<std::string> shown = ReadShownText(target);
            if (!shown) {
                return Fail(line, w[2] + " shows no text");
            }
            if (*shown != w[3]) {
                return Fail(line, w[2] + " shows \"" + *shown + "\"");
            }
            return Step::Next;
        }
        return Fail(line,
                    "expect takes checkpoint NAME, scene N, item NAME, no-item NAME, flag NAME true|false or "
                    "text @Path \"...\"");
    }
    if (cmd == "dump-state") {
        std::ofstream out(w[1], std::ios::binary | std::ios::trunc);
        out << DumpState(world, probe).ToJson() << "\n";
        if (!out) {
            return Fail(line, "cannot write " + w[1]);
        }
        return Step::Next;
    }
    if (cmd == "screenshot") {
        std::string error = "no system draws the game";
        for (const auto& s : world.systems()) {
            if (s->SaveScreenshot(w[1], &error)) {
                return Step::Next;
            }
        }
        return Fail(line, "screenshot " + w[1] + ": " + error);
    }
    return Fail(line, "unknown command");
}

}  // namespace tw
