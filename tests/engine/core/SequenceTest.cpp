/*
 * Runs coroutine sequences and delayed calls on a component and checks when they resume, in which
 * order, and what ends them. The probe's tasks write to one shared log, some with the time or
 * frame number in the entry, so a test starts them, steps the world with Frames or Seconds and
 * compares the log. Delayed calls are counted in `invoked` instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace tw {

class SequenceProbe : public Component {
public:
    std::vector<std::string> log;
    int invoked = 0;

    Task GameWait(float seconds) {
        log.push_back("start");
        co_await WaitSeconds(seconds);
        // Written in real time even for the game wait, so both kinds of wait compare on one clock.
        // Adding 0.5 before the cut to int rounds to the nearest hundredth: 0.999 s gives 99.9 +
        // 0.5 and logs 100, not 99.
        log.push_back("game:" + std::to_string(int(time().unscaledTime * 100 + 0.5)));
    }
    Task RealWait(float seconds) {
        co_await WaitRealSeconds(seconds);
        log.push_back("real:" + std::to_string(int(time().unscaledTime * 100 + 0.5)));
    }
    Task Frames() {
        for (int i = 0; i < 3; ++i) {
            log.push_back("frame" + std::to_string(time().frameCount));
            co_await NextFrame{};
        }
    }
    Task Inner() {
        co_await WaitRealSeconds(0.5f);
        log.push_back("inner");
    }
    Task Outer() {
        co_await Inner();
        log.push_back("outer");
    }
    void Ping() { ++invoked; }
};

TW_REGISTER_COMPONENT(SequenceProbe) {
    // Invoke("Ping", ...) goes by this name; nothing else ties the string to the method.
    t.Op("Ping", &SequenceProbe::Ping);
}

namespace {

struct SequenceFixture : ::testing::Test {
    test::TestWorld tw;
    SequenceProbe* probe = nullptr;
    GameObject* object = nullptr;
    void SetUp() override {
        object = tw.world.CreateObject("P");
        probe = object->AddComponent<SequenceProbe>();
    }
};

// A gameDoneAt of -1 means the game wait never ends, as at scale 0. At scale 0.2 one game second
// takes 1 / 0.2 = 5 real seconds, hence 500.
struct ScaleCase {
    float timeScale;
    // Real seconds after which a 1 s game wait and a 1 s real wait end (in hundredths).
    int gameDoneAt;
    int realDoneAt;
};

class SequenceUnderTimeScale : public SequenceFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SequenceUnderTimeScale, GameWaitsFollowTheScale_RealWaitsDoNot) {
    const ScaleCase c = GetParam();
    tw.world.SetTimeScale(c.timeScale);
    probe->StartSequence("game", probe->GameWait(1.0f));
    probe->StartSequence("real", probe->RealWait(1.0f));
    ASSERT_EQ(probe->log, std::vector<std::string>{"start"})
        << "a sequence runs at once up to its first wait";
    // Six seconds outlast the slowest case, which ends after five.
    tw.Seconds(6.0f, 0.01f);
    // Sequences that become ready in the same frame resume in the order they were started.
    std::vector<std::string> expected{"start"};
    // A tie goes to the game wait because it was started first: scale 1 expects game:100, then
    // real:100. Scale 0.2 gives real:100, then game:500.
    if (c.gameDoneAt >= 0 && c.gameDoneAt <= c.realDoneAt) {
        expected.push_back("game:" + std::to_string(c.gameDoneAt));
    }
    expected.push_back("real:" + std::to_string(c.realDoneAt));
    if (c.gameDoneAt > c.realDoneAt) {
        expected.push_back("game:" + std::to_string(c.gameDoneAt));
    }
    EXPECT_EQ(probe->log, expected);
}

INSTANTIATE_TEST_SUITE_P(Scales, SequenceUnderTimeScale,
                         ::testing::Values(ScaleCase{1.0f, 100, 100}, ScaleCase{0.2f, 500, 100},
                                           ScaleCase{0.0f, -1, 100}));

TEST_F(SequenceFixture, FrameWaits_ResumeOncePerFrame_AlsoAtScaleZero) {
    tw.world.SetTimeScale(0.0f);
    // Brings the frame count to 1 before the start. "frame1" is then logged at once, the next two
    // frames log the others, and the third lets the loop finish.
    tw.Frames(1);
    probe->StartSequence("frames", probe->Frames());
    tw.Frames(3);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"frame1", "frame2", "frame3"}));
}

TEST_F(SequenceFixture, StopByName_EndsOnlyThatName) {
    probe->StartSequence("a", probe->RealWait(0.5f));
    probe->StartSequence("b", probe->RealWait(0.5f));
    probe->StopSequence("a");
    EXPECT_FALSE(probe->IsSequenceRunning("a"));
    EXPECT_TRUE(probe->IsSequenceRunning("b"));
    tw.Seconds(1.0f);
    EXPECT_EQ(probe->log.size(), 1u);
}

TEST_F(SequenceFixture, SwitchingTheObjectOff_EndsSequencesAndDelayedCalls_DisablingTheComponentDoesNot) {
    probe->StartSequence("a", probe->RealWait(0.5f));
    probe->Invoke("Ping", 0.5f);
    probe->SetEnabled(false);
    tw.Seconds(1.0f);
    EXPECT_EQ(probe->log.size(), 1u);
    EXPECT_EQ(probe->invoked, 1);

    probe->StartSequence("b", probe->RealWait(0.5f));
    probe->Invoke("Ping", 0.5f);
    object->SetActive(false);
    // Off and on again with no frame between, so the ending must happen inside SetActive; a check
    // made once a frame would miss it. Both counts keep the 1 from the first half.
    object->SetActive(true);
    tw.Seconds(1.0f);
    EXPECT_EQ(probe->log.size(), 1u);
    EXPECT_EQ(probe->invoked, 1);
}

TEST_F(SequenceFixture, AwaitingATask_ContinuesAfterIt) {
    probe->StartSequence("outer", probe->Outer());
    tw.Seconds(1.0f);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(SequenceFixture, DelayedCall_RunsInGameTime) {
    probe->Invoke("Ping", 1.0f);
    tw.world.SetTimeScale(0.0f);
    tw.Seconds(2.0f);
    EXPECT_EQ(probe->invoked, 0);
    tw.world.SetTimeScale(1.0f);
    // The extra 0.05 s leaves room for rounding in the summed frame times. The two seconds at
    // scale 0 counted for nothing.
    tw.Seconds(1.05f);
    EXPECT_EQ(probe->invoked, 1);
}

}  // namespace
}  // namespace tw
