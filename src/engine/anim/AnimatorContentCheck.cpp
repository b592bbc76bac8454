// --check-content: every track of every clip an Animator can play names a part its object has. A
// track whose path finds nothing is skipped while playing, so a clip written for another rig (or a
// part renamed since) would leave a figure standing still without a word.
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/ContentChecks.h"
#include "engine/core/World.h"

namespace tw {

namespace {

void CheckAnimatedParts(World& world, const std::string& sceneFile, std::vector<ContentProblem>& problems) {
    for (Animator* animator : world.FindObjectsOfType<Animator>(true)) {
        const Asset<AnimatorController>& controller = animator->controller();
        if (!controller) {
            continue;
        }
        GameObject* object = animator->gameObject();
        std::set<std::pair<std::string, std::string>> reported;
        for (const AnimatorLayer& layer : controller->layers) {
            for (const AnimatorState& state : layer.states) {
                if (!state.clip) {
                    continue;
                }
                for (const AnimTrack& track : state.clip->tracks) {
                    if (track.path.empty() || object->FindChild(track.path) != nullptr ||
                        !reported.insert({state.clip->file, track.path}).second) {
                        continue;
                    }
                    problems.push_back({sceneFile, object->Path(), "Animator.controller",
                                        state.clip->file + " animates \"" + track.path +
                                            "\", which this object does not have"});
                }
            }
        }
    }
}

}  // namespace

TW_REGISTER_CONTENT_CHECK(AnimatedParts, {"animated parts every animator has", nullptr, CheckAnimatedParts});

}  // namespace tw
