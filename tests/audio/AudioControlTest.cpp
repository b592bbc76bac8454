/*
 * Measures when the ambience components start their sounds and how loud these become, on the
 * player that FrameAudio sets up. Each test builds one component from JSON, advances the world and
 * watches the player's sources. The delays are partly random, so the tests check ranges of game
 * time, with a little room for whole frames.
 */
#include "audio/AudioControl_Advance.h"
#include "audio/AudioControl_Battlefield02.h"
#include "audio/AudioControl_Forest.h"
#include "audio/FrameAudio.h"

namespace tw {
namespace {

class AudioControlTest : public test::FrameAudio {
protected:
    // Seconds of game time until `source` starts playing, up to `limit`.
    float UntilPlaying(AudioSource& source, float limit) {
        const double start = w.world.time().time;
        // Returns 0 if the source is already playing, and about the limit if it never starts, so a
        // silent source fails the upper bounds below.
        while (!source.IsPlaying() && w.world.time().time - start < limit) {
            w.Frames(1);
        }
        return static_cast<float>(w.world.time().time - start);
    }
};

TEST_F(AudioControlTest, ForestBirdsComeAfterFifteenToTwentyFiveSecondsAndRavensAfterTenToTwenty) {
    Build(
        R"({"type": "AudioControl_Forest", "audioClips": ["audio/ambience/forest_birds.ogg", "audio/ambience/raven.ogg"]})");
    const float raven = UntilPlaying(*player->sfxSource2, 30.0f);
    EXPECT_GE(raven, 10.0f);
    EXPECT_LE(raven, 20.1f);
    // Both delays run from the same start, so the wait for the raven is added. If the birds began
    // first and still play, the second wait is 0 and the sum is the raven's time.
    const float bird = raven + UntilPlaying(*player->sfxSource1, 30.0f);
    EXPECT_GE(bird, 15.0f);
    EXPECT_LE(bird, 25.1f);
}

TEST_F(AudioControlTest, RainSwellsTowardTheMusicVolumeNotTheEffectsVolume) {
    // The two volumes lie far apart, so the level reached shows which one the rain follows.
    GameManager::instance->volume["bgmVol"] = 0.2f;
    GameManager::instance->volume["sfxVol"] = 1.0f;
    auto* rain = Build(R"({"type": "AudioControl_Advance", "audioClips": ["audio/ambience/rain_loop.ogg"]})")
                     ->GetComponent<AudioControl_Advance>();
    rain->StartRainSound();
    EXPECT_FLOAT_EQ(player->sfxLoopSource1->volume(), 0.01f);
    w.Seconds(30.0f);
    // It stops at the first step past the music volume (float steps may land just on it).
    EXPECT_GE(player->sfxLoopSource1->volume(), 0.195f);
    EXPECT_LE(player->sfxLoopSource1->volume(), 0.215f);
}

TEST_F(AudioControlTest, AfterStopBattlefieldSoundsNoFurtherOneShotStarts) {
    auto* battle = Build(R"({"type": "AudioControl_Battlefield02",
        "audioClips": ["audio/ambience/battlefield_bed.ogg", "audio/ambience/tank_engine_loop.ogg",
                       "audio/ambience/tank_tracks_loop.ogg", "audio/ambience/explosion_near.ogg",
                       "audio/ambience/explosion_debris.ogg", "audio/ambience/aircraft_flyover.ogg"],
        "battlefieldClips": ["audio/ambience/rifle_shot_1.ogg"],
        "battlefieldClips2": ["audio/ambience/explosion_distant_1.ogg"]})")
                       ->GetComponent<AudioControl_Battlefield02>();
    w.Frames(1);
    EXPECT_TRUE(player->loopClip);
    EXPECT_LE(UntilPlaying(*player->sfxSource1, 10.0f), 4.1f);
    battle->StopBattlefieldSounds();
    EXPECT_FALSE(player->loopClip);
    // Gives a shot that was already sounding time to run out.
    w.Seconds(3.0f);
    EXPECT_FALSE(player->sfxSource1->IsPlaying());
    EXPECT_FALSE(player->sfxSource2->IsPlaying());
    // Here reaching the limit is the success: a result near 15 means that no shot started.
    EXPECT_GT(UntilPlaying(*player->sfxSource1, 15.0f), 14.9f);
}

}  // namespace
}  // namespace tw
