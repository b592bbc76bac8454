/*
 * Reads the chapter beat sheets and works out the state a jump into a chapter needs. LoadAsset
 * parses each sheet and plays its beats once against a model of the item slots, so impossible
 * gains and losses are found at load time. TargetAt plays the same beats up to a chosen point and
 * collects the checkpoints and held items. Both start from StartingSlots and step with Apply, so
 * the check and the jump follow the same rules.
 */
#include "devtools/BeatSheet.h"

#include <algorithm>
#include <array>

#include "inventory/Inventory.h"

namespace tw {

namespace {

// The six slots as the inventory fills them: a gain takes the first free slot, a loss frees its own.
using Slots = std::array<ItemRef, Inventory::numSlots>;

// Expects a real item: a null reference would match any free slot.
bool Holds(const Slots& slots, const ItemRef& item) {
    return std::find(slots.begin(), slots.end(), item) != slots.end();
}

// Applies `beat` to `slots`; returns what is wrong with it, or "" when it can be played.
std::string Apply(const Beat& beat, Slots& slots) {
    // Losses come before gains, so a beat can swap items with all slots taken. Entries must not be
    // null, because the messages read the item's name. A failure returns at once and leaves the
    // changes made so far in `slots`.
    for (const ItemRef& item : beat.lose) {
        auto held = std::find(slots.begin(), slots.end(), item);
        if (held == slots.end()) {
            return "loses " + item->itemName + ", which is not held there";
        }
        *held = nullptr;
    }
    // Each gain is placed before the next is tested, so naming one item twice in the same beat is
    // reported as already held.
    for (const ItemRef& item : beat.gain) {
        if (Holds(slots, item)) {
            return "gains " + item->itemName + ", which is already held there";
        }
        auto free = std::find(slots.begin(), slots.end(), nullptr);
        if (free == slots.end()) {
            return "gains " + item->itemName + " with all six slots taken";
        }
        *free = item;
    }
    return "";
}

// Starting items take the slots in list order; those beyond the last slot are left out, and the
// loader reports such a sheet.
Slots StartingSlots(const ChapterBeats& chapter) {
    Slots slots{};
    for (size_t i = 0; i < chapter.items.size() && i < slots.size(); ++i) {
        slots[i] = chapter.items[i];
    }
    return slots;
}

}  // namespace

void Beat::Reflect(StructBuilder<Beat>& b) {
    b.Field("name", &Beat::name);
    b.Field("name_JPN", &Beat::name_JPN);
    b.Field("checkpoints", &Beat::checkpoints);
    b.Field("gain", &Beat::gain);
    b.Field("lose", &Beat::lose);
}

void ChapterBeats::Reflect(StructBuilder<ChapterBeats>& b) {
    b.Field("scene", &ChapterBeats::scene);
    b.Field("name", &ChapterBeats::name);
    b.Field("name_JPN", &ChapterBeats::name_JPN);
    b.Field("items", &ChapterBeats::items);
    b.Field("beats", &ChapterBeats::beats);
}

// Plays the beats before `point`, so 0 gives the chapter's start and a value past the end gives
// the state after the last beat. For example, starting with A and B, a first beat that loses A and
// gains C puts C in the first slot, so TargetAt(1) lists C, then B.
JumpTarget ChapterBeats::TargetAt(size_t point) const {
    JumpTarget target;
    target.scene = scene;
    Slots slots = StartingSlots(*this);
    for (size_t i = 0; i < point && i < beats.size(); ++i) {
        for (CheckPoints checkpoint : beats[i].checkpoints) {
            target.checkpoints.emplace_back(CheckPointName(checkpoint));
        }
        // The result is not needed here, as LoadAsset has already tried the same beats in the same
        // order.
        Apply(beats[i], slots);
    }
    for (const ItemRef& item : slots) {
        if (item != nullptr) {
            target.items.push_back(item->itemName);
        }
    }
    return target;
}

// Gathers the problems of all sheets before throwing, so one run shows them all. One bad sheet
// makes the whole load fail, and no partial set is returned.
std::shared_ptr<BeatSheets> BeatSheets::LoadAsset(Resources& resources, const std::string& folder) {
    auto sheets = std::make_shared<BeatSheets>();
    std::vector<ContentProblem> problems;
    for (const std::string& file : resources.ListFiles(folder)) {
        // The length test comes first because size() - 5 is unsigned and would wrap round for a
        // shorter name.
        if (file.size() < 5 || file.compare(file.size() - 5, 5, ".json") != 0) {
            continue;
        }
        ChapterBeats chapter;
        try {
            ReadDataFile(resources, file, [&](const Node& node, BindContext& ctx) {
                ReadField(node, chapter, ctx);
                if (chapter.items.size() > size_t(Inventory::numSlots)) {
                    ctx.Problem("items: a chapter starts with at most six items");
                }
                for (const ItemRef& item : chapter.items) {
                    if (item == nullptr) {
                        ctx.Problem("items: an entry names no item");
                    }
                }
                // One set of slots runs through all beats, since each beat depends on what the
                // earlier ones left. A beat that fails can therefore cause further messages for
                // later beats.
                Slots slots = StartingSlots(chapter);
                for (size_t i = 0; i < chapter.beats.size(); ++i) {
                    const Beat& beat = chapter.beats[i];
                    ctx.PushField("beats[" + std::to_string(i) + "]");
                    const bool named =
                        std::all_of(beat.gain.begin(), beat.gain.end(), [](auto& r) { return r; }) &&
                        std::all_of(beat.lose.begin(), beat.lose.end(), [](auto& r) { return r; });
                    // Unresolved items are caught before Apply, which would dereference them.
                    if (!named) {
                        ctx.Problem("gain and lose name items of the catalogue");
                    } else if (std::string wrong = Apply(beat, slots); !wrong.empty()) {
                        ctx.Problem("\"" + beat.name + "\" " + wrong);
                    }
                    ctx.PopField();
                }
            });
        } catch (const ContentError& e) {
            problems.insert(problems.end(), e.problems().begin(), e.problems().end());
            continue;
        }
        // Find returns a single sheet per scene, so a second one is refused and the first one read
        // is kept for the comparison.
        if (sheets->Find(chapter.scene) != nullptr) {
            problems.push_back(
                {file, "", "scene", "a second sheet for scene " + std::to_string(chapter.scene)});
            continue;
        }
        chapter.file = file;
        sheets->chapters.push_back(std::move(chapter));
    }
    if (!problems.empty()) {
        throw ContentError(std::move(problems));
    }
    // Scene numbers are unique by now, so the order depends on them alone and not on the file
    // names.
    std::sort(sheets->chapters.begin(), sheets->chapters.end(),
              [](const ChapterBeats& a, const ChapterBeats& b) { return a.scene < b.scene; });
    return sheets;
}

// The pointer refers to an element of `chapters` and stops being valid when that vector is
// changed.
const ChapterBeats* BeatSheets::Find(int scene) const {
    for (const ChapterBeats& chapter : chapters) {
        if (chapter.scene == scene) {
            return &chapter;
        }
    }
    return nullptr;
}

}  // namespace tw
