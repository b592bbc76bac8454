// The overlay's jump page: every built chapter that has a beat sheet, every point of its sheet
// (its start, then the moment after each step), what the point records and what the player holds
// there, and the jump that opens the chapter at that point through the loading scene.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tw {

struct BeatSheets;
struct ChapterBeats;
class Text;

class DevJumpView : public Component {
public:
    // Set in the prefab.
    Text* chapterText = nullptr;
    Text* pointText = nullptr;
    Text* recordsValue = nullptr;
    Text* itemsValue = nullptr;
    // Position in the list of chapters shown, and the point of its sheet.
    int chapter = 0;
    int point = 0;

    void PreviousChapter();
    void NextChapter();
    void PreviousPoint();
    void NextPoint();
    // Opens the chapter shown at the point shown.
    void Jump();

    void OnEnable() override;
    void Update() override;

private:
    // The sheets of the chapters this build holds, in scene order.
    std::vector<const ChapterBeats*> Chapters();

    Asset<BeatSheets> sheets_;
};

}  // namespace tw
