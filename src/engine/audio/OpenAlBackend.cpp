/*
 * Plays clips through OpenAL, with one source for each voice. A short clip is uploaded once into a
 * buffer shared by the voices that play it; a long one runs through the voice's own queue of
 * buffers, filled at Play and refilled by Update. Update must therefore come round before the
 * queue runs dry, and it also releases finished voices and deletes the buffers of clips that are
 * gone. Release is the common way out of a sound: it runs before a new one starts and before a
 * source or its queue buffers are deleted.
 */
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

// alGetError also clears the error, so one raised by an unchecked call is reported under the name
// of the next check.
void Check(const char* what) {
    ALenum err = alGetError();
    if (err != AL_NO_ERROR) {
        std::fprintf(stderr, "audio: %s failed (OpenAL error 0x%x)\n", what, static_cast<unsigned>(err));
    }
}

}  // namespace

// Long clips play from a queue of a few short buffers, refilled once a frame from the clip's
// stream: music costs a few kilobytes, not its whole decoded length.
constexpr int kStreamBuffers = 4;
constexpr long kStreamChunkFrames = 8192;  // about 0.19 s at 44.1 kHz; the queue holds 0.7 s

struct OpenAlBackend::Impl {
    struct Buffer {
        // Weak, so that the cache does not keep a clip alive; Update deletes the buffer once this
        // has expired.
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };
    struct Voice {
        bool used = false;
        ALuint source = 0;
        // Empty while nothing plays. Holding the clip keeps Update from deleting a buffer that is
        // still attached to the source.
        std::shared_ptr<const AudioClip> clip;
        // Streaming: the decoder, whether it loops, and the voice's own queue buffers.
        std::unique_ptr<AudioStream> stream;
        bool loop = false;
        bool streamEnded = false;
        // Generated at the first streamed play and kept for later ones; a 0 in the first entry
        // means there are none yet.
        ALuint queue[kStreamBuffers] = {};
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<uint64_t, Buffer> buffers;  // by clip serial
    std::vector<Voice> voices;
    std::vector<int16_t> chunk;

    // The static buffer of a short clip, or 0 when it has no samples to play.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
        // Keyed by serial, since a new clip can get the address of a freed one.
        auto it = buffers.find(clip->serial());
        if (it != buffers.end()) {
            return it->second.id;
        }
        const std::vector<int16_t>& samples = clip->samples();
        if (samples.empty()) {
            return 0;
        }
        ALuint id = 0;
        alGenBuffers(1, &id);
        Check("alGenBuffers");
        alBufferData(id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->sampleRate());
        Check("alBufferData");
        buffers[clip->serial()] = Buffer{clip, id};
        return id;
    }

