#include "audio/AudioControl_Ambience.h"

#include "audio/AudioPlayer.h"

namespace tw {

// The clips are taken by value because the coroutine outlives the call and callers may pass a
// temporary list. The Random is held by reference and must outlive the sequence.
Task RepeatOneShots(Random& random, std::vector<Asset<AudioClip>> clips, float minDelay, float maxDelay,
                    PlayChannel channel) {
    while (AudioPlayer::instance->loopClip) {
        const float delay = random.Range(minDelay, maxDelay);
        const auto clip = clips[static_cast<size_t>(random.Range(0, static_cast<int>(clips.size())))];
        co_await WaitSeconds(delay);
        (AudioPlayer::instance->*channel)(clip);
    }
}

}  // namespace tw
