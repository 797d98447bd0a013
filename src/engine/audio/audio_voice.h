// One channel of a device that a source drives: an OpenAL source, or its silent stand-in that keeps the clock.
#pragma once

#include "engine/audio/sound_clip.h"

#include <memory>

namespace plumerin {

enum class VoiceState { Stopped, Playing, Paused };

class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    // Stops first: a clip is only swapped on a stopped voice.
    virtual void SetClip(std::shared_ptr<const SoundClip> clip) = 0;
    // Starts the clip from its beginning; without a clip the voice stays stopped.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual VoiceState State() const = 0;
    // Seconds into the clip.
    virtual double Offset() const = 0;
    virtual void SetLooping(bool looping) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetGain(float gain) = 0;
    // Game time passed; only a silent voice moves on by it, a real one follows the device.
    virtual void Advance(double seconds) = 0;
};

// Plays nothing but keeps state and time exactly as a real voice would at the game's pace.
class SilentVoice final : public AudioVoice {
public:
    void SetClip(std::shared_ptr<const SoundClip> clip) override;
    void Play() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    VoiceState State() const override { return _state; }
    double Offset() const override { return _offset; }
    void SetLooping(bool looping) override { _looping = looping; }
    void SetPitch(float pitch) override { _pitch = pitch; }
    void SetGain(float) override {}
    void Advance(double seconds) override;

private:
    double _length = 0.0;
    double _offset = 0.0;
    float _pitch = 1.0f;
    bool _looping = false;
    VoiceState _state = VoiceState::Stopped;
};

}  // namespace plumerin