    // Decodes the next piece of the voice's stream into `buffer`, from the start again at the end
    // while looping; false once the stream has nothing more.
    bool Fill(Voice& v, ALuint buffer) {
        const AudioClip& clip = v.stream->clip();
        chunk.resize(static_cast<size_t>(kStreamChunkFrames * clip.channels()));
        long got = v.stream->Read(chunk.data(), kStreamChunkFrames);
        // Near the end of a looping clip the read comes up short: 3000 frames are topped up with
        // 5192 from the start, so the loop has no gap.
        if (got < kStreamChunkFrames && v.loop && v.stream->Rewind()) {
            got += v.stream->Read(chunk.data() + got * clip.channels(), kStreamChunkFrames - got);
        }
        if (got <= 0) {
            v.streamEnded = true;
            return false;
        }
        alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, chunk.data(),
                     static_cast<ALsizei>(got * clip.channels() * static_cast<long>(sizeof(int16_t))),
                     clip.sampleRate());
        Check("alBufferData (stream)");
        return true;
    }

    // Stops the voice and lets go of what it played.
    void Release(Voice& v) {
        // Stop first: OpenAL refuses to change the buffer of a playing source. Setting it to 0
        // then also empties a queue, which makes its buffers free to refill or delete.
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        Check("detaching buffers");
        v.clip.reset();
        v.stream.reset();
        v.streamEnded = false;
    }

    // Expects a released voice with `loop` already set, since Fill overwrites the queue buffers
    // and reads the flag. When the clip cannot be opened, v.stream stays null and Play gives up.
    void StartStream(Voice& v, const std::shared_ptr<const AudioClip>& clip) {
        v.stream = AudioStream::Open(clip);
        if (v.stream == nullptr) {
            return;
        }
        if (v.queue[0] == 0) {
            alGenBuffers(kStreamBuffers, v.queue);
            Check("alGenBuffers (stream)");
        }
        int filled = 0;
        while (filled < kStreamBuffers && Fill(v, v.queue[filled])) {
            ++filled;
        }
        alSourceQueueBuffers(v.source, filled, v.queue);
        Check("alSourceQueueBuffers");
    }

    // Refills what the voice has played; restarts it after an underrun (a long frame).
    void Pump(Voice& v) {
        ALint processed = 0;
        alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
        for (ALint i = 0; i < processed; ++i) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(v.source, 1, &buffer);
            // After the end a played buffer is not queued again, so the queue drains to 0 and the
            // voice is released below.
            if (!v.streamEnded && Fill(v, buffer)) {
                alSourceQueueBuffers(v.source, 1, &buffer);
            }
        }
        Check("refilling a stream");
        ALint queued = 0;
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_BUFFERS_QUEUED, &queued);
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (queued == 0) {
            Release(v);
        } else if (state != AL_PLAYING) {
            // The source stopped by itself when it had played its whole queue; the played buffers
            // were taken off above, so it goes on with the new ones.
            alSourcePlay(v.source);
        }
    }

    // On a looping source OpenAL does not count queued buffers as processed, so Pump would find
    // none to refill.
    static void Apply(ALuint source, const VoiceParams& p, bool streaming) {
        alSourcef(source, AL_GAIN, p.volume);
        alSourcef(source, AL_PITCH, p.pitch);
        // A stream loops by reading its clip again, never by repeating its queue.
        alSourcei(source, AL_LOOPING, p.loop && !streaming ? AL_TRUE : AL_FALSE);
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
    // Drops an error left from setup, which the first Check would otherwise report as its own.
    alGetError();
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(impl)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Order matters: sources let go of their buffers before these are deleted, and the context is no
// longer current when it is destroyed, before its device closes.
OpenAlBackend::~OpenAlBackend() {
    for (auto& v : impl_->voices) {
        if (v.used) {
            impl_->Release(v);
            alDeleteSources(1, &v.source);
            if (v.queue[0] != 0) {
                alDeleteBuffers(kStreamBuffers, v.queue);
            }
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
    // Ids are indices into `voices`, so a freed slot is reused and none is erased, which would
    // shift the ids of others.
    for (size_t i = 0; i < impl_->voices.size(); ++i) {
        if (!impl_->voices[i].used) {
            impl_->voices[i] = Impl::Voice{};
            impl_->voices[i].used = true;
            impl_->voices[i].source = source;
            return static_cast<int>(i);
        }
    }
    impl_->voices.emplace_back();
    impl_->voices.back().used = true;
    impl_->voices.back().source = source;
    return static_cast<int>(impl_->voices.size() - 1);
}

void OpenAlBackend::DestroyVoice(int voice) {
    Impl::Voice& v = impl_->voices.at(static_cast<size_t>(voice));
    impl_->Release(v);
    alDeleteSources(1, &v.source);
    Check("alDeleteSources");
    if (v.queue[0] != 0) {
        alDeleteBuffers(kStreamBuffers, v.queue);
    }
    v = Impl::Voice{};
}

void OpenAlBackend::Play(int voice, std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                         double) {
    Impl::Voice& v = impl_->voices.at(static_cast<size_t>(voice));
    impl_->Release(v);
    v.loop = params.loop;
    if (clip->streamed()) {
        impl_->StartStream(v, clip);
        if (v.stream == nullptr) {
            return;
        }
    } else {
        ALuint buffer = impl_->BufferFor(clip);
        if (buffer == 0) {
            return;
        }
        alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
        Check("attaching a buffer");
    }
    Impl::Apply(v.source, params, v.stream != nullptr);
    alSourcePlay(v.source);
    Check("alSourcePlay");
    // Set only once playback was requested: the early returns above leave a voice that Update has
    // nothing to end.
    v.clip = std::move(clip);
}

void OpenAlBackend::Stop(int voice) {
    impl_->Release(impl_->voices.at(static_cast<size_t>(voice)));
}

void OpenAlBackend::SetParams(int voice, const VoiceParams& params) {
    Impl::Voice& v = impl_->voices.at(static_cast<size_t>(voice));
    // Fill reads this at the next refill; pieces already queued play out as they are.
    v.loop = params.loop;
    Impl::Apply(v.source, params, v.stream != nullptr);
}

bool OpenAlBackend::IsPlaying(int voice) const {
    const Impl::Voice& v = impl_->voices.at(static_cast<size_t>(voice));
    if (v.stream != nullptr) {
        return true;  // until Update finds its queue played out
    }
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlBackend::Update(double) {
    for (size_t i = 0; i < impl_->voices.size(); ++i) {
        Impl::Voice& v = impl_->voices[i];
        if (!v.used) {
            continue;
        }
        if (v.stream != nullptr) {
            impl_->Pump(v);
        } else if (v.clip && !IsPlaying(static_cast<int>(i))) {
            // Runs before the sweep below, so a clip held only by this voice loses its buffer in
            // the same frame.
            impl_->Release(v);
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
