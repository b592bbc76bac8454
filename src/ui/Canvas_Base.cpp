/*
 * Gives the panels shared time, sound and link operations. The time and sound calls pass straight
 * to the partners that Awake finds. A link operation raises its page's flag and starts a sequence,
 * which waits, looks for the first raised flag, lowers it and opens that page's address. The flags
 * are therefore the only thing passed from a tap to the delayed opening.
 */
#include "ui/Canvas_Base.h"

#include <utility>

#include "audio/SystemSoundControl.h"
#include "core/GameServices.h"
#include "core/TimeManager.h"
#include "engine/core/Partners.h"
#include "platform/DeviceServices.h"

namespace tw {

void OutsidePages::Reflect(StructBuilder<OutsidePages>& b) {
    b.Field("website", &OutsidePages::website);
    b.Field("privacy", &OutsidePages::privacy);
    b.Field("googlePlay", &OutsidePages::googlePlay);
    b.Field("facebook", &OutsidePages::facebook);
    b.Field("twitter", &OutsidePages::twitter);
    b.Field("googlePlus", &OutsidePages::googlePlus);
    b.Field("youtube", &OutsidePages::youtube);
    b.Field("instagram", &OutsidePages::instagram);
}

// Awake hands this list to the browser service, so a page added to the struct must be added here
// too, as well as to Reflect and to the table in OpenLink.
std::vector<std::string> OutsidePages::All() const {
    return {website, privacy, googlePlay, facebook, twitter, googlePlus, youtube, instagram};
}

// An override that leaves out this call leaves both partners null and the pages unloaded, and the
// time, sound and link operations all depend on them.
void Canvas_Base::Awake() {
    systemSoundS = &RequirePartner<SystemSoundControl>(*this, "AudioPlayer");
    timeManagerS = &RequirePartner<TimeManager>(*this, "LevelManager");
    pages = world().resources().Load<OutsidePages>(kPagesFile);
    // The browser service opens only what it has been told about: exactly the configured pages.
    GameServices::Current().device->SetAllowedAddresses(pages->All());
}

void Canvas_Base::SetTimeScaleToZero() {
    timeManagerS->SetTimeScaleZero();
}

void Canvas_Base::SetTimeScaleBack() {
    timeManagerS->SetTimeScaleBack();
}

void Canvas_Base::SetTimeScaleToOne() {
    timeManagerS->SetTimeScaleToOne();
}

void Canvas_Base::PlaybuttonSound() {
    systemSoundS->PlayButtonSound();
}

void Canvas_Base::PlayStartSound() {
    systemSoundS->PlayStartSound();
}

void Canvas_Base::Website() {
    RequestLink(website);
}

void Canvas_Base::PrivacyPage() {
    RequestLink(privacy);
}

void Canvas_Base::GooglePlay() {
    RequestLink(googlePlay);
}

void Canvas_Base::FaceBook() {
    RequestLink(facebook);
}

void Canvas_Base::Twitter() {
    RequestLink(twitter);
}

void Canvas_Base::GooglePlus() {
    RequestLink(googlePlus);
}

void Canvas_Base::YouTube() {
    RequestLink(youtube);
}

void Canvas_Base::Instagram() {
    RequestLink(instagram);
}

// Takes the flag by reference so that the member itself is raised. Each tap starts a sequence of
// its own, and none is tied to a particular page.
void Canvas_Base::RequestLink(bool& flag) {
    flag = true;
    StartSequence("OpenLink", OpenLink());
}

Task Canvas_Base::OpenLink() {
    PlaybuttonSound();
    // Waits in real time because panels are used while the time scale is zero.
    co_await WaitRealSeconds(kLinkDelaySeconds);
    const std::pair<bool*, const std::string*> links[] = {
        {&website, &pages->website},   {&privacy, &pages->privacy},     {&googlePlay, &pages->googlePlay},
        {&facebook, &pages->facebook}, {&twitter, &pages->twitter},     {&googlePlus, &pages->googlePlus},
        {&youtube, &pages->youtube},   {&instagram, &pages->instagram},
    };
    // The order of the table decides, not the order of the taps. With Twitter tapped first and the
    // website 0.1 s later, the first sequence opens the website and the second opens Twitter. Two
    // taps on the same link within the delay raise one flag, so the second sequence finds nothing
    // and ends without opening a page.
    for (const auto& [flag, address] : links) {
        if (*flag) {
            *flag = false;
            GameServices::Current().device->OpenAddress(*address);
            // Ends after one page, leaving other raised flags to the sequences started with them.
            co_return;
        }
    }
}

// Panels register with t.Base<Canvas_Base>() and inherit these operations.
TW_REGISTER_COMPONENT(Canvas_Base) {
    t.Op("SetTimeScaleToZero", &Canvas_Base::SetTimeScaleToZero);
    t.Op("SetTimeScaleBack", &Canvas_Base::SetTimeScaleBack);
    t.Op("SetTimeScaleToOne", &Canvas_Base::SetTimeScaleToOne);
    t.Op("PlaybuttonSound", &Canvas_Base::PlaybuttonSound);
    t.Op("PlayStartSound", &Canvas_Base::PlayStartSound);
    t.Op("Website", &Canvas_Base::Website);
    t.Op("PrivacyPage", &Canvas_Base::PrivacyPage);
    t.Op("GooglePlay", &Canvas_Base::GooglePlay);
    t.Op("FaceBook", &Canvas_Base::FaceBook);
    t.Op("Twitter", &Canvas_Base::Twitter);
    t.Op("GooglePlus", &Canvas_Base::GooglePlus);
    t.Op("YouTube", &Canvas_Base::YouTube);
    t.Op("Instagram", &Canvas_Base::Instagram);
}

}  // namespace tw
