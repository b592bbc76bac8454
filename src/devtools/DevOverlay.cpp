/*
 * Runs the overlay's frame: one surviving instance, the panel and its pages, the word tables, the
 * status line, the error banner, the screenshot and the language switch. Awake claims the instance
 * and splits both tables into lines, which must happen before Word can return text. Update polls
 * the toggle key and the game's language, and ApplyLanguage rewrites the labels when the language
 * has changed. Pages reach the overlay through the static instance and take their words and status
 * messages from it.
 */
#include "devtools/DevOverlay.h"

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "core/SystemSettingsManager.h"
#include "devtools/DevLabel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/DataFolder.h"

namespace tw {

DevOverlay* DevOverlay::instance = nullptr;

namespace {

constexpr float kStatusSeconds = 4.0f;

// A table that is not set gives no lines, and Word then returns "" for every number.
std::vector<std::string> Lines(const Asset<TextAsset>& table) {
    return table ? SystemSettingsManager::SplitLines(table->text) : std::vector<std::string>{};
}

}  // namespace

void DevOverlay::Awake() {
    // A second overlay destroys itself before touching the static pointer or loading its lines, so
    // the first stays in charge.
    if (instance != nullptr && instance != this) {
        gameObject()->Destroy();
        return;
    }
    instance = this;
    gameObject()->DontDestroyOnLoad();
    engLines_ = Lines(textENG);
    jpnLines_ = Lines(textJPN);
}

void DevOverlay::ReloadTables() {
    for (Asset<TextAsset>* table : {&textENG, &textJPN}) {
        if (*table != nullptr) {
            // If Load throws, the assignment does not happen and the table read before stays in
            // use. Each table has its own try, so a failure in one does not stop the other from
            // being read again.
            try {
                *table = world().resources().Load<TextAsset>((*table)->path);
            } catch (const ContentError& e) {
                SetStatus(e.what());
            }
        }
    }
    engLines_ = Lines(textENG);
    jpnLines_ = Lines(textJPN);
    ApplyLanguage();
}

void DevOverlay::OnDestroy() {
    // A duplicate that removed itself also comes through here, and must not clear the pointer to
    // the overlay still running.
    if (instance == this) {
        instance = nullptr;
    }
}

void DevOverlay::Start() {
    ShowPage(page_);
    ClearError();
    ApplyLanguage();
}

void DevOverlay::Update() {
    if (input().KeyPressedThisFrame(kToggleKey)) {
        Toggle();
    }
    const bool japanese = GameManager::instance != nullptr && GameManager::instance->IsJapanese();
    // The language is compared at each update because it can also change outside the overlay, for
    // example in the settings panel. The flag forces a first pass even when the language equals
    // the initial value of japanese_.
    if (!languageApplied_ || japanese != japanese_) {
        ApplyLanguage();
    }
}

// Returns a reference into the table, or to a static empty string that outlives the call.
// ReloadTables replaces the lines, so callers should not keep the reference across it.
const std::string& DevOverlay::Word(int line) const {
    static const std::string kEmpty;
    const std::vector<std::string>& lines = japanese_ ? jpnLines_ : engLines_;
    return line >= 0 && size_t(line) < lines.size() ? lines[size_t(line)] : kEmpty;
}

void DevOverlay::ApplyLanguage() {
    // Set before the loop, since Word and Font both choose by japanese_.
    japanese_ = GameManager::instance != nullptr && GameManager::instance->IsJapanese();
    languageApplied_ = true;
    for (DevLabel* label : gameObject()->GetComponentsInChildren<DevLabel>(true)) {
        if (auto* text = label->gameObject()->GetComponent<Text>()) {
            // Labels with a negative textID keep the value their page wrote and take only the
            // font.
            if (label->textID >= 0) {
                text->SetText(Word(label->textID));
            }
            text->SetFont(Font());
        }
    }
}

void DevOverlay::Toggle() {
    if (panel == nullptr) {
        return;
    }
    // The tab is shown exactly when the panel is hidden, so there is still something to click that
    // brings the panel back.
    const bool show = !panel->activeSelf();
    panel->SetActive(show);
    if (tab != nullptr) {
        tab->SetActive(!show);
    }
}

// A page number out of range is ignored and the current page stays. The lists may differ in length
// or hold null entries; a page without a tab is still shown.
void DevOverlay::ShowPage(int page) {
    if (page < 0 || size_t(page) >= pages.size()) {
        return;
    }
    page_ = page;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] != nullptr) {
            pages[i]->SetActive(int(i) == page);
        }
        if (i < tabs.size() && tabs[i] != nullptr) {
            tabs[i]->SetColor(int(i) == page ? selectedTabColor : tabColor);
        }
    }
}

