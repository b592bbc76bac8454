// What the chapter ambience components share: one-shots repeated at random intervals for as long
// as the sound player's loopClip stays set. Each turn chooses its delay and its clip, waits (game
// time), then plays, so a turn whose wait was under way when loopClip was cleared still plays.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace tw {

class AudioPlayer;

using PlayChannel = void (AudioPlayer::*)(const Asset<AudioClip>&);

// Repeats a uniformly chosen clip of `clips` (not empty) on `channel` every `minDelay` to
// `maxDelay` seconds of game time, while AudioPlayer::instance->loopClip is true.
Task RepeatOneShots(Random& random, std::vector<Asset<AudioClip>> clips, float minDelay, float maxDelay,
                    PlayChannel channel);

}  // namespace tw
