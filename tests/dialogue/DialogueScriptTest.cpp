/*
 * Checks how a dialogue script is split into lines with a speaker, and how problems in it are
 * reported by file and line. The same parser and checker then run over the content files, where
 * scripts are checked in both languages and Kyle's lines are compared with the figure his scene
 * shows. A speaker is a position in kSpeakerTags, and the speaker table has to follow the same
 * order, which the last tests check by loading it.
 */
#include "dialogue/DialogueScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "dialogue/SpeakerList.h"
#include "engine/Engine.h"
#include "engine/core/Node.h"

namespace tw {
namespace {

// The later speaker is the one further down kSpeakerTags, not the one further along the line: in
// "[SpeakerKyle_Uniform]Me.[SpeakerKyle]" the tag of speaker 17 comes first and still beats
// speaker 0.
TEST(DialogueScript, TagsAreRemovedAndTheLaterSpeakerWins) {
    struct Case {
        const char* line;
        const char* text;
        int speaker;
    };
    // Tags are cut out wherever they stand. Text that matches no known tag, such as "[Speaker]",
    // stays in the line and leaves the speaker at -1, and a carriage return is kept as text.
    for (const Case& c :
         {Case{"[SpeakerKyle]Hello.", "Hello.", 0}, Case{"Hello.[SpeakerKyle]", "Hello.", 0},
          Case{"[SpeakerDoc]Hi [SpeakerKyle]there[SpeakerDoc]", "Hi there", 4},
          Case{"[SpeakerAna_Blue]Shh.", "Shh.", 3},
          Case{"No tag [Speaker] here.", "No tag [Speaker] here.", -1}, Case{"[SpeakerAircraft]\r", "\r", 16},
          Case{"[SpeakerKyle_Uniform]Cold.", "Cold.", 17},
          Case{"[SpeakerKyle_Uniform]Me.[SpeakerKyle]", "Me.", 17}}) {
        auto lines = ParseDialogueScript(c.line, kSpeakerTags);
        // Stops the test here on a wrong count, since lines[0] is read next.
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0].text, c.text);
        EXPECT_EQ(lines[0].speaker, c.speaker) << c.line;
    }
}

// The number of lines is the number of line feeds plus one: "one\ntwo\n" has two feeds and gives
// three lines, the last one empty. An empty script therefore still gives one line.
TEST(DialogueScript, EveryLineFeedStartsALineIncludingTheLast) {
    struct Case {
        const char* script;
        size_t lines;
    };
    for (const Case& c :
         {Case{"one", 1}, Case{"one\ntwo", 2}, Case{"one\ntwo\n", 3}, Case{"one\n\nthree", 3}, Case{"", 1}}) {
        EXPECT_EQ(ParseDialogueScript(c.script, kSpeakerTags).size(), c.lines) << c.script;
    }
}

TEST(DialogueScript, CheckNamesFileAndLineOfAnUnknownTagOrBrokenText) {
    auto problems =
        CheckDialogueScript("[SpeakerKyle]Fine.\n[SpeakerKyel]Typo.\nBad \xC3(", kSpeakerTags, "d/00.en.txt");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].file, "d/00.en.txt");
    EXPECT_EQ(problems[0].field, "line 2");
    EXPECT_NE(problems[0].message.find("[SpeakerKyel]"), std::string::npos);
    EXPECT_EQ(problems[1].field, "line 3");

    // A reply ending in a line feed ends on an empty panel and no longer closes by itself.
    for (const char* script : {"[SpeakerKyle]Hold on!\n", "One.\n[SpeakerDoc] \nThree."}) {
        problems = CheckDialogueScript(script, kSpeakerTags, "d/05.en.txt");
        ASSERT_EQ(problems.size(), 1u) << script;
        EXPECT_EQ(problems[0].field, "line 2");
        EXPECT_NE(problems[0].message.find("empty"), std::string::npos);
    }
}

TEST(DialogueScript, EveryShippedScriptIsCleanAndHasBothLanguages) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(TW_CONTENT_DIR) / "dialogues";
    int scripts = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        // The suffix is 7 characters long. The size test comes first because size() is unsigned,
        // and subtracting 7 from a shorter name would wrap round.
        if (!entry.is_regular_file() || name.size() < 7 || name.compare(name.size() - 7, 7, ".en.txt") != 0) {
            continue;
        }
        // The partner lies in the same folder: 00.en.txt is paired with 00.ja.txt.
        const fs::path japanese = entry.path().parent_path() / (name.substr(0, name.size() - 7) + ".ja.txt");
        EXPECT_TRUE(fs::exists(japanese)) << japanese;
        for (const fs::path& file : {entry.path(), japanese}) {
            std::ifstream in(file, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (const ContentProblem& p : CheckDialogueScript(text, kSpeakerTags, file.string())) {
                ADD_FAILURE() << p.Describe();
            }
        }
        ++scripts;
    }
    // Without this, a folder with no English scripts would pass with nothing checked.
    EXPECT_GT(scripts, 0);
}

