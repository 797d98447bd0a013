/*
 * Sound goes out through OpenAL, with silent voices standing in where that is not possible.
 * AudioDevice opens a device and shares its context with the voices it creates; each voice wraps
 * one OpenAL source and asks the context for the buffer of its clip. Buffers are cached per clip
 * and deleted once the clip has expired. Since voices share ownership of the context, it closes
 * only after the device object and the last voice are gone. A missing default output leads to
 * silence, while a loopback that cannot be opened throws.
 */
#include "engine/audio/audio_device.h"

#include "engine/base/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cassert>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace plumerin {
namespace detail {

// An OpenAL device and its context, with one buffer per clip in use. Every call first makes this context current,
// so that several devices (a test's loopback beside the game's) never mix up their objects.
class AlContext {
public:
    // Takes ownership of `device` even on failure: it is closed before the throw, because the
    // destructor does not run for an object whose constructor threw.
    AlContext(ALCdevice* device, const ALCint* attributes) : _device(device) {
        _context = alcCreateContext(_device, attributes);
        if (_context == nullptr) {
            alcCloseDevice(_device);
            throw std::runtime_error("OpenAL refused a context");
        }
        Bind();
    }
    AlContext(const AlContext&) = delete;
    AlContext& operator=(const AlContext&) = delete;
    ~AlContext() {
        // Buffers can only be deleted while their context is current, and a context should not be
        // current when destroyed, hence the order: bind, delete buffers, release, destroy the
        // context, close the device. No source is left by now, as each voice holds a reference to
        // this object.
        Bind();
        for (auto& [clip, entry] : _buffers) alDeleteBuffers(1, &entry.Buffer);
        if (alcGetCurrentContext() == _context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    void Bind() const {
        if (alcGetCurrentContext() != _context) alcMakeContextCurrent(_context);
    }
    ALCdevice* Device() const { return _device; }

    // The buffer holding `clip`. A clip that nobody holds any more cannot be attached to a voice, so its buffer goes.
    ALuint BufferFor(const std::shared_ptr<const SoundClip>& clip) {
        Bind();
        // Expired entries go before the lookup, not after. The map is keyed by address, and a new
        // clip may be allocated where a dead one was; it would then be handed the dead clip's
        // buffer.
        std::erase_if(_buffers, [](auto& item) {
            if (!item.second.Clip.expired()) return false;
            alDeleteBuffers(1, &item.second.Buffer);
            return true;
        });
        if (auto found = _buffers.find(clip.get()); found != _buffers.end()) return found->second.Buffer;
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const auto samples = clip->Samples();
        // A channel count other than 1 is uploaded as stereo. The size is in bytes, not samples:
        // one second of 16-bit stereo at 44100 Hz is 44100 * 2 * 2 = 176400. OpenAL copies the
        // data, so the buffer does not depend on the clip's memory afterwards.
        alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), clip->SampleRate());
        _buffers.emplace(clip.get(), Entry{clip, buffer});
        return buffer;
    }

private:
    struct Entry {
        // Weak, so that the cache does not keep clips alive; the voices do that for as long as
        // they use them.
        std::weak_ptr<const SoundClip> Clip;
        ALuint Buffer = 0;
    };
    ALCdevice* _device;
    ALCcontext* _context = nullptr;
    std::unordered_map<const SoundClip*, Entry> _buffers;
};

}  // namespace detail

namespace {

// An OpenAL source. It holds its clip so the clip's buffer stays, and the context so the source does.
class AlVoice final : public AudioVoice {
public:
    AlVoice(std::shared_ptr<detail::AlContext> context, ALuint source)
        : _context(std::move(context)), _source(source) {}
    AlVoice(const AlVoice&) = delete;
    AlVoice& operator=(const AlVoice&) = delete;
    ~AlVoice() override {
        // The source is deleted in the body, before the members are released: _clip first, then
        // _context, which may close the device if this was the last reference.
        _context->Bind();
        alDeleteSources(1, &_source);
    }

