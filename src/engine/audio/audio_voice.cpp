/*
 * Runs the silent voice's clock: state and offset change just as if the clip were heard, moved on
 * by Advance.
 */
#include "engine/audio/audio_voice.h"

#include <cmath>

namespace plumerin {

void SilentVoice::SetClip(std::shared_ptr<const SoundClip> clip) {
    Stop();
    _length = clip ? clip->Length() : 0.0;
}

void SilentVoice::Play() {
    _offset = 0.0;
    // A missing or empty clip never plays, which also keeps a zero length out of fmod below.
    _state = _length > 0.0 ? VoiceState::Playing : VoiceState::Stopped;
}

void SilentVoice::Stop() {
    _state = VoiceState::Stopped;
    _offset = 0.0;
}

void SilentVoice::Pause() {
    if (_state == VoiceState::Playing) _state = VoiceState::Paused;
}

void SilentVoice::Resume() {
    if (_state == VoiceState::Paused) _state = VoiceState::Playing;
}

void SilentVoice::Advance(double seconds) {
    if (_state != VoiceState::Playing) return;
    _offset += seconds * _pitch;
    if (_offset < _length) return;
    // With length 2, an offset of 2.1 loops to 0.1.
    if (_looping)
        _offset = std::fmod(_offset, _length);
    else
        Stop();
}

}  // namespace plumerin
