#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dialogue/DialogueManager_Base.h"
#include "dialogue/DialogueScript.h"
#include "dialogue/SpeakerList.h"
#include "engine/core/Node.h"

namespace tw {
namespace {

std::string ReadContent(const std::string& path) {
    std::ifstream in(std::string(TW_CONTENT_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const Node* FindDialogueList(const Node& objects) {
    for (size_t i = 0; i < objects.Size(); ++i) {
        const Node& object = objects.At(i);
        if (const Node* components = object.Find("components")) {
            for (size_t c = 0; c < components->Size(); ++c) {
                const Node* type = components->At(c).Find("type");
                if (type != nullptr && type->AsString() == "DialogueList") {
                    return components->At(c).Find("dialogueUnits");
                }
            }
        }
        if (const Node* children = object.Find("children")) {
            if (const Node* found = FindDialogueList(*children)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Shot 2 fades 7 s after its dialogue starts without waiting for it, and shot 3 opens its own
// dialogue 2.5 s later: the park dialogue must close by itself before then, which only a
// single-line dialogue does (its last line is on screen from the start).
TEST(OpeningSceneContent, ParkDialogue_ClosesBeforeTheFrontDoorDialogueStarts) {
    Node scene = Node::Parse(ReadContent("scenes/opening.json"), "opening.json");
    const Node* units = FindDialogueList(*scene.Find("objects"));
    ASSERT_NE(units, nullptr);
    ASSERT_GT(units->Size(), 2u);
    for (const char* language : {"textAssetENG", "textAssetJPN"}) {
        const std::string path = units->At(2).Find(language)->AsString();
        auto lines = ParseDialogueScript(ReadContent(path), kSpeakerTags);
        EXPECT_EQ(lines.size(), 1u) << path;
    }
    constexpr float kSecondsUntilNextDialogue = 7.0f + 2.0f + 0.5f;
    EXPECT_LT(DialogueManager_Base::kCloseDelaySeconds + DialogueManager_Base::kPanelFadeSeconds,
              kSecondsUntilNextDialogue);
}

}  // namespace
}  // namespace tw