    void SetClip(std::shared_ptr<const SoundClip> clip) override {
        // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped
        // first. The old clip stays in _clip until the end, which keeps BufferFor from deleting a
        // buffer that is still attached. A null clip attaches buffer 0, which detaches the old
        // one.
        Stop();
        const ALuint buffer = clip ? _context->BufferFor(clip) : 0;
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
        _clip = std::move(clip);
    }
    void Play() override {
        if (!_clip) return;
        _context->Bind();
        // Playing a paused source would continue from where it stood; rewinding first makes Play
        // start from the beginning in every state.
        alSourceRewind(_source);
        alSourcePlay(_source);
    }
    void Stop() override {
        _context->Bind();
        alSourceStop(_source);
    }
    void Pause() override {
        // State() has already bound the context, so the call that follows reaches the right
        // source.
        if (State() == VoiceState::Playing) alSourcePause(_source);
    }
    void Resume() override {
        // Limited to paused sources, because alSourcePlay would start a stopped one from the
        // beginning.
        if (State() == VoiceState::Paused) alSourcePlay(_source);
    }
    VoiceState State() const override {
        _context->Bind();
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return VoiceState::Playing;
        // A source that has never played, or was just rewound, is in AL_INITIAL and counts as
        // Stopped.
        return state == AL_PAUSED ? VoiceState::Paused : VoiceState::Stopped;
    }
    double Offset() const override {
        _context->Bind();
        ALfloat seconds = 0.0f;
        alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    void SetLooping(bool looping) override { Set(AL_LOOPING, looping ? AL_TRUE : AL_FALSE); }
    void SetPitch(float pitch) override { Set(AL_PITCH, pitch); }
    void SetGain(float gain) override { Set(AL_GAIN, gain); }
    // OpenAL moves the source's position itself as it mixes, so there is no clock to advance here.
    void Advance(double) override {}

private:
    void Set(ALenum parameter, ALint value) {
        _context->Bind();
        alSourcei(_source, parameter, value);
    }
    void Set(ALenum parameter, ALfloat value) {
        _context->Bind();
        alSourcef(_source, parameter, value);
    }

    std::shared_ptr<detail::AlContext> _context;
    ALuint _source;
    std::shared_ptr<const SoundClip> _clip;
};

// The null backend answers as "No Output": a device that plays to nowhere in real time is worse than the silent one.
bool IsNullDevice(ALCdevice* device) {
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    return name != nullptr && std::string(name) == "No Output";
}

// Returns null when no usable output opens, which the AudioDevice constructor turns into Silent.
std::shared_ptr<detail::AlContext> OpenDefault() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        LogInfo("audio: no output device; sound is off");
        return nullptr;
    }
    if (IsNullDevice(device)) {
        alcCloseDevice(device);
        LogInfo("audio: no output device; sound is off");
        return nullptr;
    }
    try {
        return std::make_shared<detail::AlContext>(device, nullptr);
    } catch (const std::exception& error) {
        // The AlContext constructor has already closed the device, so it must not be closed again
        // here.
        LogWarning(std::string("audio: ") + error.what() + "; sound is off");
        return nullptr;
    }
}

std::shared_ptr<detail::AlContext> OpenLoopback() {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_FALSE)
        throw std::runtime_error("audio: this OpenAL cannot render to memory (ALC_SOFT_loopback)");
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open(nullptr);
    if (device == nullptr) throw std::runtime_error("audio: OpenAL refused a loopback device");
    // No limiter and no HRTF, so that what a test renders is the plain mix.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 AudioDevice::LoopbackRate,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    return std::make_shared<detail::AlContext>(device, attributes);
}

}  // namespace

AudioDevice::AudioDevice(AudioOutput output) : _output(output) {
    if (output == AudioOutput::Default) _context = OpenDefault();
    if (output == AudioOutput::Loopback) _context = OpenLoopback();
    // Covers both a requested Silent and a failed Default; OpenLoopback throws instead of
    // returning null. From here on, no context means Silent and the reverse.
    if (!_context) _output = AudioOutput::Silent;
}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioVoice> AudioDevice::CreateVoice() {
    if (!_context) return std::make_unique<SilentVoice>();
    _context->Bind();
    ALuint source = 0;
    // Clears any earlier error, which would otherwise be taken for a failure of alGenSources.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        LogWarning("audio: out of OpenAL sources; this one is silent");
        return std::make_unique<SilentVoice>();
    }
    return std::make_unique<AlVoice>(_context, source);
}

std::vector<float> AudioDevice::Render(std::size_t frames) {
    assert(_output == AudioOutput::Loopback);
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // The loopback context is opened as mono float, so one float per frame is enough: 44100 frames
    // give one second.
    std::vector<float> mix(frames);
    _context->Bind();
    render(_context->Device(), mix.data(), static_cast<ALCsizei>(frames));
    return mix;
}

}  // namespace plumerin
