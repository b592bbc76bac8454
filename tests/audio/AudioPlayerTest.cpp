/*
 * Exercises the player that owns the game's sound channels, together with the system sounds beside
 * it. The fixture builds a silent player with ten named sources, and the tests set volumes, start
 * a fade or a reset and run frames until it is over. Fades run as named sequences, which
 * IsSequenceRunning reports on, and aim at the volumes saved in GameManager. Many tests set the
 * time scale to 0, because pausing stops game time while the fades have to go on.
 */
#include "audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include "audio/SystemSoundControl.h"
#include "core/GameTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineSetup.h"

namespace tw::test {
namespace {

// Gives the JSON of one child object with an audio source, to be joined into the children list of
// the player.
std::string Channel(const char* name, bool loop) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "AudioSource", "loop": )" +
           (loop ? "true" : "false") + "}]}";
}

class AudioPlayerTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        EngineOptions options;
        options.headless = true;
        // The systems must be in place before the objects are built, as the player and its sources
        // rely on them.
        InstallEngineSystems(world(), options);
        std::string children;
        const char* names[] = {"SYS", "ST", "ST2", "S1", "S2", "S3", "S4", "L1", "L2", "L3"};
        for (const char* n : names) {
            // ST and ST2 loop by their second letter and L1 to L3 by their first; SYS and S1 to S4
            // match neither and play once. The comma goes before each entry but the first, since
            // JSON allows none at the end.
            children += (children.empty() ? "" : ",") + Channel(n, n[0] == 'L' || n[1] == 'T');
        }
        // The player finds its channels by path, so the names in these references must match those
        // in the list above.
        Build(std::string(R"([{"name": "Persistent", "components": [{"type": "GameManager"}],
            "children": [{"name": "AudioPlayer", "tag": "AudioPlayer", "components": [{"type": "AudioPlayer",
              "sysSource": "@Persistent/AudioPlayer/SYS", "soundtrackSource": "@Persistent/AudioPlayer/ST",
              "soundtrackSource2": "@Persistent/AudioPlayer/ST2", "sfxSource1": "@Persistent/AudioPlayer/S1",
              "sfxSource2": "@Persistent/AudioPlayer/S2", "sfxSource3": "@Persistent/AudioPlayer/S3",
              "sfxSource4": "@Persistent/AudioPlayer/S4", "sfxLoopSource1": "@Persistent/AudioPlayer/L1",
              "sfxLoopSource2": "@Persistent/AudioPlayer/L2", "sfxLoopSource3": "@Persistent/AudioPlayer/L3"},
              {"type": "SystemSoundControl", "systemAudioClips": ["audio/blip.wav", "audio/blip.wav",
               "audio/pickup.wav", "audio/blip.wav", "audio/blip.wav"]}],
            "children": [)") +
              children + "]}]}]");
        player = AudioPlayer::instance;
        sound = player->gameObject()->GetComponent<SystemSoundControl>();
        clip = world().resources().Load<AudioClip>("audio/blip.wav");
        gm = GameManager::instance;
    }
    void SetAll(float v) {
        // Sets the sources directly and leaves the saved volumes alone. It reaches five of the ten
        // channels; the rest keep the level they had.
        for (AudioSource* s : {player->sfxSource1, player->sfxLoopSource1, player->sfxLoopSource2,
                               player->soundtrackSource, player->soundtrackSource2}) {
            s->SetVolume(v);
        }
    }
    // Runs frames until `done`, counting them; each fade step waits 0.01 s, at most one a frame.
    int FramesUntil(const std::function<bool()>& done) {
        int frames = 0;
        // Gives up after 1000 frames so that a fade that never ends cannot hang the test; the
        // expectations after the call then fail.
        while (!done() && frames < 1000) {
            tw().Frames(1);
            ++frames;
        }
        return frames;
    }

    AudioPlayer* player = nullptr;
    SystemSoundControl* sound = nullptr;
    Asset<AudioClip> clip;
    GameManager* gm = nullptr;
};

TEST_F(AudioPlayerTest, PauseFade_SilencesOneShotsAtOnceAndLoopsIn34StepsOnRealTime) {
    SetAll(1.0f);
    world().SetTimeScale(0.0f);
    player->VolumeToZero();
    EXPECT_FLOAT_EQ(player->sfxSource1->volume(), 0.0f);
    // The first step of 0.03 is taken inside the call, before a frame has run.
    EXPECT_NEAR(player->sfxLoopSource1->volume(), 0.97f, 1e-4);

    int frames = FramesUntil([&] { return !player->IsSequenceRunning("SFXVolumeToZero"); });
    // A full channel needs 1.0 / 0.03 = 33.3 steps, so the 34th brings it to 0 and must stop
    // there, not go below.
    EXPECT_EQ(frames, 34);
    EXPECT_FLOAT_EQ(player->sfxLoopSource2->volume(), 0.0f);
    EXPECT_FALSE(player->decreaseVol1);
}

TEST_F(AudioPlayerTest, ResumeFade_ReturnsToTheSavedVolumesAndDoesNothingWhenNotBelow) {
    gm->volume["sfxVol"] = 0.5f;
    gm->volume["bgmVol"] = 0.3f;
    SetAll(0.0f);
    world().SetTimeScale(0.0f);
    player->VolumeToCurrentLevel();
    player->BGMVolumeToCurrentLevel();
    EXPECT_FLOAT_EQ(player->sfxSource1->volume(), 0.5f);
    // The two fades have different targets, 0.5 and 0.3, and may end at different times, so the
    // wait is for both.
    FramesUntil([&] {
        return !player->IsSequenceRunning("SFXVolumeToCurrent") &&
               !player->IsSequenceRunning("SoundTrackVolumeToCurrent");
    });
    EXPECT_FLOAT_EQ(player->sfxLoopSource1->volume(), 0.5f);
    EXPECT_FLOAT_EQ(player->soundtrackSource2->volume(), 0.3f);

    // The channel at 0.7 is above the saved volume of 0, and a fade upward must not pull it down
    // or leave its flag set.
    gm->volume["sfxVol"] = 0.0f;
    player->sfxSource1->SetVolume(0.7f);
    player->VolumeToCurrentLevel();
    EXPECT_FLOAT_EQ(player->sfxSource1->volume(), 0.7f);
    EXPECT_FALSE(player->increaseVol1);
}

TEST_F(AudioPlayerTest, Background_FadesOutAndBackUnlessTheGameIsPausedOnReturn) {
    SetAll(1.0f);
    tw().Frames(1);
    auto silent = [&] {
        return player->soundtrackSource->volume() == 0.0f && player->sfxLoopSource1->volume() == 0.0f;
    };
    auto full = [&] {
        // The comparison is exact on purpose: a fade has to land on its target, not merely come
        // near it.
        return player->soundtrackSource->volume() == 1.0f && player->sfxLoopSource1->volume() == 1.0f;
    };
    world().input().PushForeground(false);
    FramesUntil(silent);
    EXPECT_TRUE(silent());
    EXPECT_FLOAT_EQ(player->sfxSource1->volume(), 0.0f);
    world().input().PushForeground(true);
    FramesUntil(full);
    EXPECT_TRUE(full()) << "nothing paused the game: the sound comes back with it";

    world().input().PushForeground(false);
    FramesUntil(silent);
    // The pause begins while the game is in the background, so the return to the foreground finds
    // the time scale at 0.
    world().SetTimeScale(0.0f);
    world().input().PushForeground(true);
    // Long enough for a wrongly started fade to become audible; there is no end to wait for when
    // nothing should happen.
    tw().Frames(150);
    EXPECT_TRUE(silent()) << "paused meanwhile: the resume brings the sound back";
}

TEST_F(AudioPlayerTest, FadeInOvertakingAFadeOut_EndsTheFadeOutAtItsNextStep) {
    SetAll(1.0f);
    player->BGMVolumeToZero();
    // Three frames leave the fade-out partway, so both sequences are alive when the fade-in
    // starts.
    tw().Frames(3);
    player->BGMVolumeToCurrentLevel();
    FramesUntil([&] { return !player->IsSequenceRunning("SoundTrackVolumeToCurrent"); });
    // If the older fade kept running, the two would pull the same sources in opposite directions.
    EXPECT_FALSE(player->IsSequenceRunning("SoundTrackVolumeToZero"));
    EXPECT_FLOAT_EQ(player->soundtrackSource->volume(), 1.0f);
}

TEST_F(AudioPlayerTest, Reset_AtTimeScaleZeroStopsEffectsKeepsMusicAndEndsReady) {
    gm->volume["sfxVol"] = 0.8f;
    SetAll(1.0f);
    player->PlaySoundTrack(clip);
    player->PlaySFXLoop1(clip);
    player->PlaySFX2(clip);
    // Set by hand to show that the reset clears it; a flag left on would tell ambience loops to
    // continue.
    player->loopClip = true;
    world().SetTimeScale(0.0f);

    player->ResetAllAudio();
    // The flag drops within the call itself, so a caller can start waiting for it at once without
    // seeing an old true.
    EXPECT_FALSE(player->audioResetReady);
    int frames = FramesUntil([&] { return player->audioResetReady; });
    EXPECT_GE(frames, 99);

    EXPECT_TRUE(player->soundtrackSource->IsPlaying());
    EXPECT_FALSE(player->sfxLoopSource1->IsPlaying());
    EXPECT_FALSE(player->sfxSource2->IsPlaying());
    // The effects return to the saved 0.8, not to the 1.0 they had before. SetAll did not touch
    // these two channels, so the reset must reach them itself.
    EXPECT_FLOAT_EQ(player->sfxLoopSource3->volume(), 0.8f);
    EXPECT_FLOAT_EQ(player->sfxSource4->volume(), 0.8f);
    EXPECT_FALSE(player->loopClip);
}

TEST_F(AudioPlayerTest, PickupSound_IsSkippedDuringAButtonSoundAndAButtonSoundCutsAPickup) {
    AudioSource* sys = player->sysSource;
    sound->PlayButtonSound();
    sound->PlayItemPickupSound();
    EXPECT_EQ(sys->clip(), sound->systemAudioClips[SystemSoundControl::kButton]);

    // The button sound has to end first, or the pickup would be skipped again.
    sys->Stop();
    sound->PlayItemPickupSound();
    EXPECT_EQ(sys->clip(), sound->systemAudioClips[SystemSoundControl::kItemPickup]);
    EXPECT_TRUE(sys->IsPlaying());
    sound->PlayButtonSound();
    EXPECT_EQ(sys->clip(), sound->systemAudioClips[SystemSoundControl::kButton]);
}

TEST_F(AudioPlayerTest, SecondPlayer_RemovesItselfAndCannotBeFound) {
    GameObject* copy =
        Build(R"([{"name": "Copy", "tag": "AudioPlayer", "components": [{"type": "AudioPlayer"}]}])");
    // The copy is gone as soon as it is built, with no frame run, so there is no moment when a
    // search by tag could return it.
    EXPECT_TRUE(copy->IsDestroyed());
    EXPECT_NE(AudioPlayer::instance->gameObject(), copy);
    EXPECT_EQ(world().FindWithTag("AudioPlayer"), AudioPlayer::instance->gameObject());
}

}  // namespace
}  // namespace tw::test