void DevOverlay::SetStatus(const std::string& message) {
    if (statusText == nullptr) {
        return;
    }
    statusText->SetText(message);
    // ClearStatusLater uses statusText without a check of its own, so it must be started only
    // after the check above.
    StartSequence("ClearStatus", ClearStatusLater());
}

Task DevOverlay::ClearStatusLater() {
    co_await WaitRealSeconds(kStatusSeconds);
    statusText->SetText("");
}

void DevOverlay::TakeScreenshot() {
    std::string error;
    // When no path can be made, error holds the reason and the capture is skipped.
    std::optional<std::string> path = DataFolder::NewFilePath(GameServices::Current().dataFolder,
                                                              "screenshots", "timewalk", ".png", &error);
    bool saved = false;
    if (path) {
        // The picture is of the game, as a player sees it: the overlay steps aside for the one frame.
        auto* group = GetComponent<CanvasGroup>();
        const float alpha = group != nullptr ? group->alpha : 1.0f;
        if (group != nullptr) {
            group->alpha = 0.0f;
        }
        // The message that remains if no system replaces it. The systems are asked in turn, and
        // the first that saves the picture ends the search.
        error = "no system draws the game";
        for (const auto& system : world().systems()) {
            if (system->SaveScreenshot(*path, &error)) {
                saved = true;
                break;
            }
        }
        // Restores the alpha found before the capture, whether or not a picture was saved.
        if (group != nullptr) {
            group->alpha = alpha;
        }
    }
    SetStatus(saved ? Word(kScreenshotSaved) + " " + *path : Word(kScreenshotFailed) + " " + error);
}

void DevOverlay::SwitchLanguage() {
    GameManager* gm = GameManager::instance;
    if (gm == nullptr) {
        return;
    }
    GameObject* level = FindWithTag("LevelManager");
    auto* settings = level != nullptr ? level->GetComponent<SystemSettingsManager>() : nullptr;
    // The scene's settings store is preferred and does the whole switch by itself; the code after
    // this branch covers scenes without one.
    if (settings != nullptr) {
        gm->IsJapanese() ? settings->SwitchToENG() : settings->SwitchToJPN();
        return;
    }
    // A scene without a settings store: the same change, told to the same listeners.
    const bool toJapanese = !gm->IsJapanese();
    gm->systemInfo[GameManager::kLanguageKey] =
        toJapanese ? SystemSettingsManager::kJapanese : SystemSettingsManager::kEnglish;
    // Stored and saved before the listeners are told, so they run with the new language already in
    // place. The overlay's own labels follow at its next Update.
    gm->Save();
    (toJapanese ? SystemSettingsManager::OnJPN : SystemSettingsManager::OnENG).Notify();
}

// With files "a.txt" the first line ends in " (a.txt)"; without files the brackets are left out.
// The message starts on a line of its own.
void DevOverlay::ShowError(const std::string& message, const std::string& files) {
    if (errorText != nullptr) {
        errorText->SetText(Word(kCannotReload) + (files.empty() ? "" : " (" + files + ")") + "\n" + message);
    }
    if (errorBanner != nullptr) {
        errorBanner->SetActive(true);
    }
}

void DevOverlay::ClearError() {
    if (errorBanner != nullptr) {
        errorBanner->SetActive(false);
    }
}

TW_REGISTER_COMPONENT(DevOverlay) {
    t.Field("panel", &DevOverlay::panel);
    t.Field("tab", &DevOverlay::tab);
    t.Field("errorBanner", &DevOverlay::errorBanner);
    t.Field("errorText", &DevOverlay::errorText);
    t.Field("statusText", &DevOverlay::statusText);
    t.Field("pages", &DevOverlay::pages);
    t.Field("tabs", &DevOverlay::tabs);
    t.Field("textENG", &DevOverlay::textENG);
    t.Field("textJPN", &DevOverlay::textJPN);
    t.Field("tabColor", &DevOverlay::tabColor);
    t.Field("selectedTabColor", &DevOverlay::selectedTabColor);
    t.Op("Toggle", &DevOverlay::Toggle);
    t.Op("ShowPage", &DevOverlay::ShowPage);
    t.Op("TakeScreenshot", &DevOverlay::TakeScreenshot);
    t.Op("SwitchLanguage", &DevOverlay::SwitchLanguage);
    t.Order(-200);
}

}  // namespace tw
