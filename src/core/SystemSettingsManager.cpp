/*
 * Keeps the interface texts of both languages in memory and writes language and volume choices
 * into the GameManager's saved state. Awake splits the two text assets into tables, which labels
 * then read by line number through TextFor. Start copies the stored volumes onto the sliders, and
 * the two volume methods copy slider values back and save. A language switch goes through Switch,
 * which reaches labels by way of the static listener lists, so a label needs no link from this
 * component.
 */
#include "core/SystemSettingsManager.h"

#include "audio/SystemSoundControl.h"
#include "core/GameManager.h"
#include "engine/ui/Slider.h"
#include "scenes/SceneFlow.h"

namespace tw {

EventList SystemSettingsManager::OnENG;
EventList SystemSettingsManager::OnJPN;

namespace {

// Gives null both when no object has the tag and when the tagged object lacks a T, so callers need
// a single null test.
template <class T>
T* FindComponentWithTag(const Component& self, const char* tag) {
    GameObject* object = self.FindWithTag(tag);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// Cuts at each line feed and keeps what follows the last one, even if it is empty. The text
// "a\nb\n" gives "a", "b" and "", and an empty text gives one empty line, so the result has at
// least one entry.
std::vector<std::string> SystemSettingsManager::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t begin = 0;
    while (true) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos) {
            lines.push_back(text.substr(begin));
            return lines;
        }
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

void SystemSettingsManager::Awake() {
    // In the boot scene the three pointers stay null, which makes the volume methods return
    // without saving there.
    if (world().activeSceneIndex() != SceneFlow::kBootScene) {
        systemSoundS = FindComponentWithTag<SystemSoundControl>(*this, "AudioPlayer");
        bgmSlider = FindComponentWithTag<Slider>(*this, "BGMSlider");
        sfxSlider = FindComponentWithTag<Slider>(*this, "SFXSlider");
    }
    // An unset asset gives a table with no lines at all, so TextFor returns nullptr for every
    // identifier in that language.
    engTexts = tAsset_ENG ? SplitLines(tAsset_ENG->text) : std::vector<std::string>{};
    jpnTexts = tAsset_JPN ? SplitLines(tAsset_JPN->text) : std::vector<std::string>{};
}

void SystemSettingsManager::Start() {
    // Leaves before GameManager::instance is dereferenced; in the other scenes the instance must
    // already exist.
    if (world().activeSceneIndex() == SceneFlow::kBootScene) {
        return;
    }
    const GameManager& gm = *GameManager::instance;
    // Only the settings panel has sliders; the loading and end scenes have none.
    if (bgmSlider != nullptr) {
        bgmSlider->SetValue(gm.volume.at(GameManager::kBgmVolKey));
    }
    if (sfxSlider != nullptr) {
        sfxSlider->SetValue(gm.volume.at(GameManager::kSfxVolKey));
    }
}

void SystemSettingsManager::SwitchToENG() {
    Switch(kEnglish, OnENG);
}
void SystemSettingsManager::SwitchToJPN() {
    Switch(kJapanese, OnJPN);
}

// Shared by both languages: the caller pairs the number to store with the listener list that
// belongs to it, and a mismatch would save one language while showing the other.
void SystemSettingsManager::Switch(int32_t language, EventList& listeners) {
    if (world().activeSceneIndex() != SceneFlow::kBootScene && systemSoundS != nullptr) {
        systemSoundS->PlayButtonSound();
    }
    listeners.Notify();
    // Stored even when nobody listens: the boot screen and the settings panel rely on the choice
    // being kept for the next scene and the next start.
    GameManager& gm = *GameManager::instance;
    gm.systemInfo[GameManager::kLanguageKey] = language;
    gm.Save();
}

void SystemSettingsManager::VolumeBGMSave() {
    if (bgmSlider == nullptr) {
        return;
    }
    GameManager::instance->volume[GameManager::kBgmVolKey] = bgmSlider->value();
    GameManager::instance->Save();
}

void SystemSettingsManager::VolumeSFXSave() {
    if (sfxSlider == nullptr) {
        return;
    }
    GameManager::instance->volume[GameManager::kSfxVolKey] = sfxSlider->value();
    GameManager::instance->Save();
}

const std::string* SystemSettingsManager::TextFor(int textID, bool japanese) const {
    const std::vector<std::string>& table = japanese ? jpnTexts : engTexts;
    // The negative test comes before the cast, because -1 as size_t would become a huge number.
    // With 40 lines, identifiers 0 to 39 are valid.
    if (textID < 0 || static_cast<size_t>(textID) >= table.size()) {
        return nullptr;
    }
    // Points into the table itself, so the pointer holds only until that table is rebuilt or the
    // component is destroyed.
    return &table[static_cast<size_t>(textID)];
}

TW_REGISTER_COMPONENT(SystemSettingsManager) {
    // The tables exist before any label first becomes active.
    t.Order(-500);
    t.Field("tAsset_ENG", &SystemSettingsManager::tAsset_ENG);
    t.Field("tAsset_JPN", &SystemSettingsManager::tAsset_JPN);
    t.Field("fontENG", &SystemSettingsManager::fontENG);
    t.Field("fontJPN", &SystemSettingsManager::fontJPN);
    t.Op("SwitchToENG", &SystemSettingsManager::SwitchToENG);
    t.Op("SwitchToJPN", &SystemSettingsManager::SwitchToJPN);
    t.Op("VolumeBGMSave", &SystemSettingsManager::VolumeBGMSave);
    t.Op("VolumeSFXSave", &SystemSettingsManager::VolumeSFXSave);
}

}  // namespace tw
