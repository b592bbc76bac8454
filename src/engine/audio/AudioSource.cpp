/*
 * Forwards a component's clip and settings to one backend voice. The fields are the master copy:
 * setters clamp and store a value, then push it to the voice if there is one, and Play hands the
 * whole set over again. The voice is created at the first Play, survives Stop and disabling, and
 * goes in OnDestroy. In a world without an audio system the calls reach no voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"

namespace tw {

namespace {
// OpenAL refuses a pitch of 0 or below.
constexpr float kMinPitch = 0.01f;
}  // namespace

AudioSystem* AudioSource::System() const {
    return world().GetSystem<AudioSystem>();
}

void AudioSource::PushParams() const {
    AudioSystem* audio = System();
    if (audio != nullptr && voice_ >= 0) {
        audio->backend().SetParams(voice_, VoiceParams{volume_, pitch_, loop_});
    }
}

void AudioSource::Play() {
    AudioSystem* audio = System();
    if (audio == nullptr) {
        return;
    }
    if (!clip_) {
        // The clip may have been cleared while the old one was still playing on the voice.
        Stop();
        return;
    }
    if (voice_ < 0) {
        voice_ = audio->backend().CreateVoice();
    }
    audio->backend().Play(voice_, clip_, VoiceParams{volume_, pitch_, loop_}, audio->Now());
}

void AudioSource::Stop() {
    AudioSystem* audio = System();
    if (audio != nullptr && voice_ >= 0) {
        audio->backend().Stop(voice_);
    }
}

bool AudioSource::IsPlaying() const {
    AudioSystem* audio = System();
    return audio != nullptr && voice_ >= 0 && audio->backend().IsPlaying(voice_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    PushParams();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::max(pitch, kMinPitch);
    PushParams();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    PushParams();
}

void AudioSource::OnEnable() {
    // Scene values arrive as read, unchecked.
    volume_ = Clamp01(volume_);
    // The same floor as in SetPitch: a scene pitch of 0 becomes 0.01. This must come before Play,
    // which passes the fields on as they are.
    pitch_ = std::max(pitch_, kMinPitch);
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    AudioSystem* audio = System();
    if (audio != nullptr && voice_ >= 0) {
        audio->backend().DestroyVoice(voice_);
    }
    // The backend may give the id to another source, so it must not be used again.
    voice_ = -1;
}

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip_);
    t.Field("volume", &AudioSource::volume_);
    t.Field("pitch", &AudioSource::pitch_);
    t.Field("loop", &AudioSource::loop_);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Op("Play", &AudioSource::Play);
    t.Op("Stop", &AudioSource::Stop);
    t.Op("SetVolume", &AudioSource::SetVolume);
    t.Op("SetPitch", &AudioSource::SetPitch);
    t.Op("SetLoop", &AudioSource::SetLoop);
}

TW_REGISTER_COMPONENT(AudioSource) {
    AudioSource::Describe(t);
}

}  // namespace tw
