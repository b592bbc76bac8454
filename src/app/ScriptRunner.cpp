/*
 * Reads an automation script, checks it and plays it against the running game. Load turns away
 * wrong word counts and bad numbers before the first line runs. Tick then runs lines until one has
 * to wait for a frame, and enters that same line again on the next call; started_, phase_, until_
 * and tapPoint_ tell the line how far it has come, and Tick clears the first two between lines.
 * Taps and keys are pushed into the world's input as events, usually with a frame between press
 * and release. A failed line prints its place and ends the run with 1, and running out of lines
 * ends it with 0.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace tw {

namespace {

// Seconds of unscaled time that a wait-until or read-dialogues line gets when it names no timeout.
constexpr double kDefaultTimeout = 60.0;

// Splits a line into words; a double-quoted run is one word without its quotes.
bool SplitWords(const std::string& line, std::vector<std::string>& out) {
    // A quotation counts only where a word begins: "Pad A" in quotes is one word, while a quote in
    // the middle of a bare word stays in it as a character. Two quotes with nothing between them
    // give an empty word, and there is no way to escape a quote.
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

// A finite number written out in full ("nan" and "inf" are not).
bool ToNumber(const std::string& s, double& out) {
    // strtod stops at the first character it cannot use, so the end pointer has to reach the end
    // of the text: "12s" is refused although it begins with a number. An empty text is tested
    // apart, because there the end equals the start. isfinite also turns away an overflow such as
    // 1e999.
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

// A number that CheckNumbers has let through.
double Number(const std::string& word) {
    return std::strtod(word.c_str(), nullptr);
}

// The developer overlay's key (it answers no game action).
constexpr const char* kDeveloperKey = "F1";

// Waits longer than a day are a mistake in the script, not a test.
constexpr double kMaxSeconds = 86400.0;

// The numbers a line carries, checked before the script runs: nullopt when they are fine, else why not.
std::optional<std::string> CheckNumbers(const std::vector<std::string>& w) {
    // Load checks the word count first, so w[1] exists for the commands here that need it, and
    // w[2] for tap-screen.
    double value = 0;
    auto seconds = [&](const std::string& word, bool zeroAllowed) {
        return ToNumber(word, value) && (zeroAllowed ? value >= 0 : value > 0) && value <= kMaxSeconds;
    };
    if (w[0] == "wait" && !seconds(w[1], true)) {
        return "wait takes a number of seconds from 0 to " + std::to_string(int(kMaxSeconds));
    }
    if (w[0] == "wait-until" || w[0] == "read-dialogues") {
        // The index where the condition begins: 1 in "wait-until scene 3", 2 in "read-dialogues
        // until scene 3".
        const size_t condition = w[0] == "wait-until" ? 1 : 2;
        // A timeout is recognised only behind at least one condition word. "wait-until dialogue
        // timeout 5" has 4 words, just the 1 + 3 needed.
        if (w.size() >= condition + 3 && w[w.size() - 2] == "timeout" && !seconds(w.back(), false)) {
            return "timeout takes a number of seconds above 0 and up to " + std::to_string(int(kMaxSeconds));
        }
        // The index must be whole because Condition cuts it to an int; 2.5 would otherwise be met
        // by scene 2.
        if (w.size() > condition + 1 && w[condition] == "scene" &&
            (!ToNumber(w[condition + 1], value) || value < 0 || value > 1000 || value != std::floor(value))) {
            return w[0] + " scene takes a scene index";
        }
        if (w.size() > condition + 1 && w[condition] == "time-scale" && !ToNumber(w[condition + 1], value)) {
            return w[0] + " time-scale takes a number";
        }
    }
    // A mistyped key stops the script at load, instead of being sent to a game that has no action
    // for it. The developer key has to be let through by name, since it has no action either.
    if ((w[0] == "key" || w[0] == "key-down" || w[0] == "key-up") && !Input::ActionOf(w[1]) &&
        w[1] != kDeveloperKey) {
        return w[0] +
               " takes a key the game answers (Left, Right, A, D, Space, Return, Escape, \"Pad A\", "
               "\"Pad Start\", ... or " +
               kDeveloperKey + "), not \"" + w[1] + "\"";
    }
    if (w[0] == "expect" && w.size() == 3 && w[1] == "time-scale" && !ToNumber(w[2], value)) {
        return "expect time-scale takes a number";
    }
    if (w[0] == "tap-screen") {
        double x = 0;
        double y = 0;
        if (!ToNumber(w[1], x) || !ToNumber(w[2], y) || x < 0 || x > 1920 || y < 0 || y > 1080) {
            return "tap-screen takes X Y inside the 1920x1080 reference screen";
        }
    }
    return std::nullopt;
}

// An empty list reads "none", so a message that lists checkpoints does not end in a gap.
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
// The ranges leave room for optional words: wait-until goes from "wait-until dialogue" with 2 to
// "wait-until scene 3 timeout 10" with 5. A line inside its range can still have a wrong form,
// which the command itself reports when it runs. A new command needs a row here as well as a
// branch in Run.
constexpr Shape kShapes[] = {
    {"wait", 2, 2},         {"wait-until", 2, 5},     {"tap", 2, 2},
    {"tap-screen", 3, 3},   {"press", 2, 2},          {"release", 2, 2},
    {"select-item", 2, 2},  {"expect", 2, 4},         {"dump-state", 2, 2},
    {"screenshot", 2, 2},   {"read-dialogues", 3, 6}, {"key", 2, 2},
    {"key-down", 2, 2},     {"key-up", 2, 2},         {"focus-lost", 1, 1},
    {"focus-gained", 1, 1},
};

// A reader taps the dialogue box about this often.
constexpr double kReadingSeconds = 0.6;

// The text an object's label shows, if it has one.
std::optional<std::string> ReadShownText(GameObject* object) {
    // Only a Text on the object itself counts; a label on a child has to be named by its own path.
    if (auto* text = object->GetComponent<Text>()) {
        return text->text();
    }
    return std::nullopt;
}

// How much of an interface graphic shows: its colour's alpha, its cross-fade and every group above.
// A clear graphic that takes taps is a tap area by design (a full-screen tap catcher): only its
// fades and groups say whether it is there.
float ShownAlpha(const Graphic& graphic) {
    // A picture with alpha 0.5, no fade and one group at 0.5 comes to 0.25. A clear tap catcher
    // under the same group starts from 1 instead of 0 and comes to 0.5.
    const bool tapArea = graphic.raycastTarget && graphic.color().a == 0.0f;
    float alpha = (tapArea ? 1.0f : graphic.color().a) * graphic.crossFadeAlpha();
    // The walk starts at the graphic's own object and goes up to the root, so one enabled group at
    // 0 anywhere above hides the graphic. Disabled groups have no effect.
    for (GameObject* o = graphic.gameObject(); o != nullptr; o = o->parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group != nullptr && group->enabled()) {
            alpha *= group->alpha;
        }
    }
    return alpha;
}

// Whether anything of the object shows: nullopt when it draws nothing a player could judge by (an
// invisible tap area over painted scenery), else whether one of its pictures or labels shows.
std::optional<bool> Shows(GameObject* object) {
    // Alpha has to be above two percent to count, so a picture at the very end of a fade is
    // already taken as gone.
    constexpr float kVisible = 0.02f;
    std::optional<bool> shows;
    for (Graphic* graphic : object->GetComponentsInChildren<Graphic>()) {
        // The first picture found turns nullopt into a definite answer. From then on a single
        // visible one makes it true, and later hidden ones cannot undo that.
        shows = shows.value_or(false) || (graphic->enabled() && ShownAlpha(*graphic) > kVisible);
    }
    for (SpriteRenderer* sprite : object->GetComponentsInChildren<SpriteRenderer>()) {
        shows = shows.value_or(false) || (sprite->enabled() && sprite->color().a > kVisible);
    }
    return shows;
}

// True for the same object or when one lies above the other in the hierarchy; siblings are not
// related. A hit on the label inside a button, or on the panel that holds an element, therefore
// does not count as a cover.
bool IsRelated(GameObject* a, GameObject* b) {
    for (GameObject* o = a; o != nullptr; o = o->parent()) {
        if (o == b) {
            return true;
        }
    }
    for (GameObject* o = b; o != nullptr; o = o->parent()) {
        if (o == a) {
            return true;
        }
    }
    return false;
}

// Why a player could not tap `target` at `point`, or nullopt when a tap there reaches it.
std::optional<std::string> WhyNotTappable(World& world, GameObject* target, Vec2 point) {
    // The tests begin with the target itself and end with what lies over it. The answers are
    // worded to follow "it", as in "cannot tap @Door: it is not active".
    if (!target->activeInHierarchy()) {
        return "is not active";
    }
    if (point.x < 0 || point.x > 1920 || point.y < 0 || point.y > 1080) {
        return "is off the screen (at " + std::to_string(static_cast<int>(point.x)) + ", " +
               std::to_string(static_cast<int>(point.y)) + ")";
    }
    // The comparison with false lets nullopt pass: an object that draws nothing may be a bare tap
    // area over scenery, and it stays tappable.
    if (Shows(target) == false) {
        return "is not visible";
    }
    auto* ui = world.GetSystem<UISystem>();
    GameObject* cover = ui != nullptr ? ui->HitTest(point) : nullptr;
    const bool interfaceElement = target->GetComponent<UIRect>() != nullptr;
    // An interface element is measured only against other interface elements. A point where the UI
    // reports no hit is accepted, so this finds covers and does not prove that the target takes
    // taps.
    if (interfaceElement) {
        if (cover != nullptr && !IsRelated(cover, target)) {
            return "is covered by " + cover->Path();
        }
        return std::nullopt;
    }
    // For an object in the scene, any interface element at the point is in the way, whether or not
    // the two are related.
    if (cover != nullptr) {
        return "is covered by the interface element " + cover->Path();
    }
    auto* physics = world.GetSystem<PhysicsSystem>();
    Camera* camera = Camera::Main(world);
    // The point is in the screen's 1920x1080 units and has to become a world position before the
    // physics can be asked. Without physics or a main camera no cover can be found, and the tap is
    // let through.
    GameObject* hit = physics != nullptr && camera != nullptr
                          ? physics->TapTargetAt(camera->ScreenToWorld(point))
                          : nullptr;
    if (hit != nullptr && !IsRelated(hit, target)) {
        return "is covered by " + hit->Path();
    }
    return std::nullopt;
}

}  // namespace

// The game's top-level entries are put beside the scene and clock values, so the dump is one flat
// object. A probe without a state callback leaves just those four values.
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

// Checks the whole script before any of it is played, so a slip in the last line shows up before
// the first tap. On failure `error` begins with the path, followed by the line number when one
// line is to blame.
std::optional<ScriptRunner> ScriptRunner::Load(const std::string& path, std::string& error) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on some platforms and then read as an empty script,
    // which would pass, so the kind of file is tested first. The error_code forms report trouble
    // without throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": the script cannot be read: " +
                (std::filesystem::exists(path, ec) ? "it is not a file" : "there is no such file");
        return std::nullopt;
    }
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
        // Blank lines and comments are counted too, so the numbers in messages match those in an
        // editor.
        ++number;
        Line line;
        line.number = number;
        if (!SplitWords(text, line.words)) {
            error = path + ":" + std::to_string(number) + ": a quotation is not closed";
            return std::nullopt;
        }
        // A # starts a comment only at the beginning of the line's first word. In "tap @Door #
        // later" it is just one more word, and the line is refused for having too many.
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
        if (std::optional<std::string> problem = CheckNumbers(line.words)) {
            error = path + ":" + std::to_string(number) + ": " + *problem;
            return std::nullopt;
        }
        runner.lines_.push_back(std::move(line));
    }
    // The loop ends in the same way at the end of the file and at a read error. bad() tells them
    // apart, so half a script is not played as if it were whole.
    if (in.bad()) {
        error = path + ": the script cannot be read in full";
        return std::nullopt;
    }
    return runner;
}

// Runs as many lines as can finish in one frame: ten expect lines in a row pass in a single call,
// while a wait ends it. The result is nullopt as long as a line is waiting. A script without
// commands gives 0 on the first call.
std::optional<int> ScriptRunner::Tick(World& world, const GameProbe& probe) {
    while (current_ < lines_.size()) {
        Step step = Run(lines_[current_], world, probe);
        if (step == Step::Fail) {
            return 1;
        }
        if (step == Step::Wait) {
            return std::nullopt;
        }
        // Progress is cleared only when the line is done. Were phase_ to stay 1 after a tap, the
        // next tap would begin with its release and never send a press.
        ++current_;
        started_ = false;
        phase_ = 0;
    }
    return 0;
}

// Returns Step::Fail so that a caller can report and leave in one statement.
ScriptRunner::Step ScriptRunner::Fail(const Line& line, const std::string& message) {
    std::fprintf(stderr, "timewalk: %s:%d: %s\n", path_.c_str(), line.number, message.c_str());
    return Step::Fail;
}

// A tap needs two calls: the press goes out on the first and the release on the second, so the
// game has a frame with the pointer down. The point is stored at the press and reused, because the
// object may have moved or gone by the release; the `point` passed to the second call is ignored.
// The next line starts in the same Tick as the release.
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

// Judges the words from `first` up to but not including `end`, which lets callers cut off a
// timeout. nullopt means that the words form no condition or that the probe lacks the callback for
// it; false means not yet. `what` is filled in whenever there is an answer, for the caller's
// timeout message.
std::optional<bool> ScriptRunner::Condition(World& world, const GameProbe& probe,
                                            const std::vector<std::string>& w, size_t first, size_t end,
                                            std::string& what) const {
    const size_t words = end - first;
    const std::string& kind = w[first];
    if (kind == "scene" && words == 2) {
        what = "scene " + w[first + 1];
        // A pending load keeps this false, so the script does not go on in a scene that is about
        // to be replaced.
        return world.activeSceneIndex() == int(Number(w[first + 1])) && !world.sceneLoadPending();
    }
    if (kind == "checkpoint" && words == 2 && probe.hasCheckpoint) {
        what = "checkpoint " + w[first + 1];
        return probe.hasCheckpoint(w[first + 1]);
    }
    if (kind == "no-dialogue" && words == 1 && probe.dialogueActive) {
        what = "no open dialogue";
        return !probe.dialogueActive();
    }
    if (kind == "dialogue" && words == 1 && probe.dialogueActive) {
        what = "an open dialogue";
        return probe.dialogueActive();
    }
    if (kind == "time-scale" && words == 2) {
        what = "the time scale " + w[first + 1];
        // A small tolerance is needed because a scale such as 0.1 has no exact binary form.
        return std::fabs(world.time().timeScale - Number(w[first + 1])) <= 1e-4;
    }
    return std::nullopt;
}

// Taps through every dialogue that opens, line by line as a reader would, until the condition
// holds; "until no-dialogue" first waits for a dialogue to open and holds once it has closed.
ScriptRunner::Step ScriptRunner::ReadDialogues(const Line& line, World& world, const GameProbe& probe) {
    const auto& w = line.words;
    const double now = world.time().unscaledTime;
    size_t end = w.size();
    double timeout = kDefaultTimeout;
    // The two timeout words are taken off the condition: "read-dialogues until scene 4 timeout 90"
    // has 6 words, so `end` becomes 4 and Condition sees just "scene 4".
    if (w.size() >= 5 && w[w.size() - 2] == "timeout") {
        timeout = Number(w.back());
        end -= 2;
    }
    if (w[1] != "until" || !probe.dialogueActive) {
        return Fail(line, "read-dialogues takes until scene N, checkpoint NAME, no-dialogue or time-scale N");
    }
    // The deadline is fixed on the line's first call and later calls keep it. The first tap comes
    // 0.6 seconds after that at the earliest.
    if (!started_) {
        started_ = true;
        until_ = now + timeout;
        nextTap_ = now + kReadingSeconds;
        sawDialogue_ = false;
    }
    // The release of the last press comes before anything is judged, so the line does not finish
    // or time out between a press and its release.
    if (phase_ == 1) {
        world.input().Push({PointerEvent::Type::Up, tapPoint_});
        phase_ = 0;
        return Step::Wait;
    }
    const bool open = probe.dialogueActive();
    // Once true this stays true for the rest of the line, which is how a dialogue that has closed
    // is told from one that has not opened yet.
    sawDialogue_ = sawDialogue_ || open;
    std::string what;
    std::optional<bool> met = Condition(world, probe, w, 2, end, what);
    // Condition accepts "dialogue", but waiting for an open dialogue makes no sense in a line that
    // taps dialogues away, so it is refused like an unknown word.
    if (!met || w[2] == "dialogue") {
        return Fail(line, "read-dialogues takes until scene N, checkpoint NAME, no-dialogue or time-scale N");
    }
    // A scene, checkpoint or time scale ends the line as soon as it holds, even with a dialogue
    // still open.
    if (*met && (w[2] != "no-dialogue" || sawDialogue_)) {
        return Step::Next;
    }
    if (now >= until_) {
        return Fail(line, "read dialogues for " + std::to_string(int(timeout)) + " s waiting for " + what +
                              (sawDialogue_ ? "" : " (no dialogue opened)") + "; in scene " +
                              std::to_string(world.activeSceneIndex()));
    }
    // A box that is missing, covered or still fading in is not a failure here, unlike in a tap
    // line: the line looks again next frame, and only the timeout gives up. nextTap_ moves only
    // when a press is sent, so a press at 10.0 allows the next one from 10.6.
    GameObject* box = open ? world.FindWithTag("DialogueBg") : nullptr;
    std::optional<Vec2> point = box != nullptr ? world.ScreenPointOf(box) : std::nullopt;
    if (point && now >= nextTap_ && !WhyNotTappable(world, box, *point)) {
        tapPoint_ = *point;
        world.input().Push({PointerEvent::Type::Down, tapPoint_});
        phase_ = 1;
        nextTap_ = now + kReadingSeconds;
    }
    return Step::Wait;
}

// Does one step of a line and is called again with the same line each frame until it answers Next
// or Fail. A command that takes more than one frame has to keep its place in started_ or phase_,
// since local variables are lost between calls.
ScriptRunner::Step ScriptRunner::Run(const Line& line, World& world, const GameProbe& probe) {
    const auto& w = line.words;
    const std::string& cmd = w[0];
    // Unscaled time keeps waits and timeouts running while the game is paused with a time scale of
    // 0.
    double now = world.time().unscaledTime;
    auto object = [&](const std::string& ref) -> GameObject* { return world.FindByPath(ref); };
    auto checkpoints = [&] { return probe.checkpoints ? Join(probe.checkpoints()) : std::string("unknown"); };

    if (cmd == "wait") {
        if (!started_) {
            started_ = true;
            // The deadline lies a nanosecond early so that rounding in the summed frame times does
            // not cost an extra frame: "wait 1" begun at 2.0 is also met at 2.9999999999. "wait 0"
            // passes at once.
            until_ = now + Number(w[1]) - 1e-9;
        }
        return now >= until_ ? Step::Next : Step::Wait;
    }
    if (cmd == "wait-until") {
        double timeout = kDefaultTimeout;
        size_t conditionWords = w.size();
        if (w.size() >= 4 && w[w.size() - 2] == "timeout") {
            timeout = Number(w.back());
            conditionWords -= 2;
        }
        if (!started_) {
            started_ = true;
            until_ = now + timeout;
        }
        std::string what;
        std::optional<bool> met = Condition(world, probe, w, 1, conditionWords, what);
        if (!met) {
            return Fail(line,
                        "wait-until takes scene N, checkpoint NAME, dialogue, no-dialogue or time-scale N");
        }
        // The condition is judged before the deadline, so one that comes true on the last frame
        // still passes.
        if (*met) {
            return Step::Next;
        }
        if (now >= until_) {
            return Fail(line, "waited " + std::to_string(int(timeout)) + " s for " + what + "; in scene " +
                                  std::to_string(world.activeSceneIndex()) + " with checkpoints " +
                                  checkpoints());
        }
        return Step::Wait;
    }
    if (cmd == "read-dialogues") {
        return ReadDialogues(line, world, probe);
    }
    if (cmd == "tap" || cmd == "press" || cmd == "release") {
        GameObject* target = object(w[1]);
        // The release of a tap does without the object, since the press itself may have removed
        // it; the stored point is used instead.
        if (target == nullptr && phase_ == 0) {
            return Fail(line, "no object " + w[1] + " in scene " + std::to_string(world.activeSceneIndex()));
        }
        if (cmd == "tap") {
            if (phase_ == 0) {
                std::optional<Vec2> point = world.ScreenPointOf(target);
                // Without a point there is nothing to test, and Tap reports the missing tap area
                // itself.
                if (point) {
                    if (std::optional<std::string> why = WhyNotTappable(world, target, *point)) {
                        return Fail(line, "cannot tap " + w[1] + ": it " + *why);
                    }
                }
                return Tap(world, point, line, w[1]);
            }
            return Tap(world, tapPoint_, line, w[1]);
        }
        // Unlike a tap, a press or release goes to the object's point without asking whether a
        // player could reach it.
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
        // No object is named, so nothing is checked for covers; the event goes to whatever lies at
        // the point. Load has already kept the point within the screen.
        return Tap(world, Vec2{float(Number(w[1])), float(Number(w[2]))}, line, "the screen point");
    }
    if (cmd == "key") {
        // The comparison is the pressed flag: true on the first call, false a frame later.
        world.input().PushKey(w[1], phase_ == 0);
        if (phase_ == 0) {
            phase_ = 1;
            return Step::Wait;
        }
        return Step::Next;
    }
    if (cmd == "key-down" || cmd == "key-up" || cmd == "focus-lost" || cmd == "focus-gained") {
        // The first call sends the event and the second, a frame later, only ends the line. After
        // key-down the runner sends no release of its own; a key-up line has to do it.
        if (started_) {
            return Step::Next;
        }
        started_ = true;
        if (cmd == "key-down" || cmd == "key-up") {
            world.input().PushKey(w[1], cmd == "key-down");
        } else {
            world.input().PushForeground(cmd == "focus-gained");
        }
        return Step::Wait;  // let the frame see the event before the next line
    }
    if (cmd == "select-item") {
        // The slot is looked up for the press alone. By the release the item may have left it, so
        // the second call uses the stored point, and w[1] serves only as a name for messages.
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
        // Each form is matched by its name and its number of words, and answers within the same
        // frame without waiting. Whatever fits no form reaches the usage message at the end.
        const std::string& what = w[1];
        if (what == "scene" && w.size() == 3) {
            // The index is compared as text, so "03" does not match scene 3. Unlike the wait-until
            // condition, this takes no account of a pending load.
            if (std::to_string(world.activeSceneIndex()) != w[2]) {
                return Fail(line, "expected scene " + w[2] + ", the active scene is " +
                                      std::to_string(world.activeSceneIndex()));
            }
            return Step::Next;
        }
        if ((what == "checkpoint" || what == "no-checkpoint" || what == "item" || what == "no-item") &&
            w.size() == 3) {
            // The noun picks the callback and the four tests below settle the sign. A missing
            // callback fails the negative forms too, because "no-item" must not pass just for want
            // of an answer.
            auto test = what == "checkpoint" || what == "no-checkpoint" ? probe.hasCheckpoint : probe.hasItem;
            if (!test) {
                return Fail(line, "the game state is not available");
            }
            bool has = test(w[2]);
            if (what == "checkpoint" && !has) {
                return Fail(line, "checkpoint " + w[2] + " is not recorded; recorded: " + checkpoints());
            }
            if (what == "no-checkpoint" && has) {
                return Fail(line, "checkpoint " + w[2] + " is recorded, and should not be");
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
            // Any word but "true" makes this false, so the spelling is checked before the
            // comparison; "yes" would otherwise pass for a flag that is false.
            bool want = w[3] == "true";
            if (w[3] != "true" && w[3] != "false") {
                return Fail(line, "a flag is true or false");
            }
            if (*value != want) {
                return Fail(line, "flag " + w[2] + " is " + (*value ? "true" : "false"));
            }
            return Step::Next;
        }
        if ((what == "shown" || what == "hidden") && w.size() == 3) {
            GameObject* target = object(w[2]);
            if (target == nullptr) {
                return Fail(line, "no object " + w[2]);
            }
            // An active object that draws nothing counts as shown, as Shows has no opinion on it.
            // Being covered or off the screen plays no part in this test.
            const bool shown = target->activeInHierarchy() && Shows(target) != false;
            if (shown != (what == "shown")) {
                return Fail(line, w[2] + (shown                         ? " is shown"
                                          : target->activeInHierarchy() ? " is not visible"
                                                                        : " is not active"));
            }
            return Step::Next;
        }
        if (what == "in-view" && w.size() == 3) {
            // Where the object stands (a figure's feet), as the main camera shows it.
            GameObject* target = object(w[2]);
            if (target == nullptr) {
                return Fail(line, "no object " + w[2]);
            }
            Camera* camera = Camera::Main(world);
            if (camera == nullptr) {
                return Fail(line, "no camera shows " + w[2]);
            }
            // Only this one point is tested, so a wide picture can be partly on screen and still
            // be out of view. The screen's edges count as in view.
            const Vec3 at = target->position();
            const Vec2 point = camera->WorldToScreen({at.x, at.y});
            if (point.x < 0 || point.x > 1920 || point.y < 0 || point.y > 1080) {
                return Fail(line, w[2] + " is out of view (at " + std::to_string(static_cast<int>(point.x)) +
                                      ", " + std::to_string(static_cast<int>(point.y)) + ")");
            }
            return Step::Next;
        }
        if (what == "time-scale" && w.size() == 3) {
            if (std::fabs(world.time().timeScale - Number(w[2])) > 1e-4) {
                return Fail(line, "the time scale is " + std::to_string(world.time().timeScale));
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
            // The match is exact, with case, spaces and punctuation; a text with spaces has to be
            // quoted in the script to arrive as one word.
            if (*shown != w[3]) {
                return Fail(line, w[2] + " shows \"" + *shown + "\"");
            }
            return Step::Next;
        }
        if (what == "saved" && w.size() == 4) {
            // This text stands for a probe without the callback; savedValue puts its own reason in
            // its place when it fails. The expected text has the form SavedMember builds, such as
            // "Key:0, Map:2" for the inventory.
            std::string error = "the game state is not available";
            std::optional<std::string> saved =
                probe.savedValue ? probe.savedValue(w[2], &error) : std::nullopt;
            if (!saved) {
                return Fail(line, error);
            }
            if (*saved != w[3]) {
                return Fail(line, "the save file holds " + w[2] + " \"" + *saved + "\"");
            }
            return Step::Next;
        }
        return Fail(line,
                    "expect takes checkpoint NAME, no-checkpoint NAME, scene N, item NAME, no-item NAME, "
                    "flag NAME true|false, shown @Path, hidden @Path, in-view @Path, time-scale N, text "
                    "@Path \"...\" or "
                    "saved MEMBER \"...\"");
    }
    if (cmd == "dump-state") {
        // Binary mode keeps the line ends alike on every platform, and an earlier dump is
        // replaced. A file that cannot be opened leaves the stream failed, so the test after the
        // writing catches that as well.
        std::ofstream out(w[1], std::ios::binary | std::ios::trunc);
        out << DumpState(world, probe).ToJson() << "\n";
        if (!out) {
            return Fail(line, "cannot write " + w[1]);
        }
        return Step::Next;
    }
    if (cmd == "screenshot") {
        std::string error = "no system draws the game";
        // The systems are asked in turn and the first that saves a picture ends the line. The
        // preset text is what the message shows when no system puts a reason of its own in
        // `error`.
        for (const auto& s : world.systems()) {
            if (s->SaveScreenshot(w[1], &error)) {
                return Step::Next;
            }
        }
        return Fail(line, "screenshot " + w[1] + ": " + error);
    }
    // Load refuses unknown commands, so this is reached only by a command that has a row in
    // kShapes but no branch above.
    return Fail(line, "unknown command");
}

}  // namespace tw
