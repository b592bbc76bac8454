/*
 * Plays the whole way back from the vision as one timed run. GoBack is called twice while Dialogue
 * 2 is still open; the test then follows Dialogue 5, the first event group, the second group 1.5 s
 * later, Dialogue 6 another 2.5 s after that, and the scene change at the end.
 */
#include "chapters/babyroom/Babyroom02Manager.h"

#include <gtest/gtest.h>

#include "actions/SmartUtilities.h"
#include "chapters/landmark/LandmarkScene.h"

namespace tw {
namespace {

class Babyroom02ManagerTest : public test::LandmarkScene {};

// Tapped while the vision's own dialogue is read, and tapped again: one way back, in order.
TEST_F(Babyroom02ManagerTest, GoBackWaitsForTheOpenDialogueThenPromisesGoesAndEndsOnce) {
    // The two event groups only count, under the names wall and through, so the test can tell
    // which fired and how often.
    Add(R"([{"name": "Manager", "components": [
        {"type": "SmartUtilities", "dialogue": true, "eventCallBack": true},
        {"type": "Initiator_EventCallBack", "eventCallBacks": [[)" +
        Count("wall") + "], [" + Count("through") + R"(]]},
        {"type": "Babyroom02Manager"}]}])");
    auto* manager = w.world.FindByPath("Scene/Manager")->GetComponent<Babyroom02Manager>();
    Start();
    EXPECT_EQ(game->sceneToOpen, 11);

    w.world.FindByPath("Scene/Manager")->GetComponent<SmartUtilities>()->MasterInitiateDialogue(2);
    manager->GoBack();
    manager->GoBack();
    w.Seconds(1.2f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 2");
    SecondsUntil([&] { return OpenDialogue() != "Dialogue 2"; });
    EXPECT_EQ(OpenDialogue(), "Dialogue 5");
    EXPECT_EQ(tally->Of("wall"), 0);
    SecondsUntil([&] { return !game->dialogueActive; });
    w.Frames(1);
    EXPECT_EQ(tally->Of("wall"), 1);
    EXPECT_NEAR(SecondsUntil([&] { return tally->Of("through") == 1; }), 1.5f, 0.05f);
    EXPECT_NEAR(SecondsUntil([&] { return game->dialogueActive; }), 2.5f, 0.05f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 6");
    EXPECT_FALSE(game->sceneIsChanging);
    SecondsUntil([&] { return !game->dialogueActive; });
    w.Frames(1);
    EXPECT_TRUE(game->sceneIsChanging);
    // Both counts are read again at the end, since a second run started by the repeated GoBack
    // would raise them to 2.
    EXPECT_EQ(tally->Of("wall"), 1);
    EXPECT_EQ(tally->Of("through"), 1);
}

}  // namespace
}  // namespace tw
