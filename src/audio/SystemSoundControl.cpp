/*
 * Each public method names one sound and hands it to Play, which looks up its clip and sends it to
 * the shared player. Only the pickup sound first checks whether the channel is busy.
 */
#include "audio/SystemSoundControl.h"

#include "audio/AudioPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace tw {

void SystemSoundControl::Play(Sound sound) {
    AudioPlayer* player = AudioPlayer::instance;
    // The enum value is the index, so a list of four clips leaves kItemUse (4) silent instead of
    // reading past the end.
    if (player == nullptr || static_cast<size_t>(sound) >= systemAudioClips.size()) {
        return;
    }
    player->PlaySYS(systemAudioClips[sound]);
}

void SystemSoundControl::PlayButtonSound() {
    Play(kButton);
}
void SystemSoundControl::PlayStartSound() {
    Play(kStart);
}

void SystemSoundControl::PlayItemPickupSound() {
    AudioPlayer* player = AudioPlayer::instance;
    // Without a player this falls through to Play, which drops the request.
    if (player != nullptr && player->sysSource != nullptr && player->sysSource->IsPlaying()) {
        return;
    }
    Play(kItemPickup);
}

void SystemSoundControl::PlayItemSelectSound() {
    Play(kItemSelect);
}
void SystemSoundControl::PlayItemUseSound() {
    Play(kItemUse);
}

TW_REGISTER_COMPONENT(SystemSoundControl) {
    t.Field("systemAudioClips", &SystemSoundControl::systemAudioClips).Required();
    t.Op("PlayButtonSound", &SystemSoundControl::PlayButtonSound);
    t.Op("PlayStartSound", &SystemSoundControl::PlayStartSound);
    t.Op("PlayItemPickupSound", &SystemSoundControl::PlayItemPickupSound);
    t.Op("PlayItemSelectSound", &SystemSoundControl::PlayItemSelectSound);
    t.Op("PlayItemUseSound", &SystemSoundControl::PlayItemUseSound);
}

}  // namespace tw
