/*
 * Follows the music of a scene from the old track to the new one, frame by frame. In a normal
 * scene BGMControl fades the playing track out, raises the volume again in silence, and starts its
 * own track with drones on the second source. The title scene instead fades in a looping theme,
 * and a scene without a track leaves the music alone. The tests share the player of FrameAudio,
 * except the title test, which loads the real scenes.
 */
#include "audio/BGMControl.h"

#include "audio/FrameAudio.h"

namespace tw {
namespace {

class BGMControlTest : public test::FrameAudio {};

TEST_F(BGMControlTest, ANormalSceneFadesTheOldMusicOutSlowlyClimbsInSilenceThenCyclesItsTrack) {
    AudioSource& main = *player->soundtrackSource;
    AudioSource& drone = *player->soundtrackSource2;
    player->PlaySoundTrack(Clip("audio/music/title.ogg"));
    // The fade starts from full volume, which gives the 200 steps counted below.
    main.SetVolume(1.0f);
    Build(
        R"({"type": "BGMControl", "bgmClip": "audio/music/forest.ogg", "droneClips": ["audio/music/drone_mist.ogg"]})");
    // 200 steps of 0.005, one per frame.
    w.Frames(100);
    EXPECT_NEAR(main.volume(), 0.5f, 0.02f);
    EXPECT_TRUE(main.IsPlaying());
    EXPECT_EQ(main.clip(), Clip("audio/music/title.ogg"));
    // Frame 250 is past the 200 steps of the fade and within the climb.
    w.Frames(150);
    EXPECT_FALSE(main.IsPlaying()) << "the climb back to the music volume is silent";
    EXPECT_LT(main.volume(), 1.0f);
    // At 310 frames the climb is over, so it is faster than the fade: it had about 110 frames for
    // the whole range.
    w.Frames(60);
    EXPECT_TRUE(main.IsPlaying());
    EXPECT_EQ(main.clip(), Clip("audio/music/forest.ogg"));
    EXPECT_FLOAT_EQ(main.volume(), 1.0f);
    EXPECT_FLOAT_EQ(drone.volume(), 1.0f);
    EXPECT_GE(main.pitch(), 0.8f);
    EXPECT_LE(main.pitch(), 1.2f);
    EXPECT_FALSE(main.loop());
    // The first drone comes 10 to 20 s after the track starts; the track stops after 42 s.
    w.Seconds(9.8f);
    EXPECT_FALSE(drone.IsPlaying());
    // 9.8 s is short of the earliest drone, and 9.8 + 10.4 = 20.2 s is past the latest.
    w.Seconds(10.4f);
    EXPECT_TRUE(drone.IsPlaying());
    EXPECT_EQ(drone.clip(), Clip("audio/music/drone_mist.ogg"));
    // Brings the total to 42.2 s, just beyond the end of the track.
    w.Seconds(22.0f);
    EXPECT_FALSE(main.IsPlaying()) << "42 s after it started";
}

TEST(BGMControlTitle, TheTitleFadesItsLoopingThemeInAndLeavesTheDronesOff) {
    test::TestWorld w{TW_CONTENT_DIR};
    EngineOptions options;
    options.headless = true;
    InstallEngineSystems(w.world, options);
    // Scene 0 brings in the player that scene 1 goes on using, so its volume can be set between
    // the two loads.
    w.world.LoadSceneNow(0);
    w.Frames(1);
    AudioPlayer::instance->soundtrackSource->SetVolume(0.0f);
    w.world.LoadSceneNow(1);
    w.Frames(2);
    AudioSource& main = *AudioPlayer::instance->soundtrackSource;
    EXPECT_TRUE(main.IsPlaying());
    EXPECT_TRUE(main.loop());
    EXPECT_FLOAT_EQ(main.pitch(), 1.0f);
    EXPECT_LT(main.volume(), 0.05f);
    // 200 steps of 0.005, one per frame.
    w.Frames(100);
    EXPECT_NEAR(main.volume(), 0.5f, 0.03f);
    // The remaining 100 steps fit well within this time, and the volume must stop at exactly 1.0.
    w.Seconds(3.0f);
    EXPECT_FLOAT_EQ(main.volume(), 1.0f);
    EXPECT_FALSE(AudioPlayer::instance->soundtrackSource2->IsPlaying());
}

TEST_F(BGMControlTest, WithoutATrackThePreviousMusicPlaysOn) {
    player->PlaySoundTrack(Clip("audio/music/title.ogg"));
    Build(R"({"type": "BGMControl"})");
    w.Seconds(5.0f);
    EXPECT_TRUE(player->soundtrackSource->IsPlaying());
    EXPECT_FLOAT_EQ(player->soundtrackSource->volume(), 1.0f);
}

}  // namespace
}  // namespace tw
