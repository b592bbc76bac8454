/*
 * Feeds JSON scene text to a test world and checks what comes out: bound fields, object
 * references, action lists and expanded prefabs or, for bad input, a ContentError whose first
 * problem names the file, object and field. The two components registered at the top are there to
 * be named in that JSON, so their field and operation strings must match it letter for letter.
 * Path and nesting limits are tested on Resources and Node directly. The scene loading test
 * instead loads numbered scenes from the core_test data folder and follows which objects survive
 * the change.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TestWorld.h"

namespace tw {

// SceneNeed cannot work without its `needed` object; SceneProbe's partner may stay empty.
class SceneNeed : public Component {
public:
    GameObject* needed = nullptr;
    std::vector<GameObject*> all;
};

// Required covers a single pointer and the entries of a list alike: the bad scenes below expect
// "is left empty" for a missing `needed` and "holds an empty entry" for a null inside `all`.
TW_REGISTER_COMPONENT(SceneNeed) {
    t.Field("needed", &SceneNeed::needed).Required();
    t.Field("all", &SceneNeed::all).Required();
}

class SceneProbe : public Component {
public:
    int count = 0;
    float speed = 0.0f;
    GameObject* partner = nullptr;
    ActionList onGo;
    // Adds up the arguments instead of counting calls, so a value of 2 shows both that Ping ran
    // and that its argument arrived.
    int pings = 0;
    void Ping(int n) { pings += n; }
    void Go() { onGo.Invoke(); }
};

TW_REGISTER_COMPONENT(SceneProbe) {
    t.Field("count", &SceneProbe::count);
    t.Field("speed", &SceneProbe::speed);
    t.Field("partner", &SceneProbe::partner);
    t.Field("onGo", &SceneProbe::onGo);
    // Ping is the one operation of this type that JSON can name, which is why the bad scene that
    // asks for "Fly" is refused. Go has no entry here and is called from C++.
    t.Op("Ping", &SceneProbe::Ping);
}

namespace {

TEST(SceneFile, FieldsReferencesAndActionLists_AreBound) {
    test::TestWorld tw;
    // A refers to B/C, which stands later in the text, so a reference cannot be resolved while its
    // own object is being read; the target has to exist first.
    tw.Build(R"([
        // comments are allowed
        {"name": "A", "components": [{"type": "SceneProbe", "count": 3, "speed": 1.5, "partner": "@B/C",
            "onGo": [{"target": "@B/C", "type": "SceneProbe", "op": "Ping", "args": [2]},
                     {"target": "@A", "type": "GameObject", "op": "SetActive", "args": [false]}]}]},
        {"name": "B", "children": [{"name": "C", "components": [{"type": "SceneProbe"}]}]}
    ])");
    auto* a = tw.world.FindByPath("A")->GetComponent<SceneProbe>();
    GameObject* c = tw.world.FindByPath("B/C");
    EXPECT_EQ(a->count, 3);
    EXPECT_FLOAT_EQ(a->speed, 1.5f);
    EXPECT_EQ(a->partner, c);
    // Runs both entries: Ping(2) takes C's pings from 0 to 2, and SetActive(false) switches off A,
    // the very object whose component is going through the list.
    a->Go();
    EXPECT_EQ(c->GetComponent<SceneProbe>()->pings, 2);
    EXPECT_FALSE(tw.world.FindByPath("A")->activeSelf());
}

TEST(SceneFile, Prefab_IsExpandedWithOverrides) {
    test::TestWorld tw;
    // Overrides are keyed by object name inside the prefab, then by component type, then by field,
    // so "Right" still applies though the instance itself is renamed to "Copy".
    tw.Build(R"([{"prefab": "core_test/Pair", "name": "Copy", "overrides": {
        "Right": {"active": false, "components": {"SceneProbe": {"count": 9}}}}}])");
    GameObject* right = tw.world.FindByPath("Copy/Right");
    ASSERT_NE(right, nullptr);
    EXPECT_FALSE(right->activeSelf());
    EXPECT_EQ(right->GetComponent<SceneProbe>()->count, 9);
    // Left has no override, so its 1 comes from the prefab and shows that the 9 reached only
    // Right.
    EXPECT_EQ(tw.world.FindByPath("Copy/Left")->GetComponent<SceneProbe>()->count, 1);
}

TEST(SceneFile, ReferencesInsideAPrefab_FollowTheInstance_RenamedAndNested) {
    test::TestWorld tw;
    // Two copies of one prefab live side by side, one of them nested and both renamed. Each Left
    // must point to the Right of its own copy; a lookup by the prefab's own name or from the root
    // would miss it or land in the other copy.
    tw.Build(R"([{"name": "Holder", "children": [{"prefab": "core_test/Pair", "name": "One"}]},
                 {"prefab": "core_test/Pair", "name": "Two"}])");
    EXPECT_EQ(tw.world.FindByPath("Holder/One/Left")->GetComponent<SceneProbe>()->partner,
              tw.world.FindByPath("Holder/One/Right"));
    EXPECT_EQ(tw.world.FindByPath("Two/Left")->GetComponent<SceneProbe>()->partner,
              tw.world.FindByPath("Two/Right"));
}

// One refused scene and where the error must point. objectPath and field are compared in full,
// while message only has to occur somewhere in the reported text, so wording around it may change.
struct BadScene {
    const char* json;
    const char* objectPath;
    const char* field;
    const char* message;
};

class SceneFileErrors : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneFileErrors, AreRefusedWithFileObjectAndField_AndNothingIsLeftBehind) {
    const BadScene c = GetParam();
    test::TestWorld tw;
    try {
        tw.Build(c.json);
        // FAIL returns from the test at once, so the check for leftover roots after the catch
        // block runs only when the scene was refused.
        FAIL() << "the scene was accepted";
    } catch (const ContentError& e) {
        // Has to stop the test when the list is empty, because calling front() on an empty list is
        // undefined.
        ASSERT_FALSE(e.problems().empty());
        const ContentProblem& p = e.problems().front();
        EXPECT_EQ(p.file, "snippet.json");
        EXPECT_EQ(p.objectPath, c.objectPath);
        EXPECT_EQ(p.field, c.field);
        EXPECT_NE(p.message.find(c.message), std::string::npos) << p.message;
    }
    // Building is all or nothing: even where A itself is well formed and only its child or a
    // reference is bad, no root may remain in the world.
    EXPECT_TRUE(tw.world.roots().empty());
}

// The expected field shows how a place is written. An unknown type can only be given by position,
// components[0].type; a known one by its name, SceneProbe.count; and an action entry adds its
// index, onGo[0]. The prefab case has no named object, so its path is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrors,
    ::testing::Values(
        BadScene{R"([{"name": "A", "components": [{"type": "NoSuchType"}]}])", "A", "components[0].type",
                 "unknown component type"},
        BadScene{R"([{"name": "A", "components": [{"type": "SceneProbe", "colour": 1}]}])", "A",
                 "SceneProbe.colour", "unknown field"},
        BadScene{R"([{"name": "A", "components": [{"type": "SceneProbe", "count": "three"}]}])", "A",
                 "SceneProbe.count", "expected an integer"},
        BadScene{R"([{"name": "A", "components": [{"type": "SceneProbe", "partner": "@Nowhere"}]}])", "A",
                 "SceneProbe.partner", "does not resolve"},
        BadScene{
            R"([{"name": "A", "components": [{"type": "SceneProbe", "onGo": [{"target": "@A", "op": "Ping", "args": ["x"]}]}]}])",
            "A", "SceneProbe.onGo[0]", "must be an integer"},
        BadScene{
            R"([{"name": "A", "components": [{"type": "SceneProbe", "onGo": [{"target": "@A", "op": "Fly"}]}]}])",
            "A", "SceneProbe.onGo[0]", "no operation \"Fly\""},
        BadScene{R"([{"name": "A", "children": [{"name": "B", "components": [{"type": "SceneNeed"}]}]}])",
                 "A/B", "SceneNeed.needed", "is left empty"},
        BadScene{
            R"([{"name": "A", "components": [{"type": "SceneNeed", "needed": "@A", "all": ["@A", null]}]}])",
            "A", "SceneNeed.all", "holds an empty entry"},
        BadScene{R"([{"prefab": "../../outside"}])", "", "prefab", "leaves the content folder"}));

// Content names files inside its own folder only: no way out with "..", no absolute path.
TEST(SceneFile, ContentPaths_StayInsideTheContentFolder) {
    // What counts is where the path ends up, not whether it holds "..": scenes/../../secret.txt
    // goes down one level and up two, which ends above the folder. The empty path is refused as
    // well.
    for (const char* path : {"../secret.txt", "scenes/../../secret.txt", "/etc/passwd", "", "a/../../b"}) {
        EXPECT_FALSE(Resources::IsInside(path)) << path;
    }
    // Here a/../b.json only undoes its own step down and stays inside, so a plain search for ".."
    // would refuse too much.
    for (const char* path : {"scenes/boot.json", "a/../b.json", "./text/en.txt"}) {
        EXPECT_TRUE(Resources::IsInside(path)) << path;
    }
    test::TestWorld tw;
    // The same rule shows in two ways: Exists quietly answers false for a path that leads out,
    // while ReadText throws.
    EXPECT_FALSE(tw.world.resources().Exists("../core_test/scenes/index.json"));
    try {
        tw.world.resources().ReadText("../data/core_test/scenes/index.json");
        FAIL() << "a file outside the content folder was read";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("leaves the content folder"), std::string::npos) << e.what();
    }
}

TEST(SceneFile, NestingAMillionDeep_IsRefusedWhileReading) {
    // The brackets are balanced, so depth is the only reason to refuse this text. A reader that
    // called itself for each level with no limit could run out of stack here.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    try {
        Node::Parse(deep, "deep.json");
        FAIL() << "the nesting was accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.problems().front().file, "deep.json");
        EXPECT_NE(std::string(e.what()).find("more than 200 levels"), std::string::npos) << e.what();
    }
    // Exactly kMaxDepth levels must still be accepted; this pins the limit so that it cannot slip
    // by one.
    std::string shallow = std::string(Node::kMaxDepth, '[') + std::string(Node::kMaxDepth, ']');
    EXPECT_NO_THROW(Node::Parse(shallow, "shallow.json"));
}

TEST(SceneFile, SyntaxError_NamesTheFileAndPlace) {
    try {
        Node::Parse("[{\"name\": }]", "broken.json");
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_EQ(e.problems().front().file, "broken.json");
        EXPECT_NE(std::string(e.what()).find("line 1"), std::string::npos) << e.what();
    }
}

TEST(SceneLoading, AtEndOfFrame_KeepsPersistentObjects_DropsTheRest) {
    test::TestWorld tw(TW_TEST_DATA_DIR "/core_test");
    tw.world.LoadSceneNow(0);
    GameObject* keeper = tw.world.FindByPath("Keeper");
    ASSERT_NE(keeper, nullptr);
    GameObject* carried = tw.world.FindByPath("Scenery/Carried");
    // Carried is a child of Scenery, which goes away with the old scene, so it has to leave its
    // parent to survive. From then on its path is "Carried", not "Scenery/Carried".
    carried->DontDestroyOnLoad();
    EXPECT_EQ(carried->parent(), nullptr) << "a surviving object is moved to the root";
    keeper->DontDestroyOnLoad();
    // A handle can be tested after its object is gone, when it turns false; a raw pointer would
    // dangle after the load.
    ObjectHandle scenery(tw.world.FindByPath("Scenery"));
    tw.world.LoadScene(1);
    EXPECT_TRUE(scenery) << "the load waits for the end of the frame";
    tw.Frames(1);
    EXPECT_EQ(tw.world.activeSceneIndex(), 1);
    EXPECT_FALSE(scenery);
    // Comparing pointers shows that the same object was kept, not that a new one with the same
    // name was made.
    EXPECT_EQ(tw.world.FindByPath("Keeper"), keeper);
    EXPECT_EQ(tw.world.FindByPath("Carried"), carried);
    EXPECT_NE(tw.world.FindByPath("Second"), nullptr);
    // An unknown scene does not throw. The failure is recorded during the call itself, with no
    // frame stepped, and requestedScene still tells which number was asked for.
    tw.world.LoadScene(7);
    ASSERT_TRUE(tw.world.failure().has_value());
    EXPECT_NE(tw.world.failure()->find("scene 7"), std::string::npos);
    EXPECT_EQ(tw.world.requestedScene(), 7);
}

}  // namespace
}  // namespace tw
