// An animation clip (content/animations/*.anim.json): a length in seconds, whether it loops, tracks
// that set one property of the object or of a named descendant from keyframes, and events that call
// an operation on the animated object's components at given times.
//
//   {"length": 1, "loop": false,
//    "tracks": [{"path": "Child/Path", "property": "alpha", "keys": [[0, 0], [1, 1]]}],
//    "events": [{"time": 1, "op": "FadeDone", "args": []}]}
//
// Properties: position.x, position.y (the anchored position on interface elements), rotation,
// scale.x, scale.y, color.r/g/b/a, alpha (a CanvasGroup's, else an Image's or Text's, else a
// SpriteRenderer's), active and sprite. Numeric keys interpolate linearly; active and sprite keys
// are steps (a sprite key's value is a content path).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"

namespace tw {

class Resources;

enum class AnimProperty {
    PositionX,
    PositionY,
    Rotation,
    ScaleX,
    ScaleY,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Alpha,
    Active,
    Sprite
};

struct AnimKey {
    float time = 0.0f;
    float value = 0.0f;
    Asset<tw::Sprite> sprite;  // sprite tracks only
};

struct AnimTrack {
    std::string path;  // "" is the animated object itself
    AnimProperty property = AnimProperty::PositionX;
    std::vector<AnimKey> keys;  // ascending time

    // The numeric value at `time` (linear between keys, steps for active), clamped at the ends.
    float ValueAt(float time) const;
    // The sprite key in force at `time`.
    const AnimKey& StepAt(float time) const;
};

struct AnimEvent {
    float time = 0.0f;
    std::string op;
    std::vector<Node> args;  // converted to the operation's argument kinds when it fires
};

class AnimationClip {
public:
    std::string file;  // the content path, for messages
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // ascending time

    // Loads and checks a clip file; throws ContentError naming the file and the place.
    static std::shared_ptr<AnimationClip> LoadAsset(Resources& resources, const std::string& path);
    // Reads a parsed clip; `file` names it in errors.
    static std::shared_ptr<AnimationClip> FromNode(const Node& node, const std::string& file,
                                                   Resources& resources);
};

// The property named in a clip file ("position.x", "alpha", ...); false when unknown.
bool AnimPropertyFromName(const std::string& name, AnimProperty& out);

}  // namespace tw