// A file that cannot be opened gives an empty string and no error. Binary mode keeps line endings
// as they are stored.
std::string ReadContentFile(const std::string& path) {
    std::ifstream in(std::string(TW_CONTENT_DIR) + "/" + path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The looks of Kyle's figures in a scene, and every dialogue script the scene names.
void CollectKyleAndScripts(const Node& node, std::set<std::string>& kyles,
                           std::vector<std::string>& scripts) {
    if (node.IsObject()) {
        if (const Node* prefab = node.Find("prefab");
            prefab != nullptr && prefab->IsString() &&
            (prefab->AsString() == "characters/Kyle" || prefab->AsString() == "characters/KyleUniform")) {
            kyles.insert(prefab->AsString());
        }
        for (const char* key : {"textAssetENG", "textAssetJPN"}) {
            if (const Node* script = node.Find(key); script != nullptr && script->IsString()) {
                scripts.push_back(script->AsString());
            }
        }
    }
    // Descends into the values of objects and the elements of arrays, so nested children are
    // reached at any depth. The set keeps each look once, while a script named twice is listed
    // twice.
    if (node.IsObject() || node.IsArray()) {
        for (size_t i = 0; i < node.Size(); ++i) {
            CollectKyleAndScripts(node.At(i), kyles, scripts);
        }
    }
}

// Kyle's portrait shows the clothes his figure wears in the scene: the uniform from the forest to
// the reconciliation (and home at night in between), his own clothes before and after.
TEST(SpeakerList, KyleSpeaksInTheClothesHisFigureWearsInTheScene) {
    constexpr int kKyle = 0;
    constexpr int kKyleUniform = 17;
    // Ties the number 17 to its tag, so a reordered tag list stops the test here instead of
    // comparing the wrong speakers.
    ASSERT_STREQ(kSpeakerTags[kKyleUniform], "[SpeakerKyle_Uniform]");
    const Node index = Node::Parse(ReadContentFile("scenes/index.json"), "scenes/index.json");
    std::set<std::string> looksSeen;
    for (size_t i = 0; i < index.Find("scenes")->Size(); ++i) {
        const std::string file = "scenes/" + index.Find("scenes")->At(i).Find("file")->AsString();
        std::set<std::string> kyles;
        std::vector<std::string> scripts;
        CollectKyleAndScripts(Node::Parse(ReadContentFile(file), file), kyles, scripts);
        // With no Kyle figure in the scene there are no clothes to compare his lines with.
        if (kyles.empty()) {
            continue;
        }
        ASSERT_EQ(kyles.size(), 1u) << file << " shows Kyle in both looks; its lines need choosing by hand";
        const int wanted = *kyles.begin() == "characters/KyleUniform" ? kKyleUniform : kKyle;
        looksSeen.insert(*kyles.begin());
        for (const std::string& script : scripts) {
            // A script used by several scenes is checked against the figure of each. Only lines
            // spoken by one of the two Kyles are compared.
            for (const ScriptLine& line : ParseDialogueScript(ReadContentFile(script), kSpeakerTags)) {
                if (line.speaker == kKyle || line.speaker == kKyleUniform) {
                    EXPECT_EQ(line.speaker, wanted) << file << ": " << script << ": " << line.text;
                }
            }
        }
    }
    // Both looks must have turned up in some scene, or half of the rule would have gone untested.
    EXPECT_EQ(looksSeen.size(), 2u);
}

TEST(SpeakerList, TableFollowsTheTagOrder) {
    Resources resources(TW_CONTENT_DIR);
    Asset<SpeakerList> list = resources.Load<SpeakerList>(kSpeakerListPath);
    // The sizes must match before entries are read by index. Entry 4 is then the speaker that
    // "[SpeakerDoc]" gives in the parser test above.
    ASSERT_EQ(list->speakers.size(), kSpeakerTags.size());
    EXPECT_EQ(list->speakers[4].speakerName_ENG, "Doctor");
    EXPECT_NE(list->speakers[0].speakerFace, nullptr);
}

TEST(SpeakerList, EntryOutOfOrderIsRefusedNamingIt) {
    Resources resources(TW_TEST_DATA_DIR);
    try {
        // Loading has to throw; if it returns, the next line fails the test.
        resources.Load<SpeakerList>("dialogue/speakers_swapped.json");
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("speakers_swapped.json"), std::string::npos) << what;
        EXPECT_NE(what.find("speakers[0]"), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace tw
