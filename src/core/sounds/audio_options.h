// How a sound plays (mixer group, loop, pitch, volume) and how its volume fades in or out.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/enum.h"

#include <memory>

namespace plumerin {

class AudioSource;
class TweenRunner;

PLUMERIN_ENUM(AudioMixerType, int, None = 0, Master = 1, Music = 2, SFX = 3)
PLUMERIN_ENUM(AudioFadeType, int, None = 0, Immediately = 1, Fade = 2)

class AudioSourceOptions {
public:
    AudioSourceOptions(AudioMixerType mixerType = AudioMixerType::None, bool loop = false, float pitch = 1.0f,
                       float volume = 1.0f)
        : MixerType(mixerType), Loop(loop), Pitch(pitch), Volume(volume) {}

    static const AudioSourceOptions& SFX();
    static const AudioSourceOptions& Music();

    AudioMixerType MixerType;
    bool Loop;
    float Pitch;
    float Volume;
};

class AudioFadeOptions {
public:
    AudioFadeOptions(AudioFadeType fadeType = AudioFadeType::Immediately, float speed = 4.0f)
        : FadeType(fadeType), Speed(speed) {}

    static const AudioFadeOptions& Immediate();

    // Stops any volume animation of the source first. With Fade: from `from`, linearly to `to` at Speed volume
    // units a second; the token stops the animation and ends the wait as cancelled. Otherwise it ends at once
    // and leaves the volume as it is.
    Task<void> Execute(TweenRunner& tweens, std::shared_ptr<AudioSource> source, float from, float to,
                       CancellationToken cancellation) const;

    AudioFadeType FadeType;
    float Speed;
};

}  // namespace plumerin
