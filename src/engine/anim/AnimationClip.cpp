/*
 * Loads animation clips from parsed data and works out a track's value at a given time. Reading
 * does not stop at the first mistake: problems are collected with their places, faulty parts are
 * skipped or given stand-by values, and one error listing them all is thrown at the end. Keys and
 * events are sorted by time while loading, and tracks without keys are dropped; the lookups in
 * AnimTrack rely on both.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/ContentError.h"
#include "engine/core/Resources.h"
#include "engine/math/MathUtil.h"

namespace tw {

namespace {

// The size is written out, so a row added without raising it does not compile. FromNode's message
// for an unknown property repeats these names by hand and has to be kept in step.
constexpr std::array<std::pair<const char*, AnimProperty>, 12> kProperties = {{
    {"position.x", AnimProperty::PositionX},
    {"position.y", AnimProperty::PositionY},
    {"rotation", AnimProperty::Rotation},
    {"scale.x", AnimProperty::ScaleX},
    {"scale.y", AnimProperty::ScaleY},
    {"color.r", AnimProperty::ColorR},
    {"color.g", AnimProperty::ColorG},
    {"color.b", AnimProperty::ColorB},
    {"color.a", AnimProperty::ColorA},
    {"alpha", AnimProperty::Alpha},
    {"active", AnimProperty::Active},
    {"sprite", AnimProperty::Sprite},
}};

class Problems {
public:
    explicit Problems(std::string file) : file_(std::move(file)) {}
    void Add(const std::string& place, const std::string& message) {
        list_.push_back(ContentProblem{file_, "", place, message});
    }
    void ThrowIfAny() const {
        if (!list_.empty()) {
            throw ContentError(list_);
        }
    }

private:
    std::string file_;
    std::vector<ContentProblem> list_;
};

// An absent or null node quietly gives the fallback. A node of the wrong kind gives it too, but
// records a problem, so that reading can go on and find further mistakes.
float Number(const Node* n, float fallback, const std::string& place, Problems& problems) {
    if (n == nullptr || n->IsNull()) {
        return fallback;
    }
    if (!n->IsNumber()) {
        problems.Add(place, "expected a number, found " + n->KindName());
        return fallback;
    }
    return static_cast<float>(n->AsNumber());
}

bool Bool(const Node* n, bool fallback, const std::string& place, Problems& problems) {
    if (n == nullptr || n->IsNull()) {
        return fallback;
    }
    if (!n->IsBool()) {
        problems.Add(place, "expected true or false, found " + n->KindName());
        return fallback;
    }
    return n->AsBool();
}

}  // namespace

// `out` is left untouched when the name is unknown.
bool AnimPropertyFromName(const std::string& name, AnimProperty& out) {
    for (const auto& [n, p] : kProperties) {
        if (name == n) {
            out = p;
            return true;
        }
    }
    return false;
}

float AnimTrack::ValueAt(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The two clamps above leave a time strictly between the first and last key, so `next` exists
    // and has a predecessor. With keys [1, 1] and [2, 5], time 1.5 gives Lerp(1, 5, 0.5) = 3. Two
    // inner keys at the same time make a jump: from that time on, the later one counts.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimKey& k) { return t < k.time; });
    const AnimKey& b = *next;
    const AnimKey& a = *(next - 1);
    // A step holds the earlier key until the next is reached: active keys [0, 1] and [2, 0] still
    // give 1 at 1.9.
    if (property == AnimProperty::Active || property == AnimProperty::Sprite || b.time <= a.time) {
        return a.value;
    }
    return Lerp(a.value, b.value, (time - a.time) / (b.time - a.time));
}

// Before the first key the first one is returned, and after the last key the last. There must be
// at least one key, since an empty track has no key to refer to.
const AnimKey& AnimTrack::StepAt(float time) const {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimKey& k) { return t < k.time; });
    return next == keys.begin() ? keys.front() : *(next - 1);
}

std::shared_ptr<AnimationClip> AnimationClip::LoadAsset(Resources& resources, const std::string& path) {
    return FromNode(resources.ReadNode(path), path, resources);
}

std::shared_ptr<AnimationClip> AnimationClip::FromNode(const Node& node, const std::string& file,
                                                       Resources& resources) {
    Problems problems(file);
    auto clip = std::make_shared<AnimationClip>();
    clip->file = file;
    // Nothing further can be read from a node that is no object, so this problem is thrown at
    // once.
    if (!node.IsObject()) {
        problems.Add("", "a clip must be an object, found " + node.KindName());
        problems.ThrowIfAny();
    }
    clip->length = Number(node.Find("length"), 1.0f, "length", problems);
    // Written as a negation so that a length that is not a number fails as well. The 1 set below
    // just lets reading continue; the recorded problem still ends in an error.
    if (!(clip->length > 0.0f)) {
        problems.Add("length", "the length must be more than 0 seconds");
        clip->length = 1.0f;
    }
    clip->loop = Bool(node.Find("loop"), false, "loop", problems);
    if (const Node* tracks = node.Find("tracks"); tracks != nullptr && !tracks->IsArray()) {
        problems.Add("tracks", "expected an array, found " + tracks->KindName());
    } else if (tracks != nullptr) {
        for (size_t i = 0; i < tracks->Size(); ++i) {
            const Node& t = tracks->At(i);
            std::string place = "tracks[" + std::to_string(i) + "]";
            AnimTrack track;
            if (const Node* p = t.Find("path"); p != nullptr && p->IsString()) {
                track.path = p->AsString();
            } else if (p != nullptr && !p->IsNull()) {
                problems.Add(place + ".path", "expected a child path, found " + p->KindName());
            }
            const Node* prop = t.Find("property");
            // The order matters: the kind is tested before the text is read, and the last test
            // also fills in `track.property`, which decides how the keys below are read.
            if (prop == nullptr || !prop->IsString() ||
                !AnimPropertyFromName(prop->AsString(), track.property)) {
                problems.Add(
                    place + ".property",
                    "expected one of position.x, position.y, rotation, scale.x, scale.y, color.r, color.g, "
                    "color.b, color.a, alpha, active, sprite");
                continue;
            }
            const Node* keys = t.Find("keys");
            if (keys == nullptr || !keys->IsArray() || keys->Size() == 0) {
                problems.Add(place + ".keys", "expected a non-empty array of [time, value] keys");
                continue;
            }
            for (size_t k = 0; k < keys->Size(); ++k) {
                const Node& key = keys->At(k);
                std::string kplace = place + ".keys[" + std::to_string(k) + "]";
                if (!key.IsArray() || key.Size() != 2 || !key.At(0).IsNumber()) {
                    problems.Add(kplace, "expected [time, value]");
                    continue;
                }
                AnimKey ak;
                ak.time = static_cast<float>(key.At(0).AsNumber());
                const Node& v = key.At(1);
                if (track.property == AnimProperty::Sprite) {
                    if (!v.IsString()) {
                        problems.Add(kplace, "a sprite key's value is a picture path");
                        continue;
                    }
                    // A picture that fails to load becomes a problem at this key's place instead
                    // of ending the read. The key is still added without its sprite, but such a
                    // clip is never returned.
                    try {
                        ak.sprite = resources.Load<Sprite>(v.AsString());
                    } catch (const ContentError& e) {
                        problems.Add(kplace, e.what());
                    }
                } else if (v.IsBool()) {
                    ak.value = v.AsBool() ? 1.0f : 0.0f;
                } else if (v.IsNumber()) {
                    ak.value = static_cast<float>(v.AsNumber());
                } else {
                    problems.Add(kplace, "expected a number value, found " + v.KindName());
                    continue;
                }
                track.keys.push_back(std::move(ak));
            }
            // Stable, so keys at the same time keep their order in the file; that order decides
            // which value a jump starts from and which it ends on.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
            // A track ends up empty here when each of its keys was faulty, and those problems are
            // already recorded.
            if (!track.keys.empty()) {
                clip->tracks.push_back(std::move(track));
            }
        }
    }
    if (const Node* events = node.Find("events"); events != nullptr && !events->IsArray()) {
        problems.Add("events", "expected an array, found " + events->KindName());
    } else if (events != nullptr) {
        for (size_t i = 0; i < events->Size(); ++i) {
            const Node& e = events->At(i);
            std::string place = "events[" + std::to_string(i) + "]";
            AnimEvent ev;
            ev.time = Number(e.Find("time"), 0.0f, place + ".time", problems);
            const Node* op = e.Find("op");
            if (op == nullptr || !op->IsString() || op->AsString().empty()) {
                problems.Add(place + ".op", "expected the name of an operation");
                continue;
            }
            ev.op = op->AsString();
            if (const Node* args = e.Find("args"); args != nullptr && args->IsArray()) {
                for (size_t a = 0; a < args->Size(); ++a) {
                    ev.args.push_back(args->At(a));
                }
            } else if (args != nullptr && !args->IsNull()) {
                problems.Add(place + ".args", "expected an array of arguments");
            }
            // The arguments stay unconverted nodes, so just their number is checked here, not
            // their kinds.
            if (ev.args.size() > 3) {
                problems.Add(place + ".args", "an operation takes at most three arguments");
            }
            clip->events.push_back(std::move(ev));
        }
        // Events at the same time stay in file order.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
    }
    // Everything recorded since the start is thrown together here, so a clip that is returned had
    // no problem.
    problems.ThrowIfAny();
    return clip;
}

}  // namespace tw
