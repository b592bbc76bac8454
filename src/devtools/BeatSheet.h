// The beat sheets: for every chapter, the story's steps in the order a player takes them, as data
// under content/devtools/beats/ (one file per chapter), so that the checkpoint jump can open any
// chapter at any step with the checkpoints and the inventory a player has there. A content author
// extends a chapter's sheet as the chapter grows:
//
//   {"scene": 4, "name": "Baby room", "name_JPN": "子ども部屋",
//    "items": ["Gel", "Info 1918"],                      // carried in from the chapter before
//    "beats": [
//      {"name": "Max has the bird toy", "name_JPN": "...",
//       "checkpoints": ["BBRMaxBirdPickedup"],           // recorded in this step
//       "gain": ["Bird Toy"], "lose": ["Dog Chew"]}]}     // what the step hands over and takes
//
// Point 0 of a chapter is its start; point k (1 and up) is the moment right after beat k.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CheckPoints.h"
#include "devtools/CheckpointJump.h"
#include "engine/Engine.h"
#include "inventory/Item.h"

namespace tw {

struct Beat {
    std::string name;
    std::string name_JPN;
    std::vector<CheckPoints> checkpoints;
    std::vector<ItemRef> gain;
    std::vector<ItemRef> lose;

    static void Reflect(StructBuilder<Beat>& b);
};

struct ChapterBeats {
    int scene = 0;
    std::string name;
    std::string name_JPN;
    std::vector<ItemRef> items;
    std::vector<Beat> beats;
    // The sheet's content path, for messages.
    std::string file;

    static void Reflect(StructBuilder<ChapterBeats>& b);

    // Start plus one point after each beat.
    size_t PointCount() const { return beats.size() + 1; }
    // What the jump to point `point` records and hands over: every checkpoint of the beats up to
    // it, the starting items with each beat's gains and losses applied, in slot order.
    JumpTarget TargetAt(size_t point) const;
};

struct BeatSheets {
    // In scene order.
    std::vector<ChapterBeats> chapters;

    // The folder of the sheets.
    static constexpr const char* kFolder = "devtools/beats";
    // Reads every sheet of the folder; throws ContentError naming the file and entry of the first
    // problems (an unknown checkpoint or item, a loss of an item not held, a gain of one held, more
    // than six items, two sheets for one scene).
    static std::shared_ptr<BeatSheets> LoadAsset(Resources& resources, const std::string& folder);

    // The sheet of `scene`, or nullptr.
    const ChapterBeats* Find(int scene) const;
};

}  // namespace tw
