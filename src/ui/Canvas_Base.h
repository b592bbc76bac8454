// The common base of the interface panels: one-line access to the time scale and the two button
// sounds, and the eight outside pages opened from buttons. A link tap plays the button sound at
// once and opens its page 0.25 s of real time later (also while the game is paused); two taps
// within that time open both pages, in the order of the flags below.
//
// The addresses are configuration (content/config/pages.json) and are opened only through the
// device's browser service, which accepts nothing but those addresses.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace tw {

class SystemSoundControl;
class TimeManager;

// The eight outside pages, read from a data file.
struct OutsidePages {
    std::string website;
    std::string privacy;
    std::string googlePlay;
    std::string facebook;
    std::string twitter;
    std::string googlePlus;
    std::string youtube;
    std::string instagram;

    static void Reflect(StructBuilder<OutsidePages>& b);
    // Every address, in flag order.
    std::vector<std::string> All() const;
};

class Canvas_Base : public Component {
public:
    static constexpr const char* kPagesFile = "config/pages.json";
    static constexpr float kLinkDelaySeconds = 0.25f;

    // Found when created: on the objects tagged "AudioPlayer" and "LevelManager".
    SystemSoundControl* systemSoundS = nullptr;
    TimeManager* timeManagerS = nullptr;
    // The page the next pending link opens; checked in this order.
    bool website = false;
    bool privacy = false;
    bool googlePlay = false;
    bool facebook = false;
    bool twitter = false;
    bool googlePlus = false;
    bool youtube = false;
    bool instagram = false;
    Asset<OutsidePages> pages;

    void SetTimeScaleToZero();
    void SetTimeScaleBack();
    void SetTimeScaleToOne();
    void PlaybuttonSound();
    void PlayStartSound();
    void Website();
    void PrivacyPage();
    void GooglePlay();
    void FaceBook();
    void Twitter();
    void GooglePlus();
    void YouTube();
    void Instagram();

    // The creation step; a derived panel does its own creation work first, then calls this.
    void Awake() override;

private:
    void RequestLink(bool& flag);
    Task OpenLink();
};

}  // namespace tw
