/*
 * Plays the reconcile chapter in small test scenes: the sergeant's pacing, his conversations and
 * restores, and the time warp with its spinning clock hands. SergeantJson describes his scene, and
 * the ReconcileActorsTest fixture adds it with physics, since his walk and his turns at the
 * boundaries depend on it. Tests record checkpoints, call Start, tap him through GiveCigar and
 * step time, then compare position, facing, alphas, effects and counted action lists. Timed events
 * are mostly bracketed by one check just before and one just after they are due. The time warp
 * tests share the landmark scene but build their own objects.
 */
#include <gtest/gtest.h>

#include "actions/Initiator_MoveRigidbody.h"
#include "actions/SmartUtilities.h"
#include "chapters/landmark/LandmarkScene.h"
#include "chapters/reconcile/GournaomiControl.h"
#include "chapters/reconcile/TimeWarpControl.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace tw {
namespace {

// The sergeant wired as the chapter's scene wires him, pacing between boundaries at x = -boundary
// and boundary, with his restores on his own SmartSave. His front view and the cigar start shown:
// the restores must hide what their stage does not show. His three action lists are counted as "over", "hide"
// and "show".
std::string SergeantJson(const std::string& over, const std::string& hide, const std::string& show,
                         int boundary) {
    std::string effects;
    std::string effectObjects;
    // Builds the references and the ten effect objects together. Effects 0 and 1 start inactive,
    // so the conversations have to switch them on; 2 to 9 start active, so the last part has to
    // stop them.
    for (int i = 0; i < 10; ++i) {
        effects += std::string(i ? ", " : "") + "\"@Scene/Effect" + std::to_string(i) + "\"";
        effectObjects += R"({"name": "Effect)" + std::to_string(i) + R"(", "active": )" +
                         (i < 2 ? "false" : "true") +
                         R"(, "components": [{"type": "ParticleSystem", "playOnAwake": true}]},)";
    }
    // One SmartSave trigger that calls a single operation on the sergeant. It ends in a comma so
    // that triggers can simply be joined.
    auto restore = [](const char* checkpoint, const char* op) {
        return std::string(R"({"triggerCheckpoint": ")") + checkpoint +
               R"(", "EventToTrigger": [{"target": "@Scene/Sergeant", "type": "GournaomiControl", "op": ")" +
               op + R"("}]},)";
    };
    // Ordered from the latest stage back to SceneStarted. A saved game holds all the checkpoints
    // before its stage as well, and the restore tests expect the latest stage to decide.
    std::string restores =
        restore("RCNMemoryPickedup", "MemoryPickedupPart") + restore("RCNMemoryAppear", "MemoryAppearPart") +
        restore("RCNLastPartStarted2", "LastSegment2") + restore("RCNLastPartStarted", "LastSegment") +
        restore("RCNCigarComplete", "CigarIsCompleteSegment") +
        restore("RCNCigarGiven", "CigarIsGivenSegment") + restore("SceneStarted", "StartSegment");
    // Drops the comma left after the last trigger, which JSON doesn't allow before the closing
    // bracket.
    restores.pop_back();
    // The minus sign of the left boundary is written in front of the number, so boundary must be
    // positive: 3 gives -3, but -3 would give an unreadable "--3". The sergeant starts at x = 0
    // with a scale of -1, which faces him left. The sprite and action lists are plain arrays, so
    // their order has to fit the positions by which the sergeant's code picks entries.
    return "[" + effectObjects + R"(
      {"name": "Left", "tag": "LeftBoundary", "position": [-)" +
           std::to_string(boundary) + R"(, 0, 0],
       "components": [{"type": "BoxCollider2D", "size": [0.4, 12], "isTrigger": true}]},
      {"name": "Right", "tag": "RightBoundary", "position": [)" +
           std::to_string(boundary) + R"(, 0, 0],
       "components": [{"type": "BoxCollider2D", "size": [0.4, 12], "isTrigger": true}]},
      {"name": "Mist", "components": [{"type": "SpriteRenderer"}]},
      {"name": "Marks", "components": [{"type": "SpriteRenderer"}]},
      {"name": "Flowers", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0]}]},
      {"name": "Crows"},
      {"name": "PeaceLife", "active": false},
      {"name": "Sergeant", "position": [0, -2.6, 0], "scale": [-1, 1], "components": [
        {"type": "Animator", "controller": "animations/characters/naolami_side.controller.json"},
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "freezeRotation": true},
        {"type": "BoxCollider2D", "size": [1.6, 4.2], "offset": [0, 2.1], "isTrigger": true, "tapArea": true},
        {"type": "SmartUtilities", "dialogue": true, "itemUse": true, "particle": true, "objectDeactivation": true,
         "spriteLerp": true, "moveRigidBody": true, "eventCallBack": true},
        {"type": "Initiator_ItemUse", "itemUseParticles": "@Scene/Burst", "itemsToBeUsed": [
          {"itemToBeUsed": "Sgt's cigar", "checkpointToSave": "RCNCigarGiven"},
          {"itemToBeUsed": "Dried Matches", "checkpointToSave": "RCNCigarComplete"}]},
        {"type": "Initiator_SpriteLerp", "objectsToLerp": [{"obj": "@Scene/Sergeant/Side"},
          {"obj": "@Scene/Sergeant/Front"}, {"obj": "@Scene/Sergeant/Side/Cigar"}, {"obj": "@Scene/Mist"},
          {"obj": "@Scene/Marks"}, {"obj": "@Scene/Flowers"}]},
        {"type": "Initiator_Particles", "particle": [)" +
           effects + R"(]},
        {"type": "Initiator_ObjectDeactivation", "go": ["@Scene/Crows", "@Scene/PeaceLife"]},
        {"type": "Initiator_MoveRigidbody"},
        {"type": "Initiator_EventCallBack", "eventCallBacks": [[)" +
           over + "], [" + hide + "], [" + show + R"(]]},
        {"type": "GournaomiControl", "gournamiFront": "@Scene/Sergeant/Front", "naolamiSoul": "@Scene/Sergeant/Soul",
         "memory": "@Scene/Sergeant/Memory"},
        {"type": "SmartSave", "triggerEvents": [)" +
           restores + R"(]}],
       "children": [
        {"name": "Side", "components": [{"type": "SpriteRenderer"}],
         "children": [{"name": "Cigar", "components": [{"type": "SpriteRenderer"}]}]},
        {"name": "Front", "components": [{"type": "SpriteRenderer"}]},
        {"name": "Soul", "components": [
          {"type": "Animator", "controller": "animations/chapters/reconcile/soul.controller.json"}]},
        {"name": "Memory", "active": false}]}])";
}

class ReconcileActorsTest : public test::LandmarkScene {
protected:
    // Numbers of the two items in the item list, as Item and Hold take them.
    static constexpr int kCigar = 3;
    static constexpr int kMatches = 12;

    // He walks on his rigid body and turns on touching the boundaries.
    void SetUp() override {
        LandmarkScene::SetUp();
        w.world.AddSystem<PhysicsSystem>(w.world);
        // Makes the opening restore available to all tests built on this fixture; later
        // checkpoints are added on top.
        game->RecordCheckPoint(CheckPoints::SceneStarted);
    }

    // The default boundary keeps the pacing short enough to see a turn within seconds. Tests that
    // need him to walk one way undisturbed pass 8.
    GournaomiControl* Build(int boundary = 3) {
        Add(SergeantJson(Count("over"), Count("hide"), Count("show"), boundary));
        return Sergeant()->GetComponent<GournaomiControl>();
    }
    GameObject* Sergeant() const { return w.world.FindByPath("Scene/Sergeant"); }
    float X() const { return Sergeant()->position().x; }
    // The sign is what counts: negative faces left, positive faces right.
    float Facing() const { return Sergeant()->transform().localScale.x; }
    bool Walking() const { return Sergeant()->GetComponent<Animator>()->GetBool("walk"); }
    // The speed he is driven at.
    float Speed() const { return Sergeant()->GetComponent<Initiator_MoveRigidbody>()->moveSpeedH; }
    // Tells whether the player could tap him. Tests call GiveCigar directly, which doesn't go
    // through this flag, so it has to be checked separately.
    bool Tappable() const { return Sergeant()->GetComponent<Collider2D>()->tapArea(); }
    // The sprite's own alpha: a parent's fade is not included, so Side and Side/Cigar are read one
    // by one.
    float Alpha(const std::string& path) const {
        return w.world.FindByPath("Scene/" + path)->GetComponent<SpriteRenderer>()->color().a;
    }
    bool On(const std::string& path) const { return w.world.FindByPath("Scene/" + path)->activeSelf(); }
    bool Emitting(int effect) const {
        GameObject* o = w.world.FindByPath("Scene/Effect" + std::to_string(effect));
        return o->activeSelf() && o->GetComponent<ParticleSystem>()->isEmitting();
    }
    bool SoulAppears() const {
        return w.world.FindByPath("Scene/Sergeant/Soul")->GetComponent<Animator>()->GetBool("appear");
    }
    // Opens a one-line dialogue with the tap, then lets it close.
    void Read(GournaomiControl* sergeant) {
        // Suits the answer to a wrong item, which opens at once. The real conversations open about
        // a second after the tap, so tests step time before closing those.
        sergeant->GiveCigar();
        CloseDialogue();
    }
};

TEST_F(ReconcileActorsTest, PacesBetweenTheBoundariesFacingTheWayHeWalks) {
    Build();
    Start();
    EXPECT_TRUE(Walking());
    EXPECT_FLOAT_EQ(Speed(), -GournaomiControl::kWalkSpeed);
    EXPECT_LT(Facing(), 0.0f);
    // 3 units to the left boundary, less half its width and half his body.
    SecondsUntil([&] { return Speed() > 0.0f; }, 8.0f);
    EXPECT_NEAR(X(), -3.0f + 0.2f + 0.8f, 0.05f);
    EXPECT_GT(Facing(), 0.0f);
    w.Seconds(1.0f);
    // He turned with his centre at -3 + 0.2 + 0.8 = -2, so one second later he is one second's
    // walk to the right of that.
    EXPECT_NEAR(X(), -2.0f + GournaomiControl::kWalkSpeed, 0.05f);
    SecondsUntil([&] { return Speed() < 0.0f; }, 12.0f);
    // The mirror of the left turn: 3 - 0.2 - 0.8 = 2.
    EXPECT_NEAR(X(), 3.0f - 0.2f - 0.8f, 0.05f);
    EXPECT_LT(Facing(), 0.0f);
    EXPECT_TRUE(Walking());
}

TEST_F(ReconcileActorsTest, StoppedAtABoundaryHeWalksOnTheWayHeHadTurned) {
    GournaomiControl* sergeant = Build();
    Start();
    // The cigar has to be accepted first, otherwise the matches would get the wrong-item answer
    // and he wouldn't stop.
    Hold(kCigar);
    sergeant->GiveCigar();
    SecondsUntil([&] { return Speed() > 0.0f; }, 8.0f);
    Hold(kMatches);
    sergeant->GiveCigar();  // tapped inside the boundary, just after he turned
    EXPECT_FLOAT_EQ(Speed(), 0.0f);
    w.Seconds(1.1f);
    CloseDialogue();
    EXPECT_TRUE(Tappable());
    // He still touches the left boundary when he sets off again. That contact must not count as a
    // new touch, or he would turn back and walk out through it.
    EXPECT_GT(Speed(), 0.0f);
    EXPECT_GT(Facing(), 0.0f);
    const float x = X();
    w.Seconds(1.0f);
    EXPECT_NEAR(X(), x + GournaomiControl::kWalkSpeed, 0.05f);
}

TEST_F(ReconcileActorsTest, WrongItemsAnswerAndConsumeNothingThenCigarAndMatchesInThatOrder) {
    GournaomiControl* sergeant = Build();
    Start();
    // The matches before the cigar, then nothing selected: the same answer, nothing used.
    for (bool withMatches : {true, false}) {
        if (withMatches) {
            Hold(kMatches);
        } else {
            game->selectedItemName.clear();
        }
        sergeant->GiveCigar();
        EXPECT_EQ(OpenDialogue(), "Dialogue 0");
        EXPECT_TRUE(inventory->Holds(Item(kMatches)));
        EXPECT_FALSE(sergeant->cigarIsGiven);
        EXPECT_TRUE(Walking());
        CloseDialogue();
    }
    Hold(kCigar);
    sergeant->GiveCigar();
    EXPECT_FALSE(inventory->Holds(Item(kCigar)));
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::RCNCigarGiven));
    EXPECT_TRUE(sergeant->cigarIsGiven);
    // The cigar is taken without a word and without stopping him. It just fades in at his side,
    // fully visible by 0.7 s.
    EXPECT_EQ(OpenDialogue(), "");
    EXPECT_TRUE(Walking());
    w.Seconds(0.7f);
    EXPECT_FLOAT_EQ(Alpha("Sergeant/Side/Cigar"), 1.0f);

    // With the cigar, anything but the matches is still the wrong thing.
    Hold(kCigar);
    Read(sergeant);
    EXPECT_FALSE(sergeant->matchIsGiven);
    Hold(kMatches);
    sergeant->GiveCigar();
    EXPECT_FALSE(inventory->Holds(Item(kMatches)));
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::RCNCigarComplete));
    EXPECT_TRUE(sergeant->matchIsGiven);
    // The matches begin the first real conversation: he stops, can't be tapped and effect 0
    // starts, all before any time is stepped.
    EXPECT_FLOAT_EQ(Speed(), 0.0f);
    EXPECT_FALSE(Tappable());
    EXPECT_TRUE(Emitting(0));
    // One "hide" in total, so neither the wrong answers nor the cigar ran that list.
    EXPECT_EQ(tally->Of("hide"), 1);
    w.Seconds(0.9f);
    // The dialogue opens between 0.9 and 1.1 s after the tap. Closing it lets him walk, makes him
    // tappable and runs "show".
    EXPECT_EQ(OpenDialogue(), "");
    w.Seconds(0.2f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 1");
    CloseDialogue();
    EXPECT_TRUE(Tappable());
    EXPECT_TRUE(Walking());
    EXPECT_EQ(tally->Of("show"), 1);
}

