#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace tw {

namespace {

void Check(const char* what) {
    ALenum err = alGetError();
    if (err != AL_NO_ERROR) {
        std::fprintf(stderr, "audio: %s failed (OpenAL error 0x%x)\n", what, static_cast<unsigned>(err));
    }
}

}  // namespace

struct OpenAlBackend::Impl {
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };
    struct Voice {
        bool used = false;
        ALuint source = 0;
        std::shared_ptr<const AudioClip> clip;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<uint64_t, Buffer> buffers;  // by clip serial
    std::vector<Voice> voices;

    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = buffers.find(clip->serial());
        if (it != buffers.end()) {
            return it->second.id;
        }
        ALuint id = 0;
        alGenBuffers(1, &id);
        Check("alGenBuffers");
        alBufferData(id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     clip->samples().data(), static_cast<ALsizei>(clip->samples().size() * sizeof(int16_t)),
                     clip->sampleRate());
        Check("alBufferData");
        buffers[clip->serial()] = Buffer{clip, id};
        return id;
    }

    static void Apply(ALuint source, const VoiceParams& p) {
        alSourcef(source, AL_GAIN, p.volume);
        alSourcef(source, AL_PITCH, p.pitch);
        alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
        Check("setting a source");
    }
};

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->device = alcOpenDevice(nullptr);
    if (impl->device == nullptr) {
        *error = "no audio device could be opened";
        return nullptr;
    }
    impl->context = alcCreateContext(impl->device, nullptr);
    if (impl->context == nullptr || alcMakeContextCurrent(impl->context) == ALC_FALSE) {
        *error = "the audio device refused a context";
        if (impl->context) {
            alcDestroyContext(impl->context);
        }
        alcCloseDevice(impl->device);
        return nullptr;
    }
    alGetError();
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(impl)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

OpenAlBackend::~OpenAlBackend() {
    for (auto& v : impl_->voices) {
        if (v.used) {
            alSourceStop(v.source);
            alDeleteSources(1, &v.source);
        }
    }
    for (auto& [serial, b] : impl_->buffers) {
        alDeleteBuffers(1, &b.id);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(impl_->context);
    alcCloseDevice(impl_->device);
}

int OpenAlBackend::CreateVoice() {
    ALuint source = 0;
    alGenSources(1, &source);
    Check("alGenSources");
    // Interface and effect sounds are not placed in space.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < impl_->voices.size(); ++i) {
        if (!impl_->voices[i].used) {
            impl_->voices[i] = Impl::Voice{true, source, nullptr};
            return static_cast<int>(i);
        }
    }
    impl_->voices.push_back(Impl::Voice{true, source, nullptr});
    return static_cast<int>(impl_->voices.size() - 1);
}

void OpenAlBackend::DestroyVoice(int voice) {
    Impl::Voice& v = impl_->voices.at(static_cast<size_t>(voice));
    alSourceStop(v.source);
    alDeleteSources(1, &v.source);
    Check("alDeleteSources");
    v = Impl::Voice{};
}

void OpenAlBackend::Play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                         double) {
    Impl::Voice& v = impl_->voices.at(static_cast<size_t>(voice));
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(impl_->BufferFor(clip)));
    Check("attaching a buffer");
    Impl::Apply(v.source, params);
    alSourcePlay(v.source);
    Check("alSourcePlay");
    v.clip = std::move(clip);
}

void OpenAlBackend::Stop(int voice) {
    Impl::Voice& v = impl_->voices.at(static_cast<size_t>(voice));
    alSourceStop(v.source);
    Check("alSourceStop");
}

void OpenAlBackend::SetParams(int voice, const VoiceParams& params) {
    Impl::Apply(impl_->voices.at(static_cast<size_t>(voice)).source, params);
}

bool OpenAlBackend::IsPlaying(int voice) const {
    ALint state = AL_STOPPED;
    alGetSourcei(impl_->voices.at(static_cast<size_t>(voice)).source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlBackend::Update(double) {
    for (size_t i = 0; i < impl_->voices.size(); ++i) {
        Impl::Voice& v = impl_->voices[i];
        if (v.used && v.clip && !IsPlaying(static_cast<int>(i))) {
            alSourcei(v.source, AL_BUFFER, 0);
            v.clip.reset();
        }
    }
    // A buffer goes once no voice and no one else holds its clip.
    for (auto it = impl_->buffers.begin(); it != impl_->buffers.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.id);
            Check("alDeleteBuffers");
            it = impl_->buffers.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tw
