/*
 * Simulates playback by moving each voice's position forward by the elapsed time times its pitch.
 * A voice counts as playing exactly while it holds a clip, so Play stores one, and Stop,
 * DestroyVoice and the end of a clip in Update let it go. Play and Update must be given times from
 * the same clock, since Update works from their difference.
 */
#include "engine/audio/SilentBackend.h"

#include "engine/audio/AudioClip.h"

namespace tw {

int SilentBackend::CreateVoice() {
    for (size_t i = 0; i < voices_.size(); ++i) {
        // A destroyed voice's number is handed out again, so a caller must forget the number once
        // it destroys the voice.
        if (!voices_[i].used) {
            voices_[i] = Voice{};
            voices_[i].used = true;
            return static_cast<int>(i);
        }
    }
    voices_.push_back(Voice{});
    voices_.back().used = true;
    return static_cast<int>(voices_.size() - 1);
}

void SilentBackend::DestroyVoice(int voice) {
    voices_.at(static_cast<size_t>(voice)) = Voice{};
}

void SilentBackend::Play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                         double now) {
    Voice& v = voices_.at(static_cast<size_t>(voice));
    v.clip = std::move(clip);
    v.params = params;
    v.position = 0.0;
    v.lastUpdate = now;
}

void SilentBackend::Stop(int voice) {
    voices_.at(static_cast<size_t>(voice)).clip.reset();
}

void SilentBackend::SetParams(int voice, const VoiceParams& params) {
    voices_.at(static_cast<size_t>(voice)).params = params;
}

bool SilentBackend::IsPlaying(int voice) const {
    return voices_.at(static_cast<size_t>(voice)).clip != nullptr;
}

void SilentBackend::Update(double now) {
    for (Voice& v : voices_) {
        if (!v.clip) {
            continue;
        }
        v.position += (now - v.lastUpdate) * v.params.pitch;
        v.lastUpdate = now;
        double length = v.clip->length();
        if (v.position < length) {
            continue;
        }
        // Whole lengths come off at once, so a late update keeps its place in the loop: position
        // 7.5 in a 2 s clip becomes 1.5. A looping clip of length 0 ends instead, which avoids
        // dividing by zero.
        if (v.params.loop && length > 0.0) {
            v.position -= length * static_cast<long>(v.position / length);
        } else {
            v.clip.reset();
        }
    }
}

}  // namespace tw
