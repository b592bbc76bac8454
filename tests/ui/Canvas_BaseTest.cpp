/*
 * Checks that the panel's link methods open their pages a short real time after the tap. A tap
 * raises a flag such as `privacy`; later frames open the page through the installed device and
 * lower the flag again. The device's browser is replaced by a function that records each address,
 * so a test compares lists and opens nothing.
 */
#include "ui/Canvas_Base.h"

#include <gtest/gtest.h>

#include "actions/ActionScene.h"
#include "core/GameServices.h"
#include "platform/DeviceServices.h"

namespace tw {
namespace {

class CanvasBaseTest : public test::ActionScene {
protected:
    void SetUp() override {
        ActionScene::SetUp();
        // Taken after the base set-up, so that its data folder carries over and `TearDown` can put
        // the same services back.
        previous = GameServices::Current();
        GameServices::Install({previous.dataFolder, &device, nullptr});
        device.SetBrowser([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        panel = Child("Panel")->AddComponent<Canvas_Base>();
        Start();
    }

    // The fixture's device dies with it: later tests must not reach it through the services.
    void TearDown() override {
        ActionScene::TearDown();
        GameServices::Install(previous);
    }

    GameServices previous;
    DeviceServices device;
    std::vector<std::string> opened;
    Canvas_Base* panel = nullptr;
};

TEST_F(CanvasBaseTest, LinkOpensItsPageAQuarterSecondOfRealTimeLaterEvenWhilePaused) {
    w.world.SetTimeScale(0.0f);
    panel->PrivacyPage();
    // Nothing at 0.2 s and one page at 0.3 s bracket the quarter second; a time scale of 0 shows
    // that the delay uses real time.
    w.Seconds(0.2f);
    EXPECT_TRUE(opened.empty());
    w.Seconds(0.1f);
    EXPECT_EQ(opened, std::vector<std::string>{panel->pages->privacy});
    EXPECT_FALSE(panel->privacy);
}

TEST_F(CanvasBaseTest, TwoQuickLinksOpenBothPagesInFlagOrder) {
    panel->Twitter();
    w.Frames(3);
    panel->Website();
    w.Seconds(0.5f);
    // Twitter was tapped three frames earlier but comes second: the order is fixed by the flags,
    // not by the taps.
    EXPECT_EQ(opened, (std::vector<std::string>{panel->pages->website, panel->pages->twitter}));
}

TEST_F(CanvasBaseTest, EveryConfiguredPageIsAnHttpsAddressOfOurStudio) {
    for (const std::string& page : panel->pages->All()) {
        EXPECT_TRUE(DeviceServices::IsAllowedAddress(page, panel->pages->All())) << page;
        // `rfind` from position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(page.rfind("https://timewalk-studio.example/", 0), 0u) << page;
    }
}

}  // namespace
}  // namespace tw
