/*
 * Keeps a source's settings and passes them on to the voice that makes the sound. Loudness takes
 * its own path: volume and group both feed Gain(), and ApplyGain sends the product on. Group
 * volumes are polled, not announced, so Update has to run each frame for a group change to be
 * heard.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cassert>

namespace plumerin {

AudioSource::AudioSource(std::unique_ptr<AudioVoice> voice) : _voice(std::move(voice)) { assert(_voice); }

void AudioSource::SetClip(std::shared_ptr<const SoundClip> clip) {
    _clip = clip;
    _voice->SetClip(std::move(clip));
}

void AudioSource::Play() {
    // The group's volume may have changed since the last Update, so the gain is refreshed before
    // the first sample sounds.
    ApplyGain();
    _voice->Play();
}

void AudioSource::Play(std::shared_ptr<const SoundClip> clip) {
    SetClip(std::move(clip));
    Play();
}

void AudioSource::Stop() { _voice->Stop(); }
void AudioSource::Pause() { _voice->Pause(); }
void AudioSource::Unpause() { _voice->Resume(); }

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    _voice->SetLooping(loop);
}

void AudioSource::SetPitch(float pitch) {
    assert(pitch > 0.0f);
    _pitch = pitch;
    _voice->SetPitch(pitch);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetGroup(std::shared_ptr<const AudioMixerGroup> group) {
    _group = std::move(group);
    ApplyGain();
}

void AudioSource::Apply(const AudioPlayOptions& options) {
    SetGroup(options.Group);
    SetLoop(options.Loop);
    SetPitch(options.Pitch);
    SetVolume(options.Volume);
}

void AudioSource::Update(double deltaSeconds) {
    ApplyGain();
    _voice->Advance(deltaSeconds);
}

void AudioSource::Reset() {
    // Stops the voice too, so the settings below change in silence.
    SetClip(nullptr);
    Apply({});
}

// Only a changed gain reaches the voice, so a frame's refresh of every source costs next to nothing.
void AudioSource::ApplyGain() {
    // Volume 0.5 in a group at 0.5 sends 0.25.
    const float gain = Gain();
    if (gain == _appliedGain) return;
    _appliedGain = gain;
    _voice->SetGain(gain);
}

}  // namespace plumerin