// As a conversation begins, Kyle, where the tap left him, turns to the sergeant (standing at 0), who
// turns to him; where they stood on or beside each other Kyle first steps back, on the side his
// walking limits leave room on.
struct TalkCase {
    // Also the suffix of the test's name.
    const char* name;
    // Where Kyle stands when the sergeant, at x = 0, is tapped.
    float kyleX;
    // Written into maxPos; the left limit is -8 in all cases.
    float limit;   // Kyle's right walking limit
    float placeX;  // where he talks from
};

class ReconcileTalkTest : public ReconcileActorsTest, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(ReconcileTalkTest, KyleStepsBackToTalkAndTheyFaceEachOther) {
    const TalkCase& c = GetParam();
    Add(R"([{"name": "Kyle", "tag": "Player", "position": [)" + std::to_string(c.kyleX) + R"(, -2.6, 0],
             "components": [
               {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "freezeRotation": true},
               {"type": "PlayerControl", "pPortals": [], "playerClamp": true, "minPos": [-8, 0],
                "maxPos": [)" +
        std::to_string(c.limit) + R"(, 0]}]}])");
    // Wide boundaries, so that neither of them touches one during the talk.
    GournaomiControl* sergeant = Build(8);
    Record({CheckPoints::RCNCigarGiven});
    // Set by hand before Start along with its checkpoint, so the matches are the right item at the
    // first tap.
    sergeant->cigarIsGiven = true;
    Start();
    Hold(kMatches);
    sergeant->GiveCigar();
    // Waits for the dialogue instead of a fixed time, since Kyle may have to walk to his place
    // first.
    SecondsUntil([&] { return !OpenDialogue().empty(); }, 3.0f);
    const GameObject* kyle = w.world.FindByPath("Scene/Kyle");
    EXPECT_NEAR(kyle->position().x, c.placeX, 0.15f);
    // A positive scale faces right, so Kyle on the left (negative x) must have one, and on the
    // right must not. The sergeant's check is the exact opposite.
    EXPECT_EQ(kyle->transform().localScale.x > 0.0f, c.placeX < 0.0f) << "Kyle faces him";
    EXPECT_EQ(Facing() > 0.0f, c.placeX > 0.0f) << "he faces Kyle";
    // Only Kyle makes room; the sergeant stays where he was tapped.
    EXPECT_NEAR(X(), 0.0f, 0.01f);
    CloseDialogue();
    EXPECT_TRUE(Walking());
    // He may have been turned round to face Kyle, so his walking direction has to follow that
    // turn, or he would walk backwards.
    EXPECT_EQ(Facing() > 0.0f, Speed() > 0.0f) << "he walks on the way he faces";
}

// From 0.5 Kyle steps out to the talking distance on the right. With his limit at 1.5 there is no
// room for that, so he goes to the left side instead. At 5 he is far enough away and stays.
INSTANTIATE_TEST_SUITE_P(
    Places, ReconcileTalkTest,
    ::testing::Values(TalkCase{"OnHisRight", 0.5f, 8.0f, GournaomiControl::kTalkDistance},
                      TalkCase{"OnHisLeft", -1.0f, 8.0f, -GournaomiControl::kTalkDistance},
                      TalkCase{"FarOnHisRight", 5.0f, 8.0f, 5.0f},
                      TalkCase{"NoRoomOnHisRight", 0.5f, 1.5f, -GournaomiControl::kTalkDistance}),
    [](const ::testing::TestParamInfo<TalkCase>& info) { return info.param.name; });

TEST_F(ReconcileActorsTest, ConversationsInOrderThenTheLastPartEndsOnlyOnceTheMemoryIsTaken) {
    GournaomiControl* sergeant = Build();
    // Restores the stage in which the cigar is lit but its conversation is not yet recorded as
    // done.
    Record({CheckPoints::RCNCigarGiven, CheckPoints::RCNCigarComplete});
    Start();
    // Continued after the light: the conversation it opened opens again by itself, and until it
    // has been recorded, a tap replays it.
    EXPECT_FALSE(Walking());
    EXPECT_FALSE(Tappable());
    w.Seconds(1.1f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 1");
    CloseDialogue();
    EXPECT_TRUE(Tappable());
    // Two replays, so that replaying once doesn't use the conversation up or leave him untappable.
    for (int replay = 0; replay < 2; ++replay) {
        sergeant->GiveCigar();
        EXPECT_FALSE(Tappable());
        w.Seconds(1.1f);
        EXPECT_EQ(OpenDialogue(), "Dialogue 1");
        CloseDialogue();
        EXPECT_TRUE(Tappable());
    }
    // The test records this itself: closing the dialogue moved nothing on above, and with this
    // checkpoint the next tap starts the second conversation.
    Record({CheckPoints::RCNLoveCigarDone});
    sergeant->GiveCigar();
    EXPECT_FALSE(Walking());
    EXPECT_TRUE(Emitting(1));
    EXPECT_FALSE(Emitting(0));
    w.Seconds(2.9f);
    // Dialogue 2 comes between 2.9 and 3.1 s after the tap, leaving time for the side view to fade
    // out and the front view to fade in first.
    EXPECT_EQ(OpenDialogue(), "");
    EXPECT_FLOAT_EQ(Alpha("Sergeant/Side"), 0.0f);
    w.Seconds(0.2f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 2");
    EXPECT_GT(Alpha("Sergeant/Front"), 0.7f);
    CloseDialogue();
    EXPECT_TRUE(sergeant->lastPart);
    EXPECT_TRUE(Walking());
    EXPECT_TRUE(Tappable());
    EXPECT_TRUE(Emitting(0));
    // Time for the views to change back: he walks again from the moment the dialogue closes, while
    // the side view is still returning.
    w.Seconds(4.2f);
    EXPECT_FLOAT_EQ(Alpha("Sergeant/Side"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("Sergeant/Front"), 0.0f);

    Record({CheckPoints::RCNAreYouThereDone});
    sergeant->GiveCigar();
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::RCNLastPartStarted));
    EXPECT_FALSE(Tappable());
    // One "hide" for each conversation begun: the resumed one, its two replays, the second
    // conversation and now the last part, which makes 5.
    EXPECT_EQ(tally->Of("hide"), 5);
    w.Seconds(1.1f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 3");
    CloseDialogue();
    // A second checkpoint at the close of dialogue 3, so a game left after it resumes past that
    // dialogue instead of repeating it.
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::RCNLastPartStarted2));
    w.Seconds(3.0f);
    // The crows give way to the peaceful life and effects 1 to 9 have stopped, 3 s after the
    // dialogue closed.
    EXPECT_FALSE(On("Crows"));
    EXPECT_TRUE(On("PeaceLife"));
    for (int effect = 1; effect <= 9; ++effect) {
        EXPECT_FALSE(Emitting(effect)) << effect;
    }
    w.Seconds(7.2f);
    // By 10.2 s after dialogue 3 closed the flowers are in and the mist and marks are gone.
    // Dialogue 4 is open by then, and he stays untappable throughout.
    EXPECT_FLOAT_EQ(Alpha("Flowers"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("Mist"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("Marks"), 0.0f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 4");
    EXPECT_FALSE(Tappable());
    CloseDialogue();
    EXPECT_TRUE(SoulAppears());
    w.Seconds(5.0f);
    EXPECT_EQ(OpenDialogue(), "Dialogue 5");
    // The memory must not show while dialogue 5 is still being read; closing it reveals the memory
    // and records the checkpoint for it.
    EXPECT_FALSE(On("Sergeant/Memory"));
    CloseDialogue();
    EXPECT_TRUE(On("Sergeant/Memory"));
    EXPECT_TRUE(game->HasCheckPoint(CheckPoints::RCNMemoryAppear));
    EXPECT_FLOAT_EQ(Alpha("Sergeant/Front"), 0.0f);
    // Matches the five "hide" runs: what was hidden for each conversation has been shown again,
    // the last part included.
    EXPECT_EQ(tally->Of("show"), 5);
    w.Seconds(1.1f);
    EXPECT_FALSE(SoulAppears());
    w.Seconds(7.0f);
    // The soul's flag is cleared within about a second, but its object is switched off later, by
    // the time dialogue 6 is open.
    EXPECT_FALSE(On("Sergeant/Soul"));
    EXPECT_EQ(OpenDialogue(), "Dialogue 6");
    CloseDialogue();
    w.Seconds(5.0f);
    // Five seconds after the last dialogue the ending still hasn't run, so it doesn't hang on time
    // alone.
    EXPECT_EQ(tally->Of("over"), 0);
    // Recording the pickup is what releases the ending, about one second later: no run at 0.9 s,
    // one at 1.1 s.
    Record({CheckPoints::RCNMemoryPickedup});
    w.Seconds(0.9f);
    EXPECT_EQ(tally->Of("over"), 0);
    w.Seconds(0.2f);
    EXPECT_EQ(tally->Of("over"), 1);
    EXPECT_FALSE(Tappable());
}

// What each restore leaves after a scene start with its checkpoints recorded: the soul at once, the
// rest after 4.5 s of play, long enough for the restore's fades and for the next fades a resumed
// stage asks for (which must not bring back what the restore hid).
struct RestoreCase {
    // In story order and never empty: the last entry names the stage in printed values and test
    // names.
    std::vector<CheckPoints> recorded;
    // Compared right after Start, before any step.
    bool soul;
    // Expected x after the 4.5 s of play, not the place where the restore puts him.
    float x;  // he walks at 0.7 units a second from where the restore puts him
    // In order: walking, tappable, cigarIsGiven, matchIsGiven, and whether the memory object is
    // shown.
    bool walking, tappable, cigar, match, memory;
    // Expected alphas after the 4.5 s, in the order side view, front view, cigar, flowers.
    float side, front, cigarAlpha, flowers;
};

// GoogleTest finds this by its name and argument type and prints the stage instead of the struct's
// raw bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << "after " << CheckPointName(c.recorded.back());
}

// The first n checkpoints of the story, followed by any extra ones. Through(3), for example, gives
// SceneStarted, RCNCigarGiven and RCNCigarComplete. n must not exceed the nine entries, as nothing
// checks it.
std::vector<CheckPoints> Through(size_t n, std::initializer_list<CheckPoints> more = {}) {
    using C = CheckPoints;
    const C story[] = {C::SceneStarted,        C::RCNCigarGiven,      C::RCNCigarComplete,
                       C::RCNLoveCigarDone,    C::RCNAreYouThereDone, C::RCNLastPartStarted,
                       C::RCNLastPartStarted2, C::RCNMemoryAppear,    C::RCNMemoryPickedup};
    std::vector<C> out(story, story + n);
    out.insert(out.end(), more);
    return out;
}

const RestoreCase kRestores[] = {
    {Through(1), false, -3.15f, true, true, false, false, false, 1, 0, 0, 0},
    {Through(2), false, -3.15f, true, true, true, false, false, 1, 0, 1, 0},
    // In the cigar talk again, where the chapter's first view shows him.
    {Through(3), false, GournaomiControl::kCigarTalkAgainX, false, false, true, true, false, 1, 0, 1, 0},
    {Through(5), false, 1.85f, true, true, true, true, false, 1, 0, 1, 0},
    {Through(6), false, 0, false, false, false, false, false, 0, 1, 0, 0},
    {Through(7), false, 0, false, false, false, false, false, 0, 1, 0, 0.84f},
    {Through(8), true, 0, false, false, false, false, true, 0, 0, 0, 1},
    {Through(9), true, 0, false, false, false, false, false, 0, 0, 0, 1},
};

class ReconcileRestoreTest : public ReconcileActorsTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(ReconcileRestoreTest, PutsTheSceneIntoItsStage) {
    const RestoreCase& c = GetParam();
    // With the default boundary of 3 he would turn at -2 and never reach -3.15; with 8 he is still
    // on his first stretch.
    GournaomiControl* sergeant = Build(8);
    for (CheckPoints checkpoint : c.recorded) {
        game->RecordCheckPoint(checkpoint);
    }
    Start();
    // Checked before time is stepped, so the restore itself must have set the soul's flag.
    EXPECT_EQ(SoulAppears(), c.soul);
    w.Seconds(4.5f);
    EXPECT_NEAR(X(), c.x, 0.1f);
    EXPECT_EQ(Walking(), c.walking);
    EXPECT_EQ(Tappable(), c.tappable);
    EXPECT_EQ(sergeant->cigarIsGiven, c.cigar);
    EXPECT_EQ(sergeant->matchIsGiven, c.match);
    EXPECT_EQ(On("Sergeant/Memory"), c.memory);
    EXPECT_FLOAT_EQ(Alpha("Sergeant/Side"), c.side);
    EXPECT_FLOAT_EQ(Alpha("Sergeant/Front"), c.front);
    EXPECT_FLOAT_EQ(Alpha("Sergeant/Side/Cigar"), c.cigarAlpha);
    EXPECT_NEAR(Alpha("Flowers"), c.flowers, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Stages, ReconcileRestoreTest, ::testing::ValuesIn(kRestores),
                         [](const ::testing::TestParamInfo<RestoreCase>& info) {
                             // GoogleTest needs distinct names within a suite, so no two rows may
                             // end in the same checkpoint.
                             return CheckPointName(info.param.recorded.back());
                         });

// The time warp's camera glides to the chapter scene's marker (x = 4) at 1 unit a second.
class TimeWarpTest : public test::LandmarkScene {
protected:
    void SetUp() override {
        LandmarkScene::SetUp();
        // The warp glides the camera: the chapter scene's own camera, which the landmark's replaced.
        w.world.FindByPath("Scene/Main Camera")->SetTag("Untagged");
        w.world.FindByPath("Main Camera")->SetTag("MainCamera");
    }
    // The scale is JSON text such as "[-1, 1]", pasted in unchanged, and mirrors the parent of
    // both hands. The control is returned before Start, and the clouds and portal are inactive so
    // that a test can see them switched on.
    TimeWarpControl* Build(const std::string& scale) {
        Add(R"([{"name": "Buttons"}, {"name": "CloudBg", "active": false},
                {"name": "Clouds1", "active": false}, {"name": "Clouds2", "active": false},
                {"name": "Portal", "active": false},
                {"name": "Warp", "scale": )" +
            scale + R"(, "components": [
                  {"type": "Animator", "controller": "animations/chapters/reconcile/time_warp.controller.json"},
                  {"type": "SmartUtilities", "cameraActions": true, "eventCallBack": true},
                  {"type": "Initiator_EventCallBack", "eventCallBacks": [[)" +
            Count("continue") + R"(]]},
                  {"type": "TimeWarpControl", "longArm": "@Scene/Warp/Long", "shortArm": "@Scene/Warp/Short",
                   "spinSpeedLong": 720, "spinSpeedShort": 60, "cloudBg": "@Scene/CloudBg",
                   "cloudParticle1": "@Scene/Clouds1", "cloudParticle2": "@Scene/Clouds2",
                   "portalParticle": "@Scene/Portal", "playerController": "@Scene/Buttons"}],
                 "children": [{"name": "Long"}, {"name": "Short"}]}])");
        return w.world.FindByPath("Scene/Warp")->GetComponent<TimeWarpControl>();
    }
    // The local turn of one hand. It is expected to add up without wrapping: after one second the
    // long hand must differ by a full 720, which a value cut to one turn couldn't show.
    float Rotation(const char* hand) const {
        return w.world.FindByPath(std::string("Scene/Warp/") + hand)->transform().localRotation;
    }
    bool On(const char* path) const { return w.world.FindByPath(std::string("Scene/") + path)->activeSelf(); }
};

// Under a mirrored parent a clockwise turn on the screen is a counter-clockwise local one.
class TimeWarpSenseTest : public TimeWarpTest,
                          public ::testing::WithParamInterface<std::pair<const char*, float>> {};

TEST_P(TimeWarpSenseTest, CloudsAndGlideThenTheHandsSpinClockwiseThenTheStoryGoesOn) {
    const auto& [scale, sense] = GetParam();
    TimeWarpControl* warp = Build(scale);
    Start();
    warp->StartTimeWarp();
    EXPECT_FALSE(On("Buttons"));
    for (const char* shown : {"CloudBg", "Clouds1", "Clouds2", "Portal"}) {
        EXPECT_TRUE(On(shown)) << shown;
    }
    w.Seconds(4.9f);
    // At 4.9 s the camera has arrived but the hands still stand. They start by 5.1 s, together
    // with the animator's flag.
    EXPECT_FALSE(warp->spinClock);
    EXPECT_FLOAT_EQ(Rotation("Long"), 0.0f);
    EXPECT_NEAR(w.world.FindWithTag("MainCamera")->position().x, 4.0f, 1e-5f);
    w.Seconds(0.2f);
    EXPECT_TRUE(warp->spinClock);
    EXPECT_TRUE(warp->anim->GetBool("timeWarpActive"));
    // The hands may have turned a little already, so the speed is measured from here and not from
    // zero.
    const float longAt = Rotation("Long");
    const float shortAt = Rotation("Short");
    w.Seconds(1.0f);
    // The 3% tolerance is 21.6 for the long hand and 1.8 for the short one, enough for a step more
    // or less at either end.
    EXPECT_NEAR(Rotation("Long") - longAt, sense * 720.0f, 720.0f * 0.03f);
    EXPECT_NEAR(Rotation("Short") - shortAt, sense * 60.0f, 60.0f * 0.03f);
    w.Seconds(2.7f);
    // The story goes on between 8.8 and 9.0 s after the warp began: 4.9 + 0.2 + 1.0 + 2.7 = 8.8
    // without a call, and 0.2 s later exactly one.
    EXPECT_EQ(tally->Of("continue"), 0);
    w.Seconds(0.2f);
    EXPECT_EQ(tally->Of("continue"), 1);
}

// Upright, a clockwise turn lowers the local rotation; with x mirrored, the same turn on the
// screen has to raise it.
INSTANTIATE_TEST_SUITE_P(Mirroring, TimeWarpSenseTest,
                         ::testing::Values(std::pair{"[1, 1]", -1.0f}, std::pair{"[-1, 1]", 1.0f}),
                         [](const auto& info) { return info.index == 0 ? "Upright" : "Mirrored"; });

TEST_F(TimeWarpTest, TheHandsTurnWithGameTimeAndStandStillWhilePaused) {
    TimeWarpControl* warp = Build("[1, 1]");
    Start();
    // Set directly to skip the clouds and the glide, so only the turning is tested.
    warp->spinClock = true;
    w.world.SetTimeScale(0.0f);
    w.Seconds(1.0f);
    // A whole second is stepped at time scale 0, and the hand must not move at all.
    EXPECT_FLOAT_EQ(Rotation("Long"), 0.0f);
    w.world.SetTimeScale(0.2f);
    w.Seconds(1.0f);
    // At a fifth of the speed one second turns the long hand by 720 * 0.2 = 144, give or take
    // 14.4, and clockwise as before.
    EXPECT_NEAR(Rotation("Long"), -720.0f * 0.2f, 720.0f * 0.2f * 0.1f);
}

}  // namespace
}  // namespace tw
