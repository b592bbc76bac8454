// --check-content: every sound under the content folder decodes to its end. Loading reads only a
// sound's header, and a game decodes a sound when it first plays it, so this is where damaged
// sound data is found before a player meets it.
#include "engine/audio/AudioClip.h"
#include "engine/core/ContentChecks.h"
#include "engine/core/Resources.h"

namespace tw {

namespace {

void CheckSounds(Resources& resources, std::vector<ContentProblem>& problems) {
    for (const std::string& path : ContentFilesEndingIn(resources, {".ogg", ".wav"})) {
        try {
            auto clip = AudioClip::LoadAsset(resources, path);
            if (clip->samples().size() != static_cast<size_t>(clip->frames() * clip->channels())) {
                problems.push_back({path, "", "", "the sound data ends before its header says it does"});
            }
        } catch (const ContentError& e) {
            problems.insert(problems.end(), e.problems().begin(), e.problems().end());
        }
    }
}

}  // namespace

TW_REGISTER_CONTENT_CHECK(Sounds, {"every sound decodes", CheckSounds, nullptr});

}  // namespace tw
