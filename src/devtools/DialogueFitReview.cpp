// --check-content: every line of every dialogue, in both languages, fits the dialogue box of its
// scene. The box is measured as the scene builds it (the text rectangle of "DialogueText" under the
// object tagged "DialogueBg", from the prefab and the scene's overrides), with the font, size and
// line spacing the presenter gives each language, wrapped as labels wrap. A line that needs more
// height than the rectangle has is cut off on screen. Absurdly long lines are refused before they
// are measured, so the check stays quick on a broken file.
#include <algorithm>
#include <memory>

#include "dialogue/DialogueList.h"
#include "dialogue/DialogueManager.h"
#include "dialogue/DialogueScript.h"
#include "dialogue/SpeakerList.h"
#include "engine/core/ContentChecks.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace tw {

namespace {

// Far more than any box holds (a full box is a few hundred bytes).
constexpr size_t kMaxLineBytes = 2000;

struct Language {
    const char* field;
    const char* name;
    Asset<TextAsset> DialogueUnit::*script;
    std::string font;
    int size;
    float spacing;
};

FontLibrary& Fonts(const std::string& contentDir) {
    static std::unique_ptr<FontLibrary> fonts;
    static std::string forDir;
    if (fonts == nullptr || forDir != contentDir) {
        fonts = std::make_unique<FontLibrary>(contentDir, "", "");
        forDir = contentDir;
    }
    return *fonts;
}

void ReviewDialogueFit(World& world, const std::string& sceneFile, std::vector<ContentProblem>& problems) {
    std::vector<DialogueList*> lists = world.FindObjectsOfType<DialogueList>(true);
    if (lists.empty()) {
        return;
    }
    GameObject* box = nullptr;
    for (GameObject* candidate : world.FindAllWithTag("DialogueBg", true)) {
        box = candidate;
    }
    GameObject* textObject = box ? box->FindChild("DialogueText") : nullptr;
    auto* rect = textObject ? textObject->GetComponent<UIRect>() : nullptr;
    if (rect == nullptr || textObject->GetComponent<Text>() == nullptr) {
        // The presenter refuses such a scene when it starts; nothing to measure against here.
        return;
    }
    const Rect area = rect->CanvasRect();
    auto* presenter = world.FindObjectOfType<DialogueManager>(true);
    const Language languages[] = {
        {"textAssetENG", "English", &DialogueUnit::textAssetENG, presenter ? presenter->fontENG : "latin",
         DialogueManager_Base::kTextSizeENG, DialogueManager_Base::kLineSpacingENG},
        {"textAssetJPN", "Japanese", &DialogueUnit::textAssetJPN, presenter ? presenter->fontJPN : "cjk",
         DialogueManager_Base::kTextSizeJPN, DialogueManager_Base::kLineSpacingJPN},
    };
    FontLibrary& fonts = Fonts(world.resources().contentDir());
    for (DialogueList* list : lists) {
        for (size_t i = 0; i < list->dialogueUnits.size(); ++i) {
            const DialogueUnit& unit = list->dialogueUnits[i];
            for (const Language& language : languages) {
                const Asset<TextAsset>& script = unit.*language.script;
                if (script == nullptr) {
                    continue;
                }
                const std::string field =
                    "DialogueList.dialogueUnits[" + std::to_string(i) + "]." + language.field;
                std::vector<ScriptLine> lines = ParseDialogueScript(script->text, kSpeakerTags);
                for (size_t n = 0; n < lines.size(); ++n) {
                    const std::string where =
                        script->path + " line " + std::to_string(n + 1) + " (" + language.name + ")";
                    if (lines[n].text.size() > kMaxLineBytes) {
                        problems.push_back({sceneFile, list->gameObject()->Path(), field,
                                            where + " is " + std::to_string(lines[n].text.size()) +
                                                " bytes long; the dialogue box shows a few hundred"});
                        continue;
                    }
                    TextLayout layout;
                    try {
                        layout = fonts.Layout(language.font, language.size, language.spacing, area.w,
                                              lines[n].text);
                    } catch (const std::runtime_error& e) {
                        problems.push_back({sceneFile, list->gameObject()->Path(), field, e.what()});
                        return;
                    }
                    if (float(layout.height) > area.h) {
                        const int extraLines = int(layout.lines.size()) - 1;
                        const float firstLine = float(layout.height - layout.lineSkip * extraLines);
                        const int room = 1 + int((area.h - firstLine) / float(layout.lineSkip));
                        problems.push_back({sceneFile, list->gameObject()->Path(), field,
                                            where + " needs " + std::to_string(layout.lines.size()) +
                                                " lines in the dialogue box, which has room for " +
                                                std::to_string(std::max(room, 0)) + ": shorten or split it"});
                    }
                }
            }
        }
    }
}

}  // namespace

TW_REGISTER_CONTENT_CHECK(DialogueFitReview,
                          {"dialogue lines that fit the dialogue box", nullptr, ReviewDialogueFit});

}  // namespace tw
