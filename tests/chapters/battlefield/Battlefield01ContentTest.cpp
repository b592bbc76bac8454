// The first battlefield as built from its scene file: every animation the chapter's code and the
// scene's own calls drive exists on the figure it drives. The animator passes over an unknown
// parameter or state without a word, so a renamed clip state would leave a soldier standing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chapters/battlefield/TankGroupControl.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneBuilder.h"

namespace tw {
namespace {

constexpr const char* kScene = "scenes/battlefield01.json";

class Battlefield01ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Node doc = world.resources().ReadNode(kScene);
        // The copy outlives the local doc, so the tree that BuildObjects receives here can be
        // walked again later by the test of the scene's own calls.
        scene = std::make_shared<const Node>(*doc.Find("objects"));
        BuildObjects(world, scene, kScene, nullptr);
    }

    // Gives nullptr at whichever step fails first: no object at the path, no Animator on it, or no
    // controller set. ExpectDrives reports all three with the same message. The pointer is
    // borrowed from the animator's asset, so the caller must not keep it beyond the world.
    const AnimatorController* ControllerAt(const std::string& path) {
        GameObject* object = world.FindByPath(path);
        Animator* animator = object != nullptr ? object->GetComponent<Animator>() : nullptr;
        return animator != nullptr && animator->controller() ? &*animator->controller() : nullptr;
    }
    // Only layer 0 is searched, so a state that exists in a later layer alone counts as missing,
    // as does any state of a controller without layers.
    static bool HasState(const AnimatorController& c, const std::string& state) {
        return !c.layers.empty() && c.layers[0].FindState(state) >= 0;
    }
    // Checks that names exist, not that a parameter is a Bool. The ASSERT guards the dereferences
    // below, but it returns from this helper only, so a figure without a controller fails and the
    // calling loop still goes on to the next one. The EXPECTs let one run list all the missing
    // names.
    static void ExpectDrives(const AnimatorController* c, const std::string& who,
                             const std::vector<std::string>& booleans,
                             const std::vector<std::string>& states) {
        ASSERT_NE(c, nullptr) << who << " has no animation controller";
        for (const std::string& b : booleans) {
            EXPECT_GE(c->FindParameter(b), 0) << who << " has no parameter \"" << b << "\"";
        }
        for (const std::string& s : states) {
            EXPECT_TRUE(HasState(*c, s)) << who << " has no state \"" << s << "\"";
        }
    }

    World world{WorldConfig{TW_CONTENT_DIR, 1}};
    std::shared_ptr<const Node> scene;
};

// Beats and soldiers are paired by index. The fixed count of two groups keeps the loop from
// passing because it found nothing to visit.
TEST_F(Battlefield01ContentTest, EverySoldierOfEveryTankGroupHasHisBeat) {
    auto groups = world.FindObjectsOfType<TankGroupControl>(true);
    ASSERT_EQ(groups.size(), 2u);
    for (TankGroupControl* group : groups) {
        // Keeps soldiers[i] in range below. A group may hold more soldiers than beats; the extra
        // ones have no beat and are not checked.
        ASSERT_GE(group->soldiers.size(), group->Beats().size()) << group->gameObject()->Path();
        for (size_t i = 0; i < group->Beats().size(); ++i) {
            const TankGroupControl::SoldierBeat& beat = group->Beats()[i];
            GameObject* soldier = group->soldiers[i];
            ASSERT_NE(soldier, nullptr);
            std::vector<std::string> booleans{"walk", beat.mine};
            // A null mortar means this beat has no second boolean. It must be tested first, since
            // building a std::string from a null pointer is undefined.
            if (beat.mortar != nullptr) {
                booleans.emplace_back(beat.mortar);
            }
            ExpectDrives(ControllerAt(soldier->Path()), soldier->Path(), booleans,
                         {beat.afterMine, beat.afterDestruction});
        }
    }
}

TEST_F(Battlefield01ContentTest, ThePeopleOfTheRescueHaveWhatTheirSceneDrives) {
    struct Row {
        const char* path;
        std::vector<std::string> booleans;
        std::vector<std::string> states;
    };
    // An empty states list means that only the parameters of that figure are checked. For Lex that
    // is walk and walkAfterExplosion, with no state looked up.
    const Row rows[] = {
        {"TheWholeBrigade/Column/Jikyle/Figure", {"walk", "walkCarry"}, {"BFD_Jikyle_GetDown"}},
        {"TheWholeBrigade/Column/Lex", {"walk", "walkAfterExplosion"}, {}},
        {"TheWholeBrigade/Column/Jikyle2",
         {"walkCarry", "carrySoldier", "collapseBack2"},
         {"Soldier_TreatingSoldier"}},
        {"TheWholeBrigade/Column/Lex2", {"walk", "treat", "walkBack", "carryKyle"}, {}},
        {"TheWholeBrigade/Column/MapSoldier", {"walk", "collapseBack"}, {"Soldier_Collapse_Back"}},
        {"EnemySoldier", {"run"}, {}},
    };
    for (const Row& row : rows) {
        ExpectDrives(ControllerAt(row.path), row.path, row.booleans, row.states);
    }
}

// The scene's own calls of Animator operations, wherever they sit in the file (taps, events,
// checkpoint triggers).
TEST_F(Battlefield01ContentTest, EveryAnimatorCallOfTheSceneNamesWhatItsTargetHas) {
    // Counts the matched calls, so that the test fails instead of passing with nothing checked if
    // the scene's call format no longer fits the filter below.
    int calls = 0;
    // The lambda calls itself, so it needs a named std::function to capture by reference.
    std::function<void(const Node&)> visit = [&](const Node& node) {
        if (node.IsObject()) {
            const Node* type = node.Find("type");
            const Node* op = node.Find("op");
            const Node* target = node.Find("target");
            const Node* args = node.Find("args");
            // Only calls whose first argument is a string can name a state or parameter; others
            // are passed over without being counted.
            if (type != nullptr && type->IsString() && type->AsString() == "Animator" && op != nullptr &&
                target != nullptr && args != nullptr && args->Size() > 0 && args->At(0).IsString()) {
                ++calls;
                const std::string name = args->At(0).AsString();
                const std::string& what = op->AsString();
                // Play takes a state, and every other operation is taken to name a parameter. Play
                // with "run" looks for a state called run; any other operation with "run" looks
                // for a parameter.
                if (what == "Play") {
                    ExpectDrives(ControllerAt(target->AsString()), target->AsString(), {}, {name});
                } else {
                    ExpectDrives(ControllerAt(target->AsString()), target->AsString(), {name}, {});
                }
            }
        }
        // Size and At serve objects and arrays alike, so calls nested at any depth are reached,
        // including those inside a node that matched. Plain values end the descent.
        if (node.IsObject() || node.IsArray()) {
            for (size_t i = 0; i < node.Size(); ++i) {
                visit(node.At(i));
            }
        }
    };
    visit(*scene);
    EXPECT_GT(calls, 0);
}

}  // namespace
}  // namespace tw
