// A clip playing on one voice, with pitch, volume, looping and the mixer group that scales it.
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_voice.h"
#include "engine/audio/sound_clip.h"

#include <memory>

namespace plumerin {

// What a source plays with; no group means straight to the output.
struct AudioPlayOptions {
    std::shared_ptr<const AudioMixerGroup> Group;
    bool Loop = false;
    float Pitch = 1.0f;
    float Volume = 1.0f;
};

class AudioSource {
public:
    explicit AudioSource(std::unique_ptr<AudioVoice> voice);

    // Stops whatever played.
    void SetClip(std::shared_ptr<const SoundClip> clip);
    const std::shared_ptr<const SoundClip>& Clip() const { return _clip; }
    // From the start of the clip.
    void Play();
    void Play(std::shared_ptr<const SoundClip> clip);
    void Stop();
    void Pause();
    void Unpause();
    bool IsPlaying() const { return _voice->State() == VoiceState::Playing; }
    bool IsPaused() const { return _voice->State() == VoiceState::Paused; }
    // Seconds into the clip; at pitch 2 it runs twice as fast as game time.
    double Time() const { return _voice->Offset(); }

    void SetLoop(bool loop);
    bool Loop() const { return _loop; }
    // Above zero; 2 is an octave up and twice as short.
    void SetPitch(float pitch);
    float Pitch() const { return _pitch; }
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    void SetGroup(std::shared_ptr<const AudioMixerGroup> group);
    const std::shared_ptr<const AudioMixerGroup>& Group() const { return _group; }
    void Apply(const AudioPlayOptions& options);
    // The volume times the group's: what the output receives.
    float Gain() const { return _volume * (_group ? _group->EffectiveVolume() : 1.0f); }

    // Once per frame: follows group volume changes and moves a silent voice on by the game time passed.
    void Update(double deltaSeconds);
    // Back to a fresh source: stopped, no clip, pitch 1, no loop, full volume, no group.
    void Reset();

private:
    void ApplyGain();

    std::unique_ptr<AudioVoice> _voice;
    std::shared_ptr<const SoundClip> _clip;
    std::shared_ptr<const AudioMixerGroup> _group;
    bool _loop = false;
    float _pitch = 1.0f;
    float _volume = 1.0f;
    float _appliedGain = 1.0f;
};

}  // namespace plumerin
