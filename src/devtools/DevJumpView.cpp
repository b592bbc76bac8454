/*
 * Lets the user pick a chapter and a point in its beat sheet, previews what a jump there would
 * set, and starts the jump. The sheets are loaded when the page is enabled, and Chapters filters
 * them to those that can be opened. The buttons change only two indices, chapter and point; Update
 * brings both into range and rewrites the labels, and Jump resolves the same indices into a
 * target.
 */
#include "devtools/DevJumpView.h"

#include "devtools/BeatSheet.h"
#include "devtools/CheckpointJump.h"
#include "devtools/DevOverlay.h"
#include "devtools/DevPages.h"
#include "engine/ui/Text.h"
#include "inventory/ItemList.h"
#include "scenes/SceneFlow.h"

namespace tw {

namespace {

// The remainder in C++ keeps the sign of the value, so count is added and the remainder taken
// again: Wrap(-1, 4) goes -1, 3, 3, and Wrap(4, 4) gives 0. A count of zero gives 0, which is not
// a valid index, so callers check for an empty list before indexing.
int Wrap(int value, int count) {
    return count > 0 ? ((value % count) + count) % count : 0;
}

}  // namespace

// Loads the sheets once and keeps them for later openings. If loading fails, sheets_ stays null,
// the error goes to the status line, and the next enable tries again.
void DevJumpView::OnEnable() {
    if (sheets_ == nullptr) {
        try {
            sheets_ = world().resources().Load<BeatSheets>(BeatSheets::kFolder);
        } catch (const ContentError& e) {
            if (DevOverlay::instance != nullptr) {
                DevOverlay::instance->SetStatus(e.what());
            }
        }
    }
    // Open at the chapter being played.
    std::vector<const ChapterBeats*> chapters = Chapters();
    // When no sheet belongs to the active scene, the chapter chosen before is kept.
    for (size_t i = 0; i < chapters.size(); ++i) {
        if (chapters[i]->scene == world().activeSceneIndex()) {
            chapter = int(i);
        }
    }
}

// Builds the filtered list anew on each call. The pointers lead into sheets_, so they must not
// outlive it. The chapter field is a position in this list and not a scene index: if only scenes 2
// and 5 pass the filter, position 1 means scene 5.
std::vector<const ChapterBeats*> DevJumpView::Chapters() {
    std::vector<const ChapterBeats*> out;
    if (sheets_ == nullptr) {
        return out;
    }
    for (const ChapterBeats& sheet : sheets_->chapters) {
        if (SceneFlow::CanOpenChapter(world().sceneIndex(), sheet.scene)) {
            out.push_back(&sheet);
        }
    }
    return out;
}

void DevJumpView::PreviousChapter() {
    chapter = Wrap(chapter - 1, int(Chapters().size()));
    // Sheets differ in length, so a new chapter starts from its first point.
    point = 0;
}

void DevJumpView::NextChapter() {
    chapter = Wrap(chapter + 1, int(Chapters().size()));
    point = 0;
}

void DevJumpView::PreviousPoint() {
    std::vector<const ChapterBeats*> chapters = Chapters();
    if (!chapters.empty()) {
        // The chapter is wrapped here as well, so the lookup stays in range even if the field was
        // set from elsewhere since the last Update.
        point = Wrap(point - 1, int(chapters[size_t(Wrap(chapter, int(chapters.size())))]->PointCount()));
    }
}

void DevJumpView::NextPoint() {
    std::vector<const ChapterBeats*> chapters = Chapters();
    if (!chapters.empty()) {
        point = Wrap(point + 1, int(chapters[size_t(Wrap(chapter, int(chapters.size())))]->PointCount()));
    }
}

void DevJumpView::Jump() {
    std::vector<const ChapterBeats*> chapters = Chapters();
    // A jump is refused while a scene load is pending, so repeated presses do not start a second
    // one.
    if (chapters.empty() || world().sceneLoadPending()) {
        return;
    }
    const ChapterBeats& sheet = *chapters[size_t(Wrap(chapter, int(chapters.size())))];
    JumpToCheckpoint(world(), sheet.TargetAt(size_t(point)));
}

void DevJumpView::Update() {
    const DevOverlay* overlay = DevOverlay::instance;
    std::vector<const ChapterBeats*> chapters = Chapters();
    if (overlay == nullptr || chapters.empty()) {
        return;
    }
    // Both wrapped values are written back, point after chapter because its range depends on the
    // sheet chosen.
    chapter = Wrap(chapter, int(chapters.size()));
    const ChapterBeats& sheet = *chapters[size_t(chapter)];
    point = Wrap(point, int(sheet.PointCount()));
    const bool japanese = overlay->japanese();
    const std::string chapterName = japanese && !sheet.name_JPN.empty() ? sheet.name_JPN : sheet.name;
    const std::string chapterLine = std::to_string(sheet.scene) + " \u00B7 " + chapterName;
    std::string pointLine =
        std::to_string(point) + " / " + std::to_string(sheet.PointCount() - 1) + " \u00B7 ";
    // Point 0 is the start of the chapter and has no beat, so point p reads beats[p - 1]: with a
    // PointCount of 4 the line runs from "0 / 3" to "3 / 3", and point 3 reads beats[2].
    if (point == 0) {
        pointLine += overlay->Word(DevOverlay::kChapterStart);
    } else {
        const Beat& beat = sheet.beats[size_t(point - 1)];
        pointLine += japanese && !beat.name_JPN.empty() ? beat.name_JPN : beat.name;
    }
    // This is a local copy for display. The checkpoint added and the names translated below do not
    // reach Jump, which asks the sheet for its own target.
    JumpTarget target = sheet.TargetAt(size_t(point));
    // The loading scene records it at every chapter start.
    target.checkpoints.insert(target.checkpoints.begin(), CheckPointName(CheckPoints::SceneStarted));
    if (japanese) {
        Asset<ItemList> catalogue = world().resources().Load<ItemList>(kItemCataloguePath);
        for (std::string& name : target.items) {
            name = ItemList::FindByName(catalogue, name)->itemName_JPN;
        }
    }
    const std::string& none = overlay->Word(DevOverlay::kNone);
    // Every pair deduces to Text* and std::string, which the braced list needs to form a single
    // range. A label is written only when its text differs.
    for (auto [label, value] : {std::pair{chapterText, chapterLine}, std::pair{pointText, pointLine},
                                std::pair{recordsValue, dev::Joined(target.checkpoints, none)},
                                std::pair{itemsValue, dev::Joined(target.items, none)}}) {
        if (label != nullptr && label->text() != value) {
            label->SetText(value);
        }
    }
}

TW_REGISTER_COMPONENT(DevJumpView) {
    t.Field("chapterText", &DevJumpView::chapterText);
    t.Field("pointText", &DevJumpView::pointText);
    t.Field("recordsValue", &DevJumpView::recordsValue);
    t.Field("itemsValue", &DevJumpView::itemsValue);
    t.Op("PreviousChapter", &DevJumpView::PreviousChapter);
    t.Op("NextChapter", &DevJumpView::NextChapter);
    t.Op("PreviousPoint", &DevJumpView::PreviousPoint);
    t.Op("NextPoint", &DevJumpView::NextPoint);
    t.Op("Jump", &DevJumpView::Jump);
}

}  // namespace tw
