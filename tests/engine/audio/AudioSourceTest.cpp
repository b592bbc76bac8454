/*
 * Checks how audio sources time, stop and limit their playback, and how clips are decoded, shared
 * and streamed. The source tests share a fixture that puts an audio system with a silent backend
 * into a test world and builds one source with a half-second clip; they start it, move time on and
 * read whether it still plays. The clip tests work on WAV bytes made in memory or on sound files
 * under the content directory. One test plays the same scene under two backends to compare when
 * decoding happens.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/ContentError.h"
#include "engine/core/Workers.h"
#include "support/TestWorld.h"

namespace tw {
namespace {

// A mono 16-bit WAV file of `frames` samples at `rate` Hz.
std::string Wav(int frames, int rate) {
    std::string out;
    // Appends the value's bytes as they lie in memory, which gives the little-endian order RIFF
    // uses when the test runs on a little-endian machine.
    auto put32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
    out += "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of
    // data header, then the samples. For 100 frames that is 36 + 200 = 236, in a file of 244
    // bytes.
    put32(36 + dataBytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<uint32_t>(rate));
    // Bytes per second: one mono frame is 2 bytes, the block size written next.
    put32(static_cast<uint32_t>(rate) * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(dataBytes);
    for (int i = 0; i < frames; ++i) {
        // A ramp of 0, 300, 600 up to 29700, starting again every 100 frames, so it fits 16 signed
        // bits and a sample is known from its index: sample 3 is 900.
        put16(static_cast<uint16_t>((i % 100) * 300));
    }
    return out;
}

// Each test gets its own world and source, since gtest constructs the fixture anew for each one.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        tw.world.AddSystem<AudioSystem>(tw.world, std::make_unique<SilentBackend>());
        channel = tw.Build(R"([{"name": "Channel", "components": [{"type": "AudioSource"}]}])")
                      .at(0)
                      ->GetComponent<AudioSource>();
        // 22050 mono samples at 44100 Hz last 0.5 s; the times used in the tests below are chosen
        // around that length.
        channel->SetClip(AudioClip::FromSamples(std::vector<int16_t>(22050), 1, 44100, "half-second"));
    }

    test::TestWorld tw;
    // Points at a component of an object in the test world; nothing here deletes it.
    AudioSource* channel = nullptr;
};

// One row of the timing table. Without loop the sound should end 0.5 / pitch seconds after Play.
// The name becomes part of the gtest name, so it has to be unique and free of spaces.
struct PlayCase {
    const char* name;
    float pitch;
    bool loop;
    float at;  // real seconds after Play
    bool playing;
};

class ChannelTimingTest : public AudioTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(ChannelTimingTest, PlaysForTheClipLengthOverPitch) {
    const PlayCase c = GetParam();
    channel->SetPitch(c.pitch);
    channel->SetLoop(c.loop);
    channel->Play();
    EXPECT_TRUE(channel->IsPlaying());
    tw.Seconds(c.at);
    EXPECT_EQ(channel->IsPlaying(), c.playing);
}

// The moments checked lie a little off the expected end: 0.45 and 0.55 around 0.5 s, 0.3 after the
// 0.25 s of double pitch, 0.9 before the 1.0 s of half pitch. The looping row looks at 3.3 s, in
// the middle of the seventh pass.
INSTANTIATE_TEST_SUITE_P(Clips, ChannelTimingTest,
                         ::testing::Values(PlayCase{"BeforeTheEnd", 1, false, 0.45f, true},
                                           PlayCase{"StopsByItselfAtTheEnd", 1, false, 0.55f, false},
                                           PlayCase{"DoublePitchEndsAtHalfTime", 2, false, 0.3f, false},
                                           PlayCase{"HalfPitchLastsTwice", 0.5f, false, 0.9f, true},
                                           PlayCase{"LoopsWhenAsked", 1, true, 3.3f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, PlayStartsAgainFromTheBeginning) {
    channel->Play();
    tw.Seconds(0.4f);
    channel->Play();
    // 0.8 s after the first Play, past the clip's 0.5 s, but only 0.4 s after the second. Had the
    // second Play been ignored, the source would be silent here.
    tw.Seconds(0.4f);
    EXPECT_TRUE(channel->IsPlaying());
    tw.Seconds(0.15f);
    EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(AudioTest, StopAndSwitchingOffEndTheSound) {
    // Looping rules out the clip's own end as the reason for the silence checked below.
    channel->SetLoop(true);
    channel->Play();
    channel->Stop();
    EXPECT_FALSE(channel->IsPlaying());
    // Plays again first, so that switching the object off has a sound to end. Both checks come
    // without a frame in between: the sound must end at once.
    channel->Play();
    channel->gameObject()->SetActive(false);
    EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(AudioTest, RunsOnRealTimeWhileThePauseHoldsGameTime) {
    // Game time stands still at scale zero, yet the 0.5 s clip must be over after 0.6 real
    // seconds.
    tw.world.SetTimeScale(0.0f);
    channel->Play();
    tw.Seconds(0.6f);
    EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(AudioTest, VolumeIsClampedAndPitchKeptPositive) {
    for (auto [set, expected] : {std::pair{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}}) {
        channel->SetVolume(set);
        EXPECT_FLOAT_EQ(channel->volume(), expected);
    }
    // The play time is the length divided by the pitch, so zero must not be kept. The test asks
    // only for a value above zero, not for a certain minimum.
    channel->SetPitch(0.0f);
    EXPECT_GT(channel->pitch(), 0.0f);
    // A volume from scene data is held to the same limit as one set by call: 4 becomes 1.
    auto* fromScene = tw.Build(R"([{"name": "Loud", "components": [{"type": "AudioSource", "volume": 4}]}])")
                          .at(0)
                          ->GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(fromScene->volume(), 1.0f);
}

TEST_F(AudioTest, PlayOnAwakeStartsWithTheObject) {
    // Needs a world opened on the content directory, because the clip is given by its path there.
    test::TestWorld other(TW_CONTENT_DIR);
    other.world.AddSystem<AudioSystem>(other.world, std::make_unique<SilentBackend>());
    auto* tick = other
                     .Build(R"([{"name": "Clock", "components": [{"type": "AudioSource", "playOnAwake": true,
                         "loop": true, "clip": "audio/sfx/clock_tick.ogg"}]}])")
                     .at(0)
                     ->GetComponent<AudioSource>();
    // Nothing calls Play, so only playOnAwake can have started the sound, and looping keeps it
    // going whatever the clip's length.
    other.Seconds(2.5f);
    EXPECT_TRUE(tick->IsPlaying());
}

TEST(AudioClip, DecodesWavAndTheGamesOgg_OnFirstNeed) {
    auto wav = AudioClip::Decode(Wav(11025, 22050), "tone.wav");
    EXPECT_EQ(wav->channels(), 1);
    EXPECT_EQ(wav->sampleRate(), 22050);
    EXPECT_FLOAT_EQ(wav->length(), 0.5f);
    // Has to be asked before samples() below, as that call is what decodes the clip.
    EXPECT_FALSE(wav->decoded()) << "loading reads the header only";
    EXPECT_EQ(wav->samples()[3], 900);
    EXPECT_TRUE(wav->decoded());

    Resources resources(TW_CONTENT_DIR);
    auto click = resources.Load<AudioClip>("audio/ui/button.ogg");
    EXPECT_NEAR(click->length(), 0.14f, 0.02f);
    EXPECT_EQ(resources.Load<AudioClip>("audio/ui/button.ogg"), click);  // loaded once, shared
    EXPECT_FALSE(click->streamed());
    // The sample vector holds one value per channel for each frame, so its size is frames times
    // channels.
    EXPECT_EQ(click->samples().size(), static_cast<size_t>(click->frames() * click->channels()));
}

TEST(AudioClip, LongClipsStream_PieceByPieceAsDecodedWhole_AndFromTheStartAgain) {
    Resources resources(TW_CONTENT_DIR);
    auto music = resources.Load<AudioClip>("audio/music/title.ogg");
    EXPECT_TRUE(music->streamed());
    auto stream = AudioStream::Open(music);
    ASSERT_NE(stream, nullptr);
    std::vector<int16_t> streamed;
    // Read counts in frames while the buffer counts single values, hence the factor for the
    // channels here and in the copy below.
    std::vector<int16_t> piece(4096 * music->channels());
    for (long got; (got = stream->Read(piece.data(), 4096)) > 0;) {
        // The last piece may be shorter than 4096 frames, so only what was read is copied, not the
        // old rest of the buffer.
        streamed.insert(streamed.end(), piece.begin(), piece.begin() + got * music->channels());
    }
    EXPECT_EQ(streamed.size(), static_cast<size_t>(music->frames() * music->channels()));
    // Must stay ahead of the comparison below, whose samples() call decodes the whole clip.
    EXPECT_FALSE(music->decoded()) << "streaming decodes nothing whole";
    EXPECT_TRUE(streamed == music->samples());
    ASSERT_TRUE(stream->Rewind());
    ASSERT_EQ(stream->Read(piece.data(), 4096), 4096);
    EXPECT_TRUE(std::equal(piece.begin(), piece.end(), streamed.begin()));
    // A clip made from samples in memory gives no stream, only null.
    EXPECT_EQ(AudioStream::Open(AudioClip::FromSamples(std::vector<int16_t>(10), 1, 44100, "made")), nullptr);
}

// Plays like a device would, but silently: it asks for clips to be decoded ahead.
class DecodingBackend : public SilentBackend {
public:
    bool PlaysSamples() const override { return true; }
};

TEST(AudioSystem, DecodesShortClipsAheadOnlyForADevice_NeverForTheSilentBackend) {
    for (bool device : {false, true}) {
        test::TestWorld tw(TW_CONTENT_DIR);
        // Both arms of the conditional need a common type, so the first is written as a pointer to
        // the base and the other converts to it.
        tw.world.AddSystem<AudioSystem>(tw.world, device
                                                      ? std::unique_ptr<AudioBackend>(new DecodingBackend())
                                                      : std::make_unique<SilentBackend>());
        auto* source = tw.Build(R"([{"name": "S", "components": [{"type": "AudioSource",
                                    "clip": "audio/sfx/door_open.ogg"}]},
                                    {"name": "M", "components": [{"type": "AudioSource",
                                    "clip": "audio/music/title.ogg"}]}])")
                           .at(0)
                           ->GetComponent<AudioSource>();
        source->Play();
        tw.Seconds(source->clip()->length() + 0.1f);
        EXPECT_FALSE(source->IsPlaying());
        // Lets the shared workers finish, so that the checks below do not depend on whether a
        // decode is still under way.
        Workers::Shared().WaitIdle();
        EXPECT_EQ(source->clip()->decoded(), device) << (device ? "device" : "silent");
        // The long music clip must stay undecoded under both backends, though a source in the
        // scene holds it.
        EXPECT_FALSE(tw.world.resources().Load<AudioClip>("audio/music/title.ogg")->decoded());
    }
}

TEST(AudioClip, BadFilesAreErrorsNamingTheFile) {
    Resources resources(TW_CONTENT_DIR);
    struct Row {
        std::function<void()> load;
        const char* name;
    };
    // Three ways to fail: a file that is not there, bytes that only begin like a WAV, and a real
    // WAV cut at byte 30, inside its format chunk, which ends at byte 36.
    std::vector<Row> rows = {
        {[&] { resources.Load<AudioClip>("audio/ui/no_such_sound.ogg"); }, "no_such_sound.ogg"},
        {[] { AudioClip::Decode("RIFF this is not a sound", "broken.wav"); }, "broken.wav"},
        {[] { AudioClip::Decode(Wav(100, 44100).substr(0, 30), "cut.wav"); }, "cut.wav"},
    };
    for (const Row& r : rows) {
        try {
            r.load();
            // Reached only when the load did not throw. An exception of another type is not caught
            // here and fails the test too.
            ADD_FAILURE() << r.name << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(r.name), std::string::npos) << e.what();
        }
    }
}

TEST(AudioSystem, HeadlessRunsSilently) {
    EXPECT_STREQ(AudioSystem::MakeBackend(true)->Name(), "silent");
}

}  // namespace
}  // namespace tw
