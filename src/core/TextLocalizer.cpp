/*
 * Fills a label with its line and look for one language. Awake finds the settings and the Text,
 * Start shows the stored language, and the listeners added in OnEnable call ENG or JPN on later
 * switches. All of these paths end in Show, which does nothing if either pointer is missing.
 */
#include "core/TextLocalizer.h"

#include "core/GameManager.h"
#include "core/SystemSettingsManager.h"
#include "engine/ui/Text.h"

namespace tw {

void TextLocalizer::Awake() {
    if (GameObject* levelManager = FindWithTag("LevelManager")) {
        systemS = levelManager->GetComponent<SystemSettingsManager>();
    }
    text = GetComponent<Text>();
}

void TextLocalizer::Start() {
    Show(GameManager::instance->IsJapanese());
}

void TextLocalizer::OnEnable() {
    // The callbacks capture `this` and the lists are static, so OnDisable must remove them with
    // these two handles before the label goes away.
    engListener_ = SystemSettingsManager::OnENG.Add([this] { ENG(); });
    jpnListener_ = SystemSettingsManager::OnJPN.Add([this] { JPN(); });
}

void TextLocalizer::OnDisable() {
    SystemSettingsManager::OnENG.Remove(engListener_);
    SystemSettingsManager::OnJPN.Remove(jpnListener_);
    engListener_ = 0;
    jpnListener_ = 0;
}

void TextLocalizer::ENG() {
    Show(false);
}
void TextLocalizer::JPN() {
    Show(true);
}

void TextLocalizer::Show(bool japanese) {
    if (text == nullptr || systemS == nullptr) {
        return;
    }
    // When the table has no such line, the old text stays, but font, size and spacing still
    // change.
    if (const std::string* line = systemS->TextFor(textID, japanese)) {
        text->SetText(*line);
    }
    text->SetFont(japanese ? systemS->fontJPN : systemS->fontENG);
    text->SetFontSize(japanese ? kFontSizeJPN : kFontSizeENG);
    text->SetLineSpacing(japanese ? kLineSpacingJPN : kLineSpacingENG);
}

TW_REGISTER_COMPONENT(TextLocalizer) {
    t.Field("textID", &TextLocalizer::textID);
    t.Op("ENG", &TextLocalizer::ENG);
    t.Op("JPN", &TextLocalizer::JPN);
}

}  // namespace tw
